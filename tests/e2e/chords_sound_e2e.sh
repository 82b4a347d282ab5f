#!/usr/bin/env bash
# Hearing a chord from the real window, through a real sound server: after the summary and
# « 5: diatonie », « Accords de ce mode » from the report list's context menu on mode I's row
# opens the chords window; Return on degree VII's triad, then on its seventh chord, each
# recorded from the null sink's monitor: the chord's pitches sound together, then one by one,
# each within 5 cents.
# Usage: chords_sound_e2e.sh ARMILO ARMILO_CLI PITCH_CHECK ARTEFACT_FOLDER
set -euo pipefail
armilo=$1
cli=$2
pitch_check=$3
artefacts=$4
mkdir -p "$artefacts"
here=$(dirname "$0")
. "$here/xsession.sh"
. "$here/sound_server.sh"
xsession_start
sound_server_start

# The same clicks through the CLI: the notes of degree VII's triad and seventh chord (B D F and
# B D F A, from B4 into octave 5).
chords=$("$cli" --summary --table 1 --chords --tsv)
triad=$(printf '%s\n' "$chords" | sed -n 7p | cut -f3)
seventh=$(printf '%s\n' "$chords" | sed -n 7p | cut -f6)

launch_window "$armilo"
# Baffiche's middle, Bdiaton1 (368,352 81x17), then a click in the list (456,88 481x457) to give
# it the keys: Home is mode I's row, and the menu key opens its menu.
xdotool mousemove --sync --window "$WID" 188 532 click 1
sleep 0.5
xdotool mousemove --sync --window "$WID" 408 360 click 1
sleep 0.5
xdotool mousemove --sync --window "$WID" 696 200 click 1
xdotool key Home
open_menu Menu
import -window root "$artefacts/chords-list-menu.png"
# The list's own four entries (a row is selected, so all are on offer), then « Accords de ce
# mode ».
xdotool key Down Down Down Down Down Return
chords_window=
for _ in $(seq 100); do
    chords_window=$(find_window 'Accords de ce mode')
    [ -n "$chords_window" ] && break
    sleep 0.1
done
[ -n "$chords_window" ] || { echo "FAIL: no window « Accords de ce mode »"; exit 1; }
wait_for 20 sh -c "xprop -id $chords_window _NET_FRAME_EXTENTS | grep -q ' = '" \
    || { echo "FAIL: the chords window was never framed"; exit 1; }
xdotool windowactivate --sync "$chords_window" 2>/dev/null || true
sleep 0.5
import -window root "$artefacts/chords-window.png"

# check NAME NOTES: the recording NAME.wav holds the chord NOTES together, then one by one.
check() {
    cp "$WORK/$1.wav" "$artefacts/$1.wav"
    if ! "$pitch_check" "$WORK/$1.wav" --chord "$2" >"$artefacts/$1.txt"; then
        cat "$artefacts/$1.txt"
        echo "FAIL: the recording does not hold the chord $2"
        exit 1
    fi
    cat "$artefacts/$1.txt"
}

# The list starts on degree I's triad: six rows down is degree VII's.
record_start "$WORK/triad.wav"
xdotool key Down Down Down Down Down Down Return
# The synthesiser's first load, two quarters together, a quarter rest, three quarters, and the
# release.
sleep 7
record_stop
check triad "$triad"

# Three cells to the right, the same degree's seventh chord.
record_start "$WORK/seventh.wav"
xdotool key Right Right Right Return
sleep 6
record_stop
check seventh "$seventh"

kill -0 "$APP" || { echo "FAIL: the window ended"; exit 1; }
wmctrl -i -c "$WID"
wait_for 20 sh -c "! kill -0 $APP" || { echo "FAIL: still running after the close request"; exit 1; }
status=0
wait "$APP" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }
echo "PASS: degree VII's triad and seventh sounded at their pitches, together then one by one"
