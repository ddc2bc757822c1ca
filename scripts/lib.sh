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
  kal_apt_install g++ cmake make libgtest-dev libbenchmark-dev
}

# Configures once, then builds incrementally.
kal_build() {
  local preset="$1"
  shift
  if [ ! -f "$KAL_ROOT/build/$preset/CMakeCache.txt" ]; then
    cmake --preset "$preset" -S "$KAL_ROOT" "$@" >/dev/null
  fi
  cmake --build "$KAL_ROOT/build/$preset" -j "$KAL_JOBS"
}
