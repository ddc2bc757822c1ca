#!/bin/sh
# Builds the Debian package from a finished build tree and checks what a user gets from it:
# the files, dependencies taken from the linked libraries, a valid desktop entry and AppStream
# metadata, manual pages that render without warnings within 80 columns, the licence in
# DEP-5 form, and a package in which lintian (pedantic, with its notes: hardening flags,
# stripped programs) finds nothing but German words its English spelling list does not know.
set -eu
build="$1"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb="$(ls "$work"/kalender_*.deb)"

listing="$(dpkg-deb -c "$deb")"
for path in ./usr/bin/kalender ./usr/bin/kal ./usr/share/applications/kalender.desktop \
  ./usr/share/icons/hicolor/scalable/apps/kalender.svg ./usr/share/man/man1/kal.1.gz \
  ./usr/share/man/man1/kalender.1.gz ./usr/share/doc/kalender/copyright \
  ./usr/share/doc/kalender/changelog.gz ./usr/lib/kalender/plugins/kal_print_module.so \
  ./usr/share/bash-completion/completions/kal \
  ./usr/share/metainfo/invalid.kalender.kalender.metainfo.xml; do
  echo "$listing" | grep -q " $path\$" || { echo "missing in the package: $path"; exit 1; }
done

# The core for other programs is installed by cmake --install only, never packaged.
if echo "$listing" | grep -Eq '/include/|\.a$|/pkgconfig/|/cmake/|/python3/'; then
  echo "kalender carries files of another component:"
  echo "$listing" | grep -E '/include/|\.a$|/pkgconfig/|/cmake/|/python3/'
  exit 1
fi

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for lib in libc6 libstdc++6 libqt6widgets6 qt6-translations-l10n fonts-dejavu-core; do
  echo "$depends" | grep -q "$lib" || { echo "dependency missing: $lib"; exit 1; }
done

dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/kalender.desktop"

# Valid for software centres. The id's domain is the placeholder .invalid, which the
# validator rightly doubts; nothing else may be noted. --no-net: the placeholder home page
# and screenshots cannot be fetched, and a test does not go online.
metainfo="$work/root/usr/share/metainfo/invalid.kalender.kalender.metainfo.xml"
if ! appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.txt" 2>&1 ||
  grep -E '^[EWIP]: ' "$work/appstream.txt" | grep -qv ' cid-maybe-not-rdns '; then
  echo "appstreamcli validate --pedantic finds fault with the metainfo:"
  cat "$work/appstream.txt"
  exit 1
fi
grep -q '<launchable type="desktop-id">kalender.desktop</launchable>' "$metainfo" ||
  { echo "the metainfo does not launch kalender.desktop"; exit 1; }

# The licence of LICENSE, in the machine-readable form Debian reads.
copyright="$work/root/usr/share/doc/kalender/copyright"
for line in "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
  "License: Expat" "Copyright: $(sed -n 's/^Copyright (c) //p' "$source_dir/LICENSE")"; do
  grep -qxF "$line" "$copyright" || { echo "the copyright file lacks: $line"; exit 1; }
done
sed -n '/^Permission/,$p' "$source_dir/LICENSE" >"$work/licence.txt"
sed -n '/^License: Expat$/,$p' "$copyright" | sed '1d; s/^ //; s/^\.$//' |
  sed -n '/^Permission/,$p' | diff - "$work/licence.txt" ||
  { echo "the copyright file's licence text differs from LICENSE"; exit 1; }

for name in kal kalender; do
  page="$work/root/usr/share/man/man1/$name.1.gz"
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$work/$name.txt" 2>"$work/warnings.txt"
  if [ -s "$work/warnings.txt" ]; then
    echo "the manual page $name.1 renders with warnings:"
    cat "$work/warnings.txt"
    exit 1
  fi
  width="$(LC_ALL=C.UTF-8 wc -L <"$work/$name.txt")"
  [ "$width" -le 80 ] || { echo "$name.1 renders $width columns wide, more than 80"; exit 1; }
done
for section in UMGEBUNG "SIEHE AUCH"; do
  grep -q "^$section\$" "$work/kal.txt" || { echo "kal.1 lacks the section $section"; exit 1; }
done
cp "$work/kal.txt" "$work/page.txt"

# No line of the extended description may begin with the ";" of a joined CMake list.
if dpkg-deb -f "$deb" Description | grep -q '^ ;'; then
  echo "the description has list separators:"
  dpkg-deb -f "$deb" Description
  exit 1
fi

