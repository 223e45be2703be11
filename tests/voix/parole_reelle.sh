#!/usr/bin/env bash
# Runs the real voice's tests with the computer's speech service and a silent audio output: a
# PulseAudio server on a null sink in a runtime folder of its own (a sentence then goes from
# speaking back to ready; with no audio output at all it would stay speaking), and
# speech-dispatcher started by the program as on a desktop. Both are stopped at the end.
# With --sans-son, no audio output at all: the computer of a school with no sound card; the
# tests then check that the program finds it out and leaves no speech service behind.
# Usage: parole_reelle.sh [--sans-son] TST_PAROLE   (exits 77, "skipped", without the service)
set -euo pipefail
sans_son=
if [ "${1:-}" = --sans-son ]; then
    sans_son=1
    shift
fi
for outil in pulseaudio speech-dispatcher espeak-ng; do
    command -v "$outil" >/dev/null || { echo "$outil absent : test sauté"; exit 77; }
done
runtime=$(mktemp -d /tmp/voix-XXXXXX)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime" HOME="$runtime"
arreter() {
    local pid
    pid=$(cat "$runtime/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null || true)
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    pulseaudio --kill 2>/dev/null || true
    sleep 0.2
    rm -rf "$runtime"
}
trap arreter EXIT
if [ -n "$sans_son" ]; then
    # Nowhere for sound to go: no PulseAudio server answers.
    PULSE_SERVER="unix:$runtime/pas-de-son" PAROLE_SANS_SON=1 QT_QPA_PLATFORM=offscreen "$1"
    exit
fi
pulseaudio -D -n --load="module-null-sink" --load="module-native-protocol-unix" \
    --exit-idle-time=-1 --disallow-exit 2>/dev/null
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "PulseAudio ne démarre pas : test sauté"; exit 77; }
QT_QPA_PLATFORM=offscreen "$1"
