#!/usr/bin/python3
"""Compares the bridge days of `kal brueckentage` with a search of its own: every run of at
most four working days between free days, the free days being the weekend (Sunday only with
--samstag) and the legal holidays that `kal feiertage --json` lists, the dates counted with
Python's own calendar. Every German and Austrian state, 2024 to 2030.

    bridges_against_search.py PATH/TO/kal
"""
import datetime
import json
import subprocess
import sys

KAL = sys.argv[1]
YEARS = range(2024, 2031)
ONE_DAY = datetime.timedelta(days=1)
failures = []


def kal_json(*args):
    return json.loads(subprocess.run([KAL, *args, "--json"], check=True,
                                     capture_output=True).stdout)


def parsed(date_text):
    day, month, year = (int(part) for part in date_text.split("."))
    return datetime.date(year, month, day)


def text(date):
    return date.strftime("%d.%m.%Y")


def states():
    codes = [region["code"] for region in kal_json("regionen")["regions"]]
    return [code for code in codes if code.startswith(("D-", "A-"))]


def legal_days(region):
    years = kal_json("feiertage", f"{YEARS[0] - 1}-{YEARS[-1] + 1}", "--land", region)["years"]
    return {parsed(day["date"]) for year in years for day in year["days"] if day["legal"]}


def searched_bridges(year, legal, saturdays):
    def free(date):
        return date in legal or date.weekday() == 6 or (date.weekday() == 5 and not saturdays)

    found = set()
    day = datetime.date(year, 1, 1)
    while day.year == year:
        if free(day - ONE_DAY) and not free(day):
            leave = [day]
            while not free(leave[-1] + ONE_DAY) and len(leave) <= 4:
                leave.append(leave[-1] + ONE_DAY)
            if len(leave) <= 4:
                first = day - ONE_DAY
                while free(first - ONE_DAY):
                    first -= ONE_DAY
                last = leave[-1] + ONE_DAY
                while free(last + ONE_DAY):
                    last += ONE_DAY
                found.add((tuple(text(d) for d in leave), text(first), text(last),
                           (last - first).days + 1))
        day += ONE_DAY
    return found


def kal_bridges(year, region, saturdays):
    args = ["brueckentage", str(year), "--land", region] + (["--samstag"] if saturdays else [])
    return {(tuple(b["leave"]), b["from"], b["to"], b["days_off"])
            for b in kal_json(*args)["bridges"]}


checked = 0
for region in states():
    legal = legal_days(region)
    for year in YEARS:
        for saturdays in (False, True):
            expected = searched_bridges(year, legal, saturdays)
            got = kal_bridges(year, region, saturdays)
            checked += len(expected)
            if got != expected:
                failures.append(f"{region} {year} samstag={saturdays}: only kal "
                                f"{sorted(got - expected)}, only search {sorted(expected - got)}")

for failure in failures:
    print(failure)
print(f"{checked} bridges checked, {len(failures)} region-years differ")
sys.exit(1 if failures or checked == 0 else 0)
