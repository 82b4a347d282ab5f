#!/usr/bin/env bash
# A dot of the fretboard heard at its real pitch, through a real sound server: « Voir ce mode »
# on tonice's mode I, remembered on a guitar neck, and a click on the leftmost dot of the mode's
# first note (the dots filled dark). Its pitch comes from the CLI's fretboard of the same mode:
# the open string of the first string holding that note on the lowest fret, plus the fret.
# Usage: fretboard_sound_e2e.sh ARMILO ARMILO_CLI PITCH_CHECK ARTEFACT_FOLDER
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

first=$("$cli" --summary --table 1 --tsv | head -n1 | cut -f4 | tr -d ' ')
expected=$("$cli" --summary --table 1 --fretboard guitare --tsv | python3 -c '
import sys
first = sys.argv[1]
rows = [line.rstrip("\n").split("\t") for line in sys.stdin]
fret, string = min((cells.index(first, 1) - 1, s) for s, cells in enumerate(rows) if first in cells[1:])
open_note = rows[string][0]
letter, octave = open_note[-2], int(open_note[-1])
signs = {"": 0, "+": 1, "x": 2, "-": -1, "o": -2}[open_note[:-2]]
print(12 * (octave + 1) + "C.D.EF.G.A.B".index(letter) + signs + fret)
' "$first")
echo "the leftmost $first on the guitar sounds as MIDI $expected"

mkdir -p "$HOME/.config/armilo"
printf '[vue-du-mode]\ninstrument=manche\naccordage=guitare\ncases=12\n' >"$HOME/.config/armilo/armilo.conf"
launch_window "$armilo"
# Baffiche, Bdiaton1, then the list: Home is mode I's row, and Return opens « Voir ce mode ».
xdotool mousemove --sync --window "$WID" 188 532 click 1
sleep 0.5
xdotool mousemove --sync --window "$WID" 408 360 click 1
sleep 0.5
xdotool mousemove --sync --window "$WID" 696 200 click 1
xdotool key Home Return
wait_for_view ', mode I '
sleep 1
import -window root "$WORK/view.png"
cp "$WORK/view.png" "$artefacts/fretboard-view.png"
eval "$(xdotool getwindowgeometry --shell "$VIEW")"
# The dots of the first note are filled with 30,30,30; nothing else of the view is.
dot=$(python3 "$here/pixels.py" blobs "$WORK/view.png" "$X" "$Y" "$WIDTH" "$HEIGHT" 30,30,30 | head -n1)
[ -n "$dot" ] || { echo "FAIL: no dot of the first note on the neck"; exit 1; }
read -r dot_x dot_y _ <<<"$dot"

record_start "$WORK/dot.wav"
xdotool mousemove --sync "$dot_x" "$dot_y" click 1
# The synthesiser's first load, the quarter note and its release.
sleep 4
record_stop
cp "$WORK/dot.wav" "$artefacts/fretboard-dot.wav"
if ! "$pitch_check" "$WORK/dot.wav" --midi "$expected" >"$artefacts/fretboard-dot.txt"; then
    cat "$artefacts/fretboard-dot.txt"
    echo "FAIL: the dot did not sound as MIDI $expected"
    exit 1
fi
cat "$artefacts/fretboard-dot.txt"

kill -0 "$APP" || { echo "FAIL: the window ended"; exit 1; }
wmctrl -i -c "$WID"
wait_for 20 sh -c "! kill -0 $APP" || { echo "FAIL: still running after the close request"; exit 1; }
status=0
wait "$APP" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }
echo "PASS: the dot at its string and fret sounded as MIDI $expected"
