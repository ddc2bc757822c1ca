#!/bin/sh
# kal uhr must give the same legal time whatever time zone the machine is set to. The runs
# read the real clock, so a minute that turns between them is read again.
kal="$1"
legal() {
  TZ="$1" "$kal" uhr --json | sed -n 's/.*"date": "\([^"]*\)".*"legal_time": "\([0-9:]\{5\}\).*/\1 \2/p'
}
attempt=0
while [ "$attempt" -lt 5 ]; do
  first="$(legal UTC)"
  berlin="$(legal Europe/Berlin)"
  new_york="$(legal America/New_York)"
  last="$(legal UTC)"
  echo "UTC: $first  Europe/Berlin: $berlin  America/New_York: $new_york"
  if [ -n "$first" ] && [ "$first" = "$last" ]; then
    [ "$berlin" = "$first" ] && [ "$new_york" = "$first" ]
    exit $?
  fi
  attempt=$((attempt + 1))
done
echo "no steady minute"
exit 1
