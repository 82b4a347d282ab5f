# shellcheck shell=bash
# Sourced by the end-to-end scripts: a private X server with a light window manager, torn down
# on exit. Needs Xvfb, openbox and xdotool. Sets DISPLAY and WORK (a scratch folder).
# XSESSION_SCREEN (default 1280x800) sizes the screen; XSESSION_OPENBOX_CONFIG names an rc.xml.

XSESSION_PIDS=()

xsession_cleanup() {
    local pid
    for pid in "${XSESSION_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${XSESSION_PIDS[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    [ -n "${WORK:-}" ] && rm -rf "$WORK"
}
trap xsession_cleanup EXIT

# wait_for SECONDS COMMAND...: polls COMMAND every 0.1 s until it succeeds or time runs out.
wait_for() {
    local tries=$(($1 * 10))
    shift
    while ! "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

xsession_start() {
    WORK=$(mktemp -d)
    # -displayfd lets the server pick a free display number, so parallel runs never collide.
    Xvfb -displayfd 3 -screen 0 "${XSESSION_SCREEN:-1280x800}x24" -nolisten tcp -noreset \
        3>"$WORK/display" 2>"$WORK/xvfb.log" &
    XSESSION_PIDS+=($!)
    wait_for 20 test -s "$WORK/display" || { echo "Xvfb did not start"; cat "$WORK/xvfb.log"; exit 1; }
    DISPLAY=":$(head -n1 "$WORK/display")"
    export DISPLAY
    # Keep the window manager's and the toolkit's files out of the user's home.
    export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_CACHE_HOME="$WORK/home/.cache"
    export XDG_RUNTIME_DIR="$WORK/runtime"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    openbox --sm-disable ${XSESSION_OPENBOX_CONFIG:+--config-file "$XSESSION_OPENBOX_CONFIG"} \
        >"$WORK/openbox.log" 2>&1 &
    XSESSION_PIDS+=($!)
    # openbox owns the WM_S0 selection once it manages the screen.
    wait_for 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' \
        || { echo "openbox did not start"; cat "$WORK/openbox.log"; exit 1; }
}

# find_window TITLE: prints the id of the first visible window named exactly TITLE.
find_window() {
    { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; } | head -n1
}

# wait_for_view PART: waits for a visible window whose title holds PART (« Voir ce mode » names
# its mode there) and for its frame; sets VIEW to it.
wait_for_view() {
    VIEW=
    for _ in $(seq 100); do
        VIEW=$({ xdotool search --onlyvisible --name "$1" 2>/dev/null || true; } | head -n1)
        [ -n "$VIEW" ] && break
        sleep 0.1
    done
    [ -n "$VIEW" ] || { echo "FAIL: « Voir ce mode » did not open"; exit 1; }
    wait_for 20 sh -c "xprop -id $VIEW _NET_FRAME_EXTENTS | grep -q ' = '" \
        || { echo "FAIL: the view was never framed"; exit 1; }
}

# open_menu KEYS...: sends the keys that open a context menu and waits until it shows.
open_menu() {
    local before
    before=$(xdotool search --onlyvisible --class armilo 2>/dev/null | wc -l)
    xdotool key "$@"
    wait_for 10 sh -c "[ \$(xdotool search --onlyvisible --class armilo | wc -l) -gt $before ]" \
        || { echo "FAIL: no context menu"; exit 1; }
}

# launch_window BINARY: starts the program, waits for its window titled "Armilo" and for the
# window manager's frame; sets APP (the process) and WID (the window).
launch_window() {
    "$1" >"$WORK/armilo.log" 2>&1 &
    APP=$!
    XSESSION_PIDS+=("$APP")
    WID=
    for _ in $(seq 300); do
        WID=$(find_window Armilo)
        [ -n "$WID" ] && break
        sleep 0.1
    done
    [ -n "$WID" ] || { echo "FAIL: no window titled Armilo"; cat "$WORK/armilo.log"; exit 1; }
    # The window manager reports its frame once it has reparented the window.
    wait_for 20 sh -c "xprop -id $WID _NET_FRAME_EXTENTS | grep -q ' = '" \
        || { echo "FAIL: the window manager never framed the window"; exit 1; }
}