command -v lintian >/dev/null || { echo "lintian is missing (scripts/test installs it)"; exit 1; }
# Every tag fails but the spelling ones, which lintian's English word list gives German words
# ("Tage" for "Stage"); those are shown.
spelling=' (spelling-error-in-[a-z-]*|typo-in-manual-page) '
lintian_clean() {
  lintian --display-info --display-experimental --pedantic "$1" >"$work/lintian.txt" 2>&1 || true
  grep -E "^[EWIPX]: .*$spelling" "$work/lintian.txt" || true
  if grep -E '^[EWIPX]: ' "$work/lintian.txt" | grep -Eqv "$spelling"; then
    echo "lintian finds fault with $(basename "$1"):"
    grep -E '^[EWIPX]: ' "$work/lintian.txt" | grep -Ev "$spelling"
    exit 1
  fi
}
lintian_clean "$deb"
# Every command of the tool has its section.
for word in $("$work/root/usr/bin/kal" --help | sed -n 's/^  kal \[\{0,1\}\([a-z]*\).*/\1/p'); do
  grep -q "^   $word\$" "$work/page.txt" || { echo "no section for: $word"; exit 1; }
done
# kal of the unpacked package finds its print module beside it and writes a PDF.
"$work/root/usr/bin/kal" jahr 2025 --land D-BY --pdf "$work/jahr.pdf" ||
  { echo "the packaged kal writes no PDF"; exit 1; }
head -c 5 "$work/jahr.pdf" | grep -q '^%PDF-' || { echo "jahr.pdf is no PDF"; exit 1; }
echo "package ok: $(basename "$deb")"

# The second package, python3-kalender, when the build made the Python module: its files,
# its dependencies, lintian, and the module imported from the unpacked package alone.
python_deb="$(ls "$work"/python3-kalender_*.deb 2>/dev/null || true)"
if ! grep -q '^KAL_BUILD_PYTHON:BOOL=ON$' "$build/CMakeCache.txt"; then
  [ -z "$python_deb" ] || { echo "python3-kalender made without the module"; exit 1; }
  exit 0
fi
[ -n "$python_deb" ] || { echo "the build has the Python module but no python3-kalender"; exit 1; }
listing="$(dpkg-deb -c "$python_deb")"
for path in ./usr/lib/python3/dist-packages/kalender/__init__.py \
  ./usr/share/doc/python3-kalender/copyright ./usr/share/doc/python3-kalender/changelog.gz; do
  echo "$listing" | grep -q " $path\$" || { echo "missing in python3-kalender: $path"; exit 1; }
done
echo "$listing" | grep -q ' ./usr/lib/python3/dist-packages/kalender/_kalender\.cpython-.*\.so$' ||
  { echo "the compiled module is missing in python3-kalender"; exit 1; }
if echo "$listing" | grep -Eq '/include/|\.a$|/bin/'; then
  echo "python3-kalender carries more than the module:"
  echo "$listing" | grep -E '/include/|\.a$|/bin/'
  exit 1
fi
depends="$(dpkg-deb -f "$python_deb" Depends)"
echo "Depends: $depends"
for lib in python3 libc6 libstdc++6; do
  echo "$depends" | grep -q "$lib" || { echo "python3-kalender lacks the dependency $lib"; exit 1; }
done
if echo "$depends" | grep -q qt6; then
  echo "python3-kalender must not depend on Qt"
  exit 1
fi
lintian_clean "$python_deb"
# Bytecode is made after installing and removed before removing, as Debian's Python
# packages do it.
dpkg-deb -e "$python_deb" "$work/python-control"
grep -q '^[^#]*py3compile -p python3-kalender' "$work/python-control/postinst" ||
  { echo "python3-kalender's postinst does not compile"; exit 1; }
grep -q '^[^#]*py3clean -p python3-kalender' "$work/python-control/prerm" ||
  { echo "python3-kalender's prerm does not clean"; exit 1; }
dpkg-deb -x "$python_deb" "$work/python"
licence="$(cd / && PYTHONPATH="$work/python/usr/lib/python3/dist-packages" PYTHONNOUSERSITE=1 \
  /usr/bin/python3 -c 'import importlib.metadata as m; d = m.metadata("kalender")
print(d["Name"], d["Version"], d["License"])')"
[ "$licence" = "kalender $(dpkg-deb -f "$python_deb" Version) MIT" ] ||
  { echo "the module's metadata reads: $licence"; exit 1; }
day="$(cd / && PYTHONPATH="$work/python/usr/lib/python3/dist-packages" PYTHONNOUSERSITE=1 \
  /usr/bin/python3 -c 'import datetime, kalender
print(kalender.naechster_werktag(datetime.date(2024, 10, 31), "D-NI"))')"
[ "$day" = "2024-11-01" ] || { echo "the unpacked module answers $day"; exit 1; }
echo "package ok: $(basename "$python_deb")"
