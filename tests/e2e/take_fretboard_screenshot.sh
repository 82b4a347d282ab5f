#!/usr/bin/env bash
# The README's fretboard picture: « Voir ce mode » on tonic E, mode II of the tonale scale
# "02 -2.." (E F𝄪 G♯ A♯ B♯ C𝄪 D♯), shown on a guitar neck, shot with its window frame. The neck
# is the remembered choice; the view opens from the table's first row and steps with → to the
# mode. Points are client coordinates of the stored layout, times QT_SCALE_FACTOR.
# Usage: take_fretboard_screenshot.sh ARMILO_BINARY OUTPUT_PNG [STEPS]
# XSESSION_SCREEN sizes the screen; STEPS (default 0) is how many → from the block's first mode;
# NECK, lines of the view's remembered settings, replaces the guitar's twelve frets.
set -euo pipefail
armilo=$1
output=$2
steps=${3:-0}
scale=${QT_SCALE_FACTOR:-1}
. "$(dirname "$0")/xsession.sh"
xsession_start

mkdir -p "$HOME/.config/armilo"
printf '[vue-du-mode]\ninstrument=manche\n%s\n' "${NECK:-$'accordage=guitare\ncases=12'}" \
    >"$HOME/.config/armilo/armilo.conf"
launch_window "$armilo"
sleep 0.5

click() {
    xdotool mousemove --sync --window "$WID" $(($1 * scale)) $(($2 * scale)) click 1
    sleep 0.3
}
click 22 94     # RGtonalite: E
click 214 97    # RGmodalite: II
click 93 149    # tab sheet tonale
click 25 192    # RGatone: 02 -2..
click 188 532   # 4: Afficher les gammes
click 408 384   # Bdiaton2
click 696 200   # the table, then its first row
xdotool key Home Return
wait_for_view ', mode '
for _ in $(seq "$steps"); do
    xdotool key --window "$VIEW" Right
    sleep 0.3
done
xdotool mousemove 0 0
sleep 1
xdotool getwindowname "$VIEW"

import -window root "$WORK/root.png"
# The view with its frame: the client area widened by the frame's extents.
info=$(xwininfo -id "$VIEW")
X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
WIDTH=$(awk '/Width:/ {print $2}' <<<"$info")
HEIGHT=$(awk '/Height:/ {print $2}' <<<"$info")
read -r left right top bottom < <(xprop -id "$VIEW" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
convert "$WORK/root.png" -crop "$((WIDTH + left + right))x$((HEIGHT + top + bottom))+$((X - left))+$((Y - top))" \
    +repage "$output"
wmctrl -i -c "$WID"
wait "$APP"
