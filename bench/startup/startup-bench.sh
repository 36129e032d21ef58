#!/usr/bin/env bash
# Start-up benchmark: quillmark.exe with a save on its command line against startup_floor (a window
# of the same size, the same device, one clear, one present), run alternately under one Wine
# prefix whose server stays up between runs. Both write the start-up trace (QM_STARTUP_TRACE);
# the time of each is from its process's creation to its "frame" line, once its first frame is in
# its window: for the program, with the save's values in the controls. Prints both medians with their spread,
# the ratio, and the median of each of the program's start-up steps. Not a test.
# Usage: bench/startup/startup-bench.sh [BUILD_DIR [RUNS]]   (a Windows build with -DQM_BENCH=ON;
# default build/win and 7 runs each). Starts Xvfb and a prefix itself unless DISPLAY and
# WINEPREFIX are set.
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$top/build/win}" && pwd)
runs=${2:-7}
if [ "${3:-}" != --inside ]; then
    exec "$top/scripts/winenv.sh" bash "$0" "$build" "$runs" --inside
fi
export WINEDEBUG=-all LANG=C.UTF-8 WINEDLLOVERRIDES="mscoree,mshtml="
program=$build/src/app/quillmark.exe
floor=$build/bench/startup/startup_floor.exe
fixture=$build/fixtures/quillmark-fixture.exe
for exe in "$program" "$floor" "$fixture"; do
    [ -f "$exe" ] || { echo "missing $exe: build the targets quillmark, startup_floor, quillmark-fixture" >&2; exit 1; }
done
work=$(mktemp -d /tmp/qm-startup.XXXXXX)
trap 'rm -rf "$work"' EXIT
wineserver -p # the server stays up between runs, as it does on a desktop
wine "$fixture" demo "$(winepath -w "$work/demo.sav")" >/dev/null
trace=$work/trace.txt
trace_win=$(winepath -w "$trace")
save_win=$(winepath -w "$work/demo.sav")

# run NAME EXE [ARGS...]: one start, its trace appended to $work/NAME.runs as "RUN<TAB>line".
run() {
    local name=$1 pid
    shift
    rm -f "$trace"
    QM_STARTUP_TRACE=$trace_win wine "$@" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 2400); do # 120 s: a loaded machine is slow, a first start slower
        grep -q '^frame	' "$trace" 2>/dev/null && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if ! grep -q '^frame	' "$trace" 2>/dev/null; then
        echo "$name: no frame line in its trace" >&2
        exit 1
    fi
    awk -v run="$round" '{ print run "\t" $0 }' "$trace" >>"$work/$name.runs"
}

# The first start of each fills the caches; it is not counted.
round=0
run warm-floor "$floor"
run warm-program "$program" "$save_win"
for round in $(seq "$runs"); do
    # Alternate which goes first, so neither always follows the other.
    if [ $((round % 2)) = 1 ]; then
        run floor "$floor"
        run program "$program" "$save_win"
    else
        run program "$program" "$save_win"
        run floor "$floor"
    fi
done

# median FILE STEP COLUMN: "median min max" of a column over the runs' lines of one step.
median() {
    awk -F'\t' -v step="$2" -v column="$3" '$2 == step { print $column }' "$1" | sort -n |
        awk '{ v[NR] = $1 } END { if (NR == 0) exit; m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
              printf "%.0f %.0f %.0f\n", m, v[1], v[NR] }'
}
read -r floor_median floor_min floor_max <<<"$(median "$work/floor.runs" frame 3)"
read -r program_median program_min program_max <<<"$(median "$work/program.runs" frame 3)"
echo "Start-up under Wine, from process creation to the first frame presented (ms), $runs runs each:"
printf '  %-44s median %5d  spread %5d .. %d\n' "startup_floor (empty Direct3D 9 window)" \
    "$floor_median" "$floor_min" "$floor_max"
printf '  %-44s median %5d  spread %5d .. %d\n' "quillmark.exe with a save (save's values shown)" \
    "$program_median" "$program_min" "$program_max"
awk -v p="$program_median" -v f="$floor_median" 'BEGIN { printf "  ratio %.2f (goal: at most 1.30)\n", p / f }'
for name in floor program; do
    echo "Where $name's start-up goes (median ms of each step, min .. max; steps in order):"
    awk -F'\t' '!seen[$2]++ { print $2 }' "$work/$name.runs" | while IFS= read -r step; do
        read -r m low high <<<"$(median "$work/$name.runs" "$step" 4)"
        read -r total _ _ <<<"$(median "$work/$name.runs" "$step" 3)"
        printf '  %-22s %6d  (%d .. %d)   ends at %d\n' "$step" "$m" "$low" "$high" "$total"
    done
done
