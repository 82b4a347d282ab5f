#!/usr/bin/env bash
# Hearing a mode from the real window, through a real sound server: after the summary and
# « 5: diatonie », « Écouter ce mode » from the report list's context menu on mode II's row;
# the null sink's monitor is recorded and the mode's eight pitches must sound in order, each
# within 5 cents; played again, Escape silences it. Then, with no SoundFont, « Écouter la gamme » from Edit1's context menu
# brings up one error box and the window goes on.
# Usage: sound_e2e.sh ARMILO ARMILO_CLI PITCH_CHECK ARTEFACT_FOLDER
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

# The same clicks through the CLI give the rows the window shows; the third is mode II's, whose
# notes pass from B to C.
mode_row=$("$cli" --summary --table 1 --tsv | sed -n 3p)

summary() {  # Baffiche's middle
    xdotool mousemove --sync --window "$WID" 188 532 click 1
    sleep 0.5
}

launch_window "$armilo"
summary
# Bdiaton1 (368,352 81x17), then a click in the list (456,88 481x457) to give it the keys:
# Home, two rows down, and the menu key opens the menu of mode II's row.
xdotool mousemove --sync --window "$WID" 408 360 click 1
sleep 0.5
xdotool mousemove --sync --window "$WID" 696 200 click 1
xdotool key Home Down Down
open_menu Menu
import -window root "$artefacts/sound-list-menu.png"
record_start "$WORK/played.wav"
# From the bottom: the exercises, the search, the LilyPond, MusicXML and MIDI exports, then
# « Écouter ce mode ».
xdotool key Up Up Up Up Up Up Return
# Eight quarter notes at 100 a minute, and the last one's release.
sleep 6.5
record_stop
cp "$WORK/played.wav" "$artefacts/played.wav"
if ! "$pitch_check" "$WORK/played.wav" "$mode_row" >"$artefacts/pitches.txt"; then
    cat "$artefacts/pitches.txt"
    echo "FAIL: the recording does not hold the mode's eight pitches in order"
    exit 1
fi
cat "$artefacts/pitches.txt"

# Escape a second into the same mode played again: silence well before its end.
record_start "$WORK/stopped.wav"
open_menu Menu
xdotool key Up Up Up Up Up Up Return
sleep 1.2
xdotool key Escape
sleep 2
record_stop
"$pitch_check" "$WORK/stopped.wav" --quiet-after 2200 \
    || { echo "FAIL: the mode went on sounding after Escape"; exit 1; }
kill -0 "$APP" || { echo "FAIL: the window ended"; exit 1; }
wmctrl -i -c "$WID"
wait_for 20 sh -c "! kill -0 $APP" || { echo "FAIL: still running after the close request"; exit 1; }

# No SoundFont: one error box naming what is missing, then the window goes on.
ARMILO_SOUNDFONT="$WORK/none.sf2" launch_window "$armilo"
summary
# A right click on Edit1 (8,352 361x21), its first entry.
xdotool mousemove --sync --window "$WID" 188 362 click 3
sleep 0.5
import -window root "$artefacts/sound-summary-menu.png"
xdotool key Down Return
box=
for _ in $(seq 100); do
    # No box yet is an empty answer, not an error: grep finds nothing until the box shows.
    box=$(xdotool search --onlyvisible --name '^Armilo$' 2>/dev/null | grep -vx "$WID" | head -n1 || true)
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || { echo "FAIL: no error box"; exit 1; }
import -window root "$artefacts/sound-no-soundfont.png"
xdotool key Return
wait_for 10 sh -c "! xdotool search --onlyvisible --name '^Armilo\$' | grep -vx $WID" \
    || { echo "FAIL: the error box did not close"; exit 1; }
kill -0 "$APP" || { echo "FAIL: the window ended after the error box"; exit 1; }
wmctrl -i -c "$WID"
wait_for 20 sh -c "! kill -0 $APP" || { echo "FAIL: still running after the close request"; exit 1; }
status=0
wait "$APP" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }
echo "PASS: mode II sounded at its pitches; no SoundFont gave one error box"
