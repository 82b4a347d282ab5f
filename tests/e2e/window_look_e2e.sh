#!/usr/bin/env bash
# The window's look and reach, read from screenshots of the real program under Xvfb and openbox:
#  1. at scale 1, the inside of the radio groups is exactly their stored colour and no frame
#     line crosses their item rows;
#  2. at QT_SCALE_FACTOR=1.5, each « 5: diatonie » caption is centred in its button;
#  3. on an 800 x 600 screen under a 40-pixel panel, the window lies inside the work area, keeps
#     its controls at their stored places when maximised, and its scroll bars bring the list's
#     last column and the lowest controls into view.
# Usage: window_look_e2e.sh ARMILO_BINARY ARTEFACT_FOLDER
set -euo pipefail
armilo=$1
artefacts=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$artefacts"
pixels() { python3 "$here/pixels.py" "$@"; }
. "$here/xsession.sh"

# client_origin: sets CX CY (the client area's top-left, screen pixels) and CW CH (its size).
client_origin() {
    local info
    info=$(xwininfo -id "$WID")
    CX=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    CY=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    CW=$(awk '/Width:/ {print $2}' <<<"$info")
    CH=$(awk '/Height:/ {print $2}' <<<"$info")
}
# shot NAME: the whole screen, kept as an artefact; prints its path.
shot() {
    xdotool mousemove 0 0
    sleep 0.5
    import -window root "$artefacts/$1.png"
    echo "$artefacts/$1.png"
}
# end_session: closes the window, expects status 0, and tears the X session down.
end_session() {
    wmctrl -i -c "$WID"
    local status=0
    wait "$APP" || status=$?
    [ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; cat "$WORK/armilo.log"; exit 1; }
    xsession_cleanup
    XSESSION_PIDS=()
}

# 1. Colours and frames at scale 1.
xsession_start
launch_window "$armilo"
wait_for 10 sh -c "xwininfo -id $WID | grep -q 'Absolute upper-left Y: *173'" || true
client_origin
image=$(shot look-scale-1)
# (x, y) of a group in client pixels: RGtonalite 8,48 177x57 and RGmodalite 200,64 201x57, both
# three columns of three rows below a 13-pixel caption; their third columns are empty below
# the first row.
for group in "RGtonalite 8 48 255,0,255" "RGmodalite 200 64 -"; do
    read -r name gx gy stored <<<"$group"
    x=$((CX + gx)) y=$((CY + gy))
    # The strip above the frame line, right of the caption: the group's own fill.
    refx=$((x + 170)) refy=$((y + 2))
    if [ "$stored" != "-" ]; then
        pixels uniform "$image" "$refx" "$refy" 1 1 "$stored" || { echo "FAIL: $name fill"; exit 1; }
    fi
    pixels same "$image" $((x + 120)) $((y + 28)) 50 24 "$refx" "$refy" ||
        { echo "FAIL: $name inside is not its own colour"; exit 1; }
    pixels no-line "$image" $((x + 3)) $((y + 14)) 170 39 "$refx" "$refy" ||
        { echo "FAIL: a line crosses the items of $name"; exit 1; }
done
# RGtone (sky blue) on the sheet in front: an empty stretch right of its two items.
pixels uniform "$image" $((CX + 200)) $((CY + 200)) 200 90 166,202,240 ||
    { echo "FAIL: RGtone inside is not sky blue"; exit 1; }
end_session

# 2. Captions at scale 1.5, on a screen where the scaled window still fits.
XSESSION_SCREEN=1920x1200 xsession_start
QT_SCALE_FACTOR=1.5 launch_window "$armilo"
sleep 0.5
client_origin
image=$(shot look-scale-1.5)
echo "client area at $CX,$CY"
for k in 1 2 3 4 5 6 7; do
    top=$((352 + 24 * (k - 1)))
    pixels centred "$image" "$(awk "BEGIN {print $CX + 368 * 1.5}")" \
        "$(awk "BEGIN {print $CY + $top * 1.5}")" 121.5 25.5 ||
        { echo "FAIL: caption of Bdiaton$k"; exit 1; }
done
end_session

# 3. A small screen under a panel.
cat >"$artefacts/openbox-panel.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>40</top><bottom>0</bottom><left>0</left><right>0</right></margins>
</openbox_config>
XML
XSESSION_SCREEN=800x600 XSESSION_OPENBOX_CONFIG="$artefacts/openbox-panel.xml" xsession_start
launch_window "$armilo"
read -r ax ay aw ah _ < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,/ /g')
inside_work_area() {
    local left right top bottom
    read -r left right top bottom < <(xprop -id "$WID" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    client_origin
    [ $((CX - left)) -ge "$ax" ] && [ $((CY - top)) -ge "$ay" ] &&
        [ $((CX + CW + right)) -le $((ax + aw)) ] && [ $((CY + CH + bottom)) -le $((ay + ah)) ]
}
wait_for 10 inside_work_area || { echo "FAIL: window outside the work area $ax,$ay ${aw}x$ah"; exit 1; }
wmctrl -i -r "$WID" -b add,maximized_vert,maximized_horz
sleep 1
client_origin
image=$(shot small-screen-maximised)
# Maximised, the controls keep their stored places: RGtonalite's fill right of its caption.
pixels uniform "$image" $((CX + 8 + 170)) $((CY + 48 + 2)) 1 1 255,0,255 ||
    { echo "FAIL: maximised, RGtonalite is not at its stored place"; exit 1; }
# The window's own bars: 14 pixels or so along the right and lower edges of the client area.
# Clicks in their troughs near the far end page them to their ends.
for _ in 1 2 3 4 5 6; do
    xdotool mousemove --sync $((CX + CW - 30)) $((CY + CH - 5)) click 1
    xdotool mousemove --sync $((CX + CW - 5)) $((CY + CH - 30)) click 1
    sleep 0.1
done
image=$(shot small-screen-scrolled)
# Right of the list's last column, then below the lowest controls, the window's sky blue shows
# again: the bars reach the end of the layout (its 8-pixel margin).
right=$(pixels margin "$image" $((CX + CW - 1)) $((CY + CH / 2)) -1 0 166,202,240)
below=$(pixels margin "$image" $((CX + 100)) $((CY + CH - 1)) 0 -1 166,202,240)
echo "after scrolling: $right sky-blue pixels right of the list, $below below the buttons"
((right >= 6 && right <= 12)) || { echo "FAIL: the list's last column is out of reach"; exit 1; }
((below >= 6 && below <= 12)) || { echo "FAIL: the lowest controls are out of reach"; exit 1; }
end_session
echo "PASS: colours, frames, centred captions at 1.5, and the small screen; screenshots in $artefacts"
