#!/bin/sh
# Builds the Debian package from a finished build tree and checks what a user gets from it:
# the files, dependencies taken from the linked libraries, a valid desktop entry and a manual
# page that renders without warnings.
set -eu
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb="$(ls "$work"/*.deb)"

listing="$(dpkg-deb -c "$deb")"
for path in ./usr/bin/kalender ./usr/bin/kal ./usr/share/applications/kalender.desktop \
  ./usr/share/icons/hicolor/scalable/apps/kalender.svg ./usr/share/man/man1/kal.1.gz; do
  echo "$listing" | grep -q " $path\$" || { echo "missing in the package: $path"; exit 1; }
done

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for lib in libc6 libstdc++6 libqt6widgets6 qt6-translations-l10n; do
  echo "$depends" | grep -q "$lib" || { echo "dependency missing: $lib"; exit 1; }
done

dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/kalender.desktop"

page="$work/root/usr/share/man/man1/kal.1.gz"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$work/page.txt" 2>"$work/warnings.txt"
if [ -s "$work/warnings.txt" ]; then
  echo "the manual page renders with warnings:"
  cat "$work/warnings.txt"
  exit 1
fi
# Every command of the tool has its section.
for word in $("$work/root/usr/bin/kal" --help | sed -n 's/^  kal \[\{0,1\}\([a-z]*\).*/\1/p'); do
  grep -q "^   $word\$" "$work/page.txt" || { echo "no section for: $word"; exit 1; }
done
echo "package ok: $(basename "$deb")"
