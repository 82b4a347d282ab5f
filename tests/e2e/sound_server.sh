# shellcheck shell=bash
# Sourced after xsession.sh: a private PulseAudio server whose only sink is a null sink, so
# what the program plays can be recorded from its monitor. Sets PULSE_SERVER; the server is
# stopped by its PID with the rest of the session.

sound_server_start() {
    local dir="$WORK/pulse"
    mkdir -p "$dir" && chmod 700 "$dir"
    # No configuration file: only the modules given here; no autospawn, no D-Bus.
    PULSE_RUNTIME_PATH="$dir" pulseaudio -n -F /dev/null --daemonize=no --use-pid-file=no \
        --exit-idle-time=-1 --disallow-exit --disable-shm=yes \
        --load="module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
        --load="module-null-sink sink_name=armilo_null rate=44100 channels=2" \
        >"$WORK/pulseaudio.log" 2>&1 &
    XSESSION_PIDS+=($!)
    export PULSE_SERVER="unix:$dir/native" PULSE_RUNTIME_PATH="$dir"
    export PULSE_CLIENTCONFIG=/dev/null
    wait_for 20 pactl info || { echo "PulseAudio did not start"; cat "$WORK/pulseaudio.log"; exit 1; }
    pactl set-default-sink armilo_null
    # Silence played all along keeps the sink running, so its monitor records from the moment a
    # recorder starts, not from the first sound (which would cut the first note's attack).
    pacat --playback --device=armilo_null --format=s16le --rate=44100 --channels=2 </dev/zero \
        2>>"$WORK/pacat.log" &
    XSESSION_PIDS+=($!)
}

# record_start FILE: records the null sink's monitor into FILE (16-bit WAV); sets RECORDER.
record_start() {
    parecord --device=armilo_null.monitor --file-format=wav --format=s16le --rate=44100 \
        --channels=2 "$1" 2>>"$WORK/parecord.log" &
    RECORDER=$!
    XSESSION_PIDS+=("$RECORDER")
    # The header comes at once, the samples once the stream runs: wait for a tenth of a second.
    wait_for 10 sh -c "[ \$(stat -c %s '$1') -gt 17640 ]" \
        || { echo "parecord did not start"; cat "$WORK/parecord.log"; exit 1; }
}

# record_stop: ends the recording, letting parecord finish its file.
record_stop() {
    kill -INT "$RECORDER" 2>/dev/null || true
    wait "$RECORDER" 2>/dev/null || true
}
