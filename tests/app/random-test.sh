#!/usr/bin/env bash
# Drives quillmark.exe with a loaded save through seeded random input on all three pages for a
# bounded time (random-input.py), then checks that it still answers and draws, that a last F12
# writes a file differing from the original only in editable values, that the backup is the
# original and that nothing else is left beside the save. Needs DISPLAY and WINEPREFIX.
# Usage: random-test.sh QUILLMARK_EXE PROBE_EXE FIXTURE_EXE WORK_DIR
# QM_RANDOM_SECONDS sets the time (60 by default), QM_RANDOM_SEED repeats a run. ctest stops the
# test after 400 s; for a longer run call this script through scripts/winenv.sh.
set -u
exe=$1 probe=$2 fixture=$3 work=$4
seconds=${QM_RANDOM_SECONDS:-60}
seed=${QM_RANDOM_SEED:-$(date +%s%N | cut -c8-16)}
rm -rf "$work"
. "$(dirname "$0")/program-lib.sh"
echo "seed=$seed seconds=$seconds"

saves="$work/saves"
mkdir -p "$saves"
wine "$fixture" mapped "$(winepath -w "$work/original.sav")" "$seed" | tr -d '\r' >"$work/map.txt" ||
    fail "no fixture"
cp "$work/original.sav" "$saves/random.sav"

mtime() { stat -c %y "$saves/random.sav"; }
view_shot() { # NAME: the view's canvas only
    import -window root -crop 800x600+$cx+$((cy + 19)) +repage "$work/$1" 2>/dev/null
}
# Waits up to 20 s for two screenshots of the view that differ: the main page's title rocks.
screen_changes() {
    view_shot still.png
    for _ in $(seq 40); do
        sleep 0.5
        view_shot now.png
        [ "$(compare -metric AE "$work/still.png" "$work/now.png" null: 2>&1)" != 0 ] && return 0
    done
    return 1
}

start_app "$exe" "$(winepath -w "$saves/random.sav")"
probe wait Quillmark 60000 || { fail "no main window"; finish; }
IFS=, read -r vl vt _ _ <<<"$(value view "$(probe frame)")"
cx=$((vl + 2)) cy=$((vt + 2))
wait_for_pixel $((cx + 400)) $((cy + 9)) "srgb(0,255,255)" start.png || fail "no frame drawn"
wait_status "$(winepath -w "$saves/random.sav")"
focus_main

python3 "$(dirname "$0")/random-input.py" drive "$cx" "$((cy + 19))" "$seed" "$seconds" "$probe" \
    "$work/actions.log" || fail "random input (actions in $work/actions.log)"

if kill -0 "$app_pid" 2>/dev/null; then
    probe answers 20000 || fail "the window does not answer"
    focus_main
    xdotool key Escape
    screen_changes || fail "the view is not drawn any more"
    before=$(mtime)
    xdotool key F12
    for _ in $(seq 100); do
        [ "$(mtime)" != "$before" ] && break
        sleep 0.2
    done
    [ "$(mtime)" != "$before" ] || fail "F12 wrote nothing"
    # The save runs on the window's thread: once the window answers again, the folder is final.
    probe answers 20000 || fail "the window does not answer after F12"
    python3 "$(dirname "$0")/random-input.py" check "$work/original.sav" "$saves/random.sav" "$work/map.txt" ||
        fail "the save changed outside its editable values"
    cmp "$work/original.sav" "$saves/random.sav.bak" || fail "the backup is not the original"
    left=$(ls -A "$saves" | grep -vxF -e random.sav -e random.sav.bak)
    [ -z "$left" ] || fail "left beside the save: $left"
    [ -n "$(probe windows)" ] && fail "another window is open: $(probe windows)"
else
    fail "the program ended during the random input"
fi

[ "$failures" -gt 0 ] && echo "to repeat: QM_RANDOM_SEED=$seed QM_RANDOM_SECONDS=$seconds"
finish
