#!/usr/bin/env bash
# The real program under a private X server and window manager: its window comes up titled
# "Armilo" at its stored outer rectangle, of the window class its desktop entry names, a click on "4: Afficher les gammes" at its stored place
# changes the first summary box, and closing the window through its close request ends the
# program with exit status 0.
# Usage: window_e2e.sh ARMILO_BINARY ARTEFACT_FOLDER
set -euo pipefail
armilo=$1
artefacts=$2
mkdir -p "$artefacts"
. "$(dirname "$0")/xsession.sh"
xsession_start

launch_window "$armilo"
wid=$WID
app=$APP
outer_is_stored() {
    local info extents left right top bottom x y w h
    info=$(xwininfo -id "$wid")
    extents=$(xprop -id "$wid" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r left right top bottom <<<"$extents"
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    w=$(awk '/Width:/ {print $2}' <<<"$info")
    h=$(awk '/Height:/ {print $2}' <<<"$info")
    outer="$((x - left)),$((y - top)) $((w + left + right))x$((h + top + bottom))"
    [ "$outer" = "49,153 963x582" ]
}
if ! wait_for 10 outer_is_stored; then
    outer_is_stored || true
    echo "FAIL: outer rectangle is $outer, not 49,153 963x582"
    exit 1
fi

# The desktop matches the window to its menu entry by the class the entry names.
entry="$(dirname "$0")/../../data/org.armilo.Armilo.desktop"
want_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
class=$(xprop -id "$wid" WM_CLASS | sed 's/.*= //')
if [ -z "$want_class" ] || [[ "$class" != *"\"$want_class\"" ]]; then
    echo "FAIL: WM_CLASS is $class, the desktop entry's StartupWMClass is '$want_class'"
    exit 1
fi

edit1_crop() { import -window "$wid" -crop 361x21+8+352 +repage "$1"; }
edit1_crop "$WORK/edit1-before.png"

# Baffiche: left 8, top 520, 361 x 25 in the client area; click its middle.
xdotool mousemove --sync --window "$wid" 188 532 click 1

edit1_changed() {
    edit1_crop "$WORK/edit1-after.png"
    local diff
    diff=$(compare -metric AE "$WORK/edit1-before.png" "$WORK/edit1-after.png" null: 2>&1 || true)
    [ "${diff%% *}" != "0" ]
}
wait_for 10 edit1_changed || { echo "FAIL: the summary click did not change Edit1"; exit 1; }
import -window root "$artefacts/e2e-after-summary.png"

# wmctrl asks the window manager to close the window, which sends WM_DELETE_WINDOW.
wmctrl -i -c "$wid"
wait_for 20 sh -c "! kill -0 $app" || { echo "FAIL: still running after the close request"; exit 1; }
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; cat "$WORK/armilo.log"; exit 1; }
echo "PASS: window up, summary clicked, closed with status 0; screenshot in $artefacts"
