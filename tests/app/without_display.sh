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
