#!/bin/sh
# Installs the two Debian packages with apt-get as root, uses them as a person would (kal on
# the PATH, its bash completion, the Python module imported by root, which may write
# bytecode) and removes them again: nothing of them may stay behind. Skipped (77) without
# root or when kalender or python3-kalender is installed already, which the test must not
# replace.
set -eu
build="$1"
[ "$(id -u)" -eq 0 ] || { echo "skipped: installing needs root"; exit 77; }
for package in kalender python3-kalender; do
  if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'installed'; then
    echo "skipped: $package is installed on this machine"
    exit 77
  fi
done
work="$(mktemp -d)"
# A failed run must not leave the packages on the machine.
cleanup() {
  apt-get remove -y -qq -o DPkg::Lock::Timeout=300 kalender python3-kalender \
    >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
chmod 755 "$work"
chmod 644 "$work"/*.deb # apt's sandbox user reads the files

export DEBIAN_FRONTEND=noninteractive
apt="apt-get -y -qq --no-install-recommends -o DPkg::Lock::Timeout=300"
$apt install "$work"/kalender_*.deb "$work"/python3-kalender_*.deb >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; exit 1; }
files="$(dpkg -L kalender python3-kalender)"

answer="$(cd / && kal werktag 31.10.2024 --land D-NI)"
[ "$answer" = "Nächster Werktag ab 31.10.2024 in Niedersachsen (D-NI): Freitag, 01.11.2024" ] ||
  { echo "the installed kal answers: $answer"; exit 1; }
# bash-completion finds the completion by the command's name.
[ -f /usr/share/bash-completion/completions/kal ] || { echo "no completion installed"; exit 1; }
completed="$(bash -c '. /usr/share/bash-completion/completions/kal
COMP_WORDS=(kal fei); COMP_CWORD=1; _kal kal fei kal; echo "${COMPREPLY[*]}"')"
[ "$completed" = "feiertage" ] || { echo "the installed completion offers: $completed"; exit 1; }

# py3compile wrote the bytecode; an import by root (which may write) answers from it, in
# Debian's own interpreter.
site=/usr/lib/python3/dist-packages
ls "$site"/kalender/__pycache__/__init__.cpython-*.pyc >/dev/null 2>&1 ||
  { echo "postinst compiled no bytecode"; exit 1; }
day="$(cd / && /usr/bin/python3 -c 'import datetime, kalender
print(kalender.naechster_werktag(datetime.date(2024, 10, 31), "D-NI"))')"
[ "$day" = "2024-11-01" ] || { echo "the installed module answers $day"; exit 1; }
licence="$(cd / && /usr/bin/python3 -c 'import importlib.metadata as m; print(m.metadata("kalender")["License"])')"
[ "$licence" = "MIT" ] || { echo "the installed module's licence reads: $licence"; exit 1; }

$apt remove kalender python3-kalender >"$work/remove.log" 2>&1 ||
  { cat "$work/remove.log"; exit 1; }
left=""
for path in $files; do
  [ "$path" != "/." ] || continue
  # Folders the system owns (/usr, /usr/share, ...) stay.
  [ -d "$path" ] && [ "$(dpkg -S "$path" 2>/dev/null)" != "" ] && continue
  [ -e "$path" ] && left="$left $path"
done
[ ! -e "$site/kalender" ] || left="$left $site/kalender"
[ -z "$left" ] || { echo "left behind after apt-get remove:$left"; exit 1; }
echo "install and remove ok"
