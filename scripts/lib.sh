# Shared by the scripts: installs what a fresh Debian machine lacks and builds a preset.

KAL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KAL_JOBS="$(nproc 2>/dev/null || echo 2)"

kal_apt_install() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq || true
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

kal_install_build_deps() {
  # qt6-translations-l10n: Qt's own texts in German (context menus, dialogs).
  # python3-ephem, python3-icalendar and python3-holidays: independent references for the sun
  # times, the iCalendar export and Austria's legal holidays; desktop-file-utils, man-db and
  # dpkg-dev check the package; xvfb, openbox, xdotool, xclip, x11-utils, x11-apps and netpbm
  # drive kalender under a real X server and take its screenshots; dbus-daemon, dbus-bin,
  # at-spi2-core and python3-pyatspi read its accessibility tree as a screen reader does;
  # pybind11 builds the Python package, pytest tests it and pkgconf builds a program against
  # the installed core; mypy checks the package's types as a caller's checker would;
  # poppler-utils reads the PDF pages back and renders them for judging,
  # in DejaVu Sans (fonts-dejavu-core), which they embed.
  kal_apt_install g++ cmake make libgtest-dev libbenchmark-dev clang-14 libclang-rt-14-dev \
    qt6-base-dev qt6-translations-l10n desktop-file-utils man-db groff-base dpkg-dev file \
    python3-ephem python3-icalendar python3-holidays xvfb openbox xdotool xclip x11-utils \
    x11-apps netpbm lintian dbus-daemon dbus-bin at-spi2-core python3-pyatspi python3-dev \
    pybind11-dev python3-pybind11 python3-pytest mypy pkgconf poppler-utils fonts-dejavu-core
}

# Configures (quick when nothing changed) and builds incrementally; the configure output
# is shown only when it fails.
kal_build() {
  local preset="$1"
  local log
  log="$(mktemp)"
  if ! (cd "$KAL_ROOT" && cmake --preset "$preset" >"$log" 2>&1); then
    cat "$log" >&2
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
  cmake --build "$KAL_ROOT/build/$preset" -j "$KAL_JOBS"
}
