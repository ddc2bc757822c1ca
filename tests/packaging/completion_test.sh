#!/bin/bash
# The bash completion of kal, sourced into bash as bash-completion loads it and asked for the
# words a person gets with Tab. Its lists must match what kal itself knows: every command of
# "kal --help", every option a command's help lists, no option kal refuses, the methods of
# "kal zinsen --help" and the regions of "kal regionen".
#
#   completion_test.sh COMPLETION_FILE KAL
set -u
completion="$1"
kal="$2"
failures=0

# shellcheck source=/dev/null
source "$completion"
function="$(complete -p kal | sed -n 's/.*-F \([^ ]*\) kal$/\1/p')"
[ -n "$function" ] || { echo "the file registers no completion for kal"; exit 1; }

# The words offered for the command line "$@" with the cursor on its last word, one a line.
offered() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  "$function" "$kal" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | sort
}

expect() {
  local want="$1"
  shift
  local got
  got="$(offered "$@" | tr '\n' ' ' | sed 's/ $//')"
  if [ "$got" != "$want" ]; then
    echo "for: $*"
    echo "  offered:  $got"
    echo "  expected: $want"
    failures=$((failures + 1))
  fi
}

# Sorted lists, as words on one line.
words() { printf '%s\n' "$@" | sort | tr '\n' ' ' | sed 's/ $//'; }

# A few words as a person types them.
expect "feiertage" kal fei
expect "$(words zeit zeitraum zinsen)" kal z
expect "$(words --land --julianisch --json --pdf --help)" kal jahr 2027 --
expect "Bayern" kal feiertage 2025 --land bay
expect "A-NÖ" kal monat --land a-n
expect "$(words 'Berlin\ \(Ost\)' 'Berlin\ \(West\)')" kal monat --land 'Berlin\ ('
# bash splits "--land=D-B" at "=".
expect "$(words D-BB D-BE D-BW D-BY)" kal werktag 1.1.2025 --land = D-B
expect "$(words D-BB D-BE D-BW D-BY)" kal zinsen --zahlungsland D-B
expect "$(words 1 10 11)" kal zinsen --methode 1
expect "$(words exkl inkl)" kal zeitraum 1.1.2025 2.2.2025 --erster ''
expect "$(words abschneiden)" kal runden 1,5 0 --modus ab
expect "" kal zinsen --kapital ''
expect "" kal tag --lan = ""

# Every command of the overview, and no more.
commands="$("$kal" --help | sed -n 's/^  kal \[\{0,1\}\([a-z]*\).*/\1/p' | sort -u)"
got="$(offered kal '' | grep -v '^-')"
[ "$got" = "$commands" ] || {
  echo "commands offered:"; echo "$got"; echo "commands of kal --help:"; echo "$commands"
  failures=$((failures + 1))
}

# Per command: the options of its help's option lines are offered, and kal accepts each
# option offered.
for command in $commands; do
  listed="$("$kal" "$command" --help | grep -oE '^ {1,4}(-[a-z], )?--[a-z0-9-]+(, --[a-z0-9-]+)?' |
    grep -oE -- '--[a-z0-9-]+' | sort -u)"
  options="$(offered kal "$command" -)"
  for option in $listed --help; do
    echo "$options" | grep -qx -- "$option" || {
      echo "kal $command: $option is not offered"
      failures=$((failures + 1))
    }
  done
  for option in $options; do
    if "$kal" "$command" "$option" 2>&1 | grep -q 'Unbekannte Option'; then
      echo "kal $command: $option is offered but refused"
      failures=$((failures + 1))
    fi
  done
done

# The methods are the numbers "kal zinsen --help" lists under --methode.
methods="$("$kal" zinsen --help | sed -n '/--methode/,/--erster/s/^ \{18,20\}\([0-9]\{1,2\}\)  .*/\1/p' | sort)"
if [ -z "$methods" ] || [ "$(offered kal zinsen --methode '')" != "$methods" ]; then
  echo "methods offered: $(offered kal zinsen --methode '' | tr '\n' ' ')"
  echo "methods of kal zinsen --help: $(echo "$methods" | tr '\n' ' ')"
  failures=$((failures + 1))
fi

# Every code and every name of the region list, each one of them a valid --land.
regions="$(offered kal tag --land '')"
count="$("$kal" regionen | wc -l)"
[ "$(echo "$regions" | wc -l)" -eq $((2 * count)) ] || {
  echo "$(echo "$regions" | wc -l) region words offered for $count regions"
  failures=$((failures + 1))
}
while IFS= read -r region; do
  plain="$(printf '%s' "$region" | sed 's/\\//g')"
  "$kal" werktag 01.01.2025 --land "$plain" >/dev/null 2>&1 || {
    echo "offered region refused by kal: $plain"
    failures=$((failures + 1))
  }
done <<<"$regions"

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "completion ok"
