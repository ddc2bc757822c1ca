#!/bin/sh
# Installs the core into an empty prefix and builds a program of someone else's against it,
# once with find_package and once with pkg-config; both must run and give the same answers.
# Only the public headers may be installed; the Python package, when built, imports from the
# prefix.
set -eu
build="$1"
source_dir="$(cd "$(dirname "$0")" && pwd)/outside"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake --install "$build" --prefix "$prefix" --component dev >"$work/install.log" ||
  { cat "$work/install.log"; exit 1; }

headers="$(cd "$prefix/include" && find . -name '*.hpp' | wc -l)"
[ "$headers" -eq 23 ] || { echo "expected 23 public headers, found $headers"; exit 1; }
# Each public header opens with its contract.
for header in $(find "$prefix/include" -name '*.hpp'); do
  sed -n 3p "$header" | grep -q '^// ' || { echo "no opening comment: $header"; exit 1; }
done
[ ! -e "$prefix/include/kalender/services/settings.hpp" ] ||
  { echo "an internal header is installed"; exit 1; }

expected="Ostersonntag 2024: 31.03.2024
Gesetzliche Feiertage D-BY 2024: 14
Werktag ab 31.10.2024 in D-NI: 01.11.2024
Werktag ab 31.10.2024 in D-BY: 31.10.2024"

check() {
  actual="$("$1")"
  [ "$actual" = "$expected" ] || {
    echo "$2: unexpected output"
    echo "$actual"
    exit 1
  }
}

cmake -S "$source_dir" -B "$work/cmake" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_BUILD_TYPE=Release >"$work/cmake.log" 2>&1 || { cat "$work/cmake.log"; exit 1; }
cmake --build "$work/cmake" >>"$work/cmake.log" 2>&1 || { cat "$work/cmake.log"; exit 1; }
check "$work/cmake/outside" find_package

# The program of values answers as kal --json does, for regions typed in three ways.
kal="$build/cli/kal"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
for input in "DE-BY 2024-01-31 2024-12-31" "A-W 2025-05-30 2025-03-01" "d-ni 2024-10-30 2024-11-04"; do
  # shellcheck disable=SC2086
  set -- $input
  expected_values="$(python3 "$source_dir/kal_answers.py" "$kal" "$@" "$version")"
  actual_values="$("$work/cmake/outside_values" "$@")"
  [ "$actual_values" = "$expected_values" ] || {
    echo "values for $input differ from kal --json:"
    printf '%s\n' "$actual_values" >"$work/actual"
    printf '%s\n' "$expected_values" >"$work/expected"
    diff "$work/expected" "$work/actual"
    exit 1
  }
done
# The first program of docs/core-library.md, against kal --json.
expected_first="$(python3 - "$kal" <<'EOF'
import json, subprocess, sys
def run(*args):
    return json.loads(subprocess.run([sys.argv[1], *args, "--land", "D-BY", "--json"], check=True,
                                     capture_output=True, text=True).stdout)
for day in run("feiertage", "2025")["days"]:
    if day["kind"] == "legal":
        print(day["date"], day["names"])
print(run("arbeitstage", "01.01.2025", "31.12.2025")["working_days"], "Arbeitstage")
print("1 Monat ab 31.01.2025:", run("frist", "31.01.2025")["deadlines"][5]["end"])
EOF
)"
[ "$("$work/cmake/first")" = "$expected_first" ] || { echo "first program differs"; exit 1; }
message="$("$work/cmake/outside_values" Atlantis 2024-01-01 2024-01-02 2>&1)" && exit 1
case "$message" in "Unbekannte Region „Atlantis“"*) ;; *) echo "message: $message"; exit 1 ;; esac

pc_dir="$(dirname "$(find "$prefix" -name kalender-core.pc)")"
flags="$(PKG_CONFIG_PATH="$pc_dir" pkg-config --cflags --libs kalender-core)"
# shellcheck disable=SC2086
c++ -std=c++20 -o "$work/outside_pc" "$source_dir/main.cpp" $flags
check "$work/outside_pc" pkg-config
# shellcheck disable=SC2086
c++ -std=c++20 -Wall -Wextra -Wpedantic -Werror -o "$work/values_pc" "$source_dir/values.cpp" $flags
[ "$("$work/values_pc" DE-BY 2024-01-31 2024-12-31)" = "$("$work/cmake/outside_values" DE-BY 2024-01-31 2024-12-31)" ] ||
  { echo "pkg-config and find_package builds answer differently"; exit 1; }
echo "core package ok"

# The Python package lands in the prefix's Python path and imports from there alone.
grep -q '^KAL_BUILD_PYTHON:BOOL=ON$' "$build/CMakeCache.txt" || exit 0
cmake --install "$build" --prefix "$prefix" --component python >>"$work/install.log" ||
  { cat "$work/install.log"; exit 1; }
day="$(cd / && PYTHONPATH="$prefix/lib/python3/dist-packages" PYTHONNOUSERSITE=1 \
  PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 -c 'import datetime, kalender
print(kalender.naechster_werktag(datetime.date(2024, 10, 31), "D-BY"))')"
[ "$day" = "2024-10-31" ] || { echo "the installed Python package answers $day"; exit 1; }
echo "installed Python package ok"
