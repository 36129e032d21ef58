#!/usr/bin/env bash
# Process-level load benchmark: `quillmark-cli show --json` on a 256 MB save of each slow-to-search
# shape against one `dd` read of the same file (one block of the file's size), alternating, five
# times each, the file in the page cache. Prints the medians, the spread and their ratio for each
# shape, in wall-clock and processor (user + system) time. Not a test: nothing asserts a time.
# Usage: bench/save/cli-vs-dd.sh NATIVE_BUILD_DIR [RUNS]
set -eu
build=$(cd "${1:?usage: bench/save/cli-vs-dd.sh NATIVE_BUILD_DIR [RUNS]}" && pwd)
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints "median min max" of the numbers on standard input.
stats() { sort -g | awk '{ v[NR] = $1 } END { printf "%.3f %.3f %.3f\n", v[int((NR + 1) / 2)], v[1], v[NR] }'; }

# Runs a command once; appends its wall-clock seconds to $2.real and user + system seconds to $2.cpu.
measure() {
    local out=$1; shift
    /usr/bin/time -f "%e %U %S" -o "$work/time" "$@" >/dev/null 2>&1
    read -r real user system <"$work/time"
    echo "$real" >>"$out.real"
    echo "$user $system" | awk '{ print $1 + $2 }' >>"$out.cpu"
}

printf "%-16s %-24s %-24s %s\n" shape "dd s: median (min-max)" "cli s: median (min-max)" "cli/dd: real  cpu"
for shape in random zero save-like near-miss-faces marker-runs; do
    file=$work/$shape.sav
    "$build/fixtures/quillmark-fixture" shape "$file" "$shape"
    size=$(stat -c %s "$file")
    cat "$file" >/dev/null
    rm -f "$work"/dd.* "$work"/cli.*
    for _ in $(seq "$runs"); do
        measure "$work/dd" dd if="$file" of=/dev/null bs="$size" count=1 iflag=fullblock
        measure "$work/cli" "$build/src/tool/quillmark-cli" show "$file" --json
    done
    read -r dd ddmin ddmax < <(stats <"$work/dd.real")
    read -r cli climin climax < <(stats <"$work/cli.real")
    ddcpu=$(stats <"$work/dd.cpu" | cut -d' ' -f1)
    clicpu=$(stats <"$work/cli.cpu" | cut -d' ' -f1)
    printf "%-16s %-24s %-24s %5.2f %5.2f\n" "$shape" "$dd ($ddmin-$ddmax)" "$cli ($climin-$climax)" \
        "$(echo "$cli $dd" | awk '{ print $1 / $2 }')" "$(echo "$clicpu $ddcpu" | awk '{ print ($2 > 0) ? $1 / $2 : 0 }')"
    rm -f "$file"
done
