#!/usr/bin/env bash
# Hearing a mode from the real window, through a real sound server: after the summary,
# « Écouter la gamme » from Edit1's context menu; the null sink's monitor is recorded and the
# eight pitches of the box's scale must sound in order, each within 5 cents. Then, with no
# SoundFont, the same entry brings up one error box and the window goes on.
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

# The same clicks through the CLI give the rows the window shows: the scale of Edit1 is mode I.
mode_row=$("$cli" --summary --table 1 --tsv | sed -n 1p)

summary_then_menu() {
    # Baffiche's middle, then a right click on Edit1 (8,352 361x21) and its first entry.
    xdotool mousemove --sync --window "$WID" 188 532 click 1
    sleep 0.5
    xdotool mousemove --sync --window "$WID" 188 362 click 3
    sleep 0.5
}

launch_window "$armilo"
summary_then_menu
import -window root "$artefacts/sound-summary-menu.png"
record_start "$WORK/played.wav"
xdotool key Down Return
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
kill -0 "$APP" || { echo "FAIL: the window ended"; exit 1; }
wmctrl -i -c "$WID"
wait_for 20 sh -c "! kill -0 $APP" || { echo "FAIL: still running after the close request"; exit 1; }

# No SoundFont: one error box naming what is missing, then the window goes on.
ARMILO_SOUNDFONT="$WORK/none.sf2" launch_window "$armilo"
summary_then_menu
xdotool key Down Return
box=
for _ in $(seq 100); do
    box=$({ xdotool search --onlyvisible --name '^Armilo$' 2>/dev/null || true; } | grep -vx "$WID" | head -n1)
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
echo "PASS: the scale sounded at its pitches; no SoundFont gave one error box"
