#!/usr/bin/env bash
# Produces the README's picture: tonic D, mode II, the tonale scale "02 -2..", the summary and
# one "5: diatonie", shot with its window frame. Points are client coordinates from the stored
# layout (radio items at the middle of their cell's indicator).
# Usage: take_screenshot.sh ARMILO_BINARY OUTPUT_PNG
set -euo pipefail
armilo=$1
output=$2
. "$(dirname "$0")/xsession.sh"
xsession_start

launch_window "$armilo"
wid=$WID
app=$APP
sleep 0.5

click() {
    xdotool mousemove --sync --window "$wid" "$1" "$2" click 1
    sleep 0.3
}
click 22 81     # RGtonalite: D
click 214 97    # RGmodalite: II
click 93 149    # tab sheet tonale
click 25 192    # RGatone: 02 -2..
click 188 532   # 4: Afficher les gammes
click 408 384   # Bdiaton2
xdotool mousemove 1200 700
sleep 0.3

import -window root "$WORK/root.png"
# The outer rectangle: 963 x 582 at 49, 153.
convert "$WORK/root.png" -crop 963x582+49+153 +repage "$output"
wmctrl -i -c "$wid"
wait "$app"
