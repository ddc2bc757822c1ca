#!/bin/sh
# Starts the program without any display: it must fail with its German message, not abort,
# and the message must not point to a path of the build tree an installed user lacks.
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1)"
rc=$?
echo "$out"
[ "$rc" -ne 0 ] && [ "$rc" -lt 128 ] && echo "$out" | grep -q 'Keine grafische Anzeige' &&
  ! echo "$out" | grep -q 'build/' || exit 1
# --version needs no display and prints the version like kal's.
version="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" --version 2>&1)"
rc=$?
echo "$version"
[ "$rc" -eq 0 ] && echo "$version" | grep -Eq '^kalender [0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$' &&
  echo "$version" | grep -q '^Feiertagstabellen ' && ! echo "$version" | grep -q 'Datum'
# A display named but not there (no X server on it): the same German message naming it and
# exit 1, not Qt's abort; with a platform chosen on the command line it is Qt's to judge.
n=87
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
out="$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$n" "$1" 2>&1)"
rc=$?
echo "$out"
[ "$rc" -eq 1 ] && echo "$out" | grep -q "Die grafische Anzeige „:$n“ lässt sich nicht öffnen" || exit 1
out="$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$n" "$1" -display ":$((n + 1))" 2>&1)"
echo "$out" | grep -q "Anzeige „:$((n + 1))“" || exit 1
out="$(env -u WAYLAND_DISPLAY DISPLAY=":$n" timeout 5 "$1" -platform offscreen 2>&1)"
rc=$?
[ "$rc" -eq 124 ] && ! echo "$out" | grep -q 'Anzeige' || exit 1
