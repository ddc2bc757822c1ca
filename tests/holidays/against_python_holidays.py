#!/usr/bin/python3
"""Compares Austria's legal holidays and working days of kal with Debian's python3-holidays,
which nobody here wrote: the legal days of every Austrian state from 1967 (the year the
26 October became one) to 2040, and the working days of the year statistics of 2027.

    against_python_holidays.py PATH/TO/kal
"""
import datetime
import json
import subprocess
import sys

import holidays

KAL = sys.argv[1]
# python3-holidays keeps the federal list only, the same in every state.
AUSTRIA = ["A", "A-B", "A-K", "A-NÖ", "A-OÖ", "A-S", "A-ST", "A-T", "A-V", "A-W"]
failures = []


def kal_json(*args):
    return json.loads(subprocess.run([KAL, *args, "--json"], check=True,
                                     capture_output=True).stdout)


def check(condition, what):
    if not condition:
        failures.append(what)


def parsed(date_text):
    day, month, year = (int(part) for part in date_text.split("."))
    return datetime.date(year, month, day)


def legal_days_of_kal(year, region):
    days = kal_json("feiertage", str(year), "--land", region)["days"]
    return {parsed(day["date"]) for day in days if day["legal"]}


def working_days_of_peer(year, saturdays):
    peer = holidays.Austria(years=year)
    day = datetime.date(year, 1, 1)
    count = 0
    while day.year == year:
        if day.isoweekday() < (7 if saturdays else 6) and day not in peer:
            count += 1
        day += datetime.timedelta(days=1)
    return count


for region in AUSTRIA:
    for year in range(1967, 2041):
        ours = legal_days_of_kal(year, region)
        peer = set(holidays.Austria(years=year).keys())
        check(ours == peer, "%s %d: only kal %s, only python-holidays %s"
              % (region, year, sorted(ours - peer), sorted(peer - ours)))
    statistics = kal_json("jahr", "2027", "--land", region)["statistics"]
    check(statistics["working_days_without_saturdays"] == working_days_of_peer(2027, False),
          "%s 2027: %d working days, python-holidays %d"
          % (region, statistics["working_days_without_saturdays"],
             working_days_of_peer(2027, False)))
    check(statistics["working_days"] == working_days_of_peer(2027, True),
          "%s 2027: %d working days with Saturdays, python-holidays %d"
          % (region, statistics["working_days"], working_days_of_peer(2027, True)))

for failure in failures[:20]:
    print(failure)
if failures:
    sys.exit("%d differences from python3-holidays" % len(failures))
print("Austria agrees with python3-holidays: %d states, 1967-2040" % len(AUSTRIA))
