#!/bin/sh
# Starts the program without any display: it must fail with its German message, not abort.
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1)"
rc=$?
echo "$out"
[ "$rc" -ne 0 ] && [ "$rc" -lt 128 ] && echo "$out" | grep -q 'Keine grafische Anzeige'
