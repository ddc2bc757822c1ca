#!/usr/bin/python3
"""Reads the iCalendar export of kal with Debian's python3-icalendar and compares every
event with the named days that `kal feiertage --json` lists.

    import_check.py PATH/TO/kal
"""
import datetime
import json
import subprocess
import sys

import icalendar

KAL = sys.argv[1]
STATES_AND_COUNTRIES = [
    "D", "D-BW", "D-BY", "D-BE", "D-BB", "D-HB", "D-HH", "D-HE", "D-MV", "D-NI", "D-NW",
    "D-RP", "D-SL", "D-SN", "D-ST", "D-SH", "D-TH", "A", "A-B", "A-K", "A-NÖ", "A-OÖ", "A-S",
    "A-ST", "A-T", "A-V", "A-W", "HR", "DK",
]
failures = []


def kal(*args):
    return subprocess.run([KAL, *args], check=True, capture_output=True).stdout


def check(condition, what):
    if not condition:
        failures.append(what)


def listed_days(region, first, last):
    days = []
    for year in range(first, last + 1):
        for day in json.loads(kal("feiertage", str(year), "--land", region, "--json"))["days"]:
            d, m, y = (int(part) for part in day["date"].split("."))
            days.append((datetime.date(y, m, d), day["names"], day["legal"]))
    return days


def check_raw_lines(raw, where):
    check(raw.endswith(b"\r\n"), where + ": the file ends with CRLF")
    for line in raw.split(b"\r\n")[:-1]:
        check(b"\n" not in line and b"\r" not in line, where + ": bare line break")
        check(len(line) <= 75, where + ": line longer than 75 octets: %r" % line)
        line.decode("utf-8")  # a fold must not split a character


def check_export(region, first, last):
    years = str(first) if first == last else "%d-%d" % (first, last)
    where = "%s %s" % (region, years)
    raw = kal("feiertage", years, "--land", region, "--ics")
    check_raw_lines(raw, where)
    calendar = icalendar.Calendar.from_ical(raw)
    check(str(calendar["VERSION"]) == "2.0", where + ": VERSION")
    check(str(calendar["CALSCALE"]) == "GREGORIAN", where + ": CALSCALE")
    check(str(calendar["PRODID"]).startswith("-//Kalender//"), where + ": PRODID")
    check(years in str(calendar["X-WR-CALNAME"]), where + ": X-WR-CALNAME")
    events = []
    uids = set()
    for event in calendar.walk("VEVENT"):
        start = event["DTSTART"].dt
        end = event["DTEND"].dt
        stamp = event["DTSTAMP"].dt
        check(type(start) is datetime.date, where + ": DTSTART is a date")
        check(end == start + datetime.timedelta(days=1), where + ": DTEND is the next day")
        check(stamp.utcoffset() == datetime.timedelta(0), where + ": DTSTAMP in UTC")
        check(str(event["TRANSP"]) == "TRANSPARENT", where + ": TRANSP")
        category = event["CATEGORIES"].to_ical().decode("utf-8")
        check(category in ("Gesetzlicher Feiertag", "Gedenktag"), where + ": " + category)
        uid = str(event["UID"])
        check(uid not in uids, where + ": UID twice: " + uid)
        uids.add(uid)
        events.append((start, str(event["SUMMARY"]), category == "Gesetzlicher Feiertag"))
    expected = listed_days(region, first, last)
    check(len(expected) > 0, where + ": the list is empty")
    check(events == expected, where + ": %d events, %d listed days; first difference: %s"
          % (len(events), len(expected),
             next((pair for pair in zip(events, expected) if pair[0] != pair[1]), None)))
    return len(events)


count = check_export("D-BE", 1990, 2030)
for code in STATES_AND_COUNTRIES:
    count += check_export(code, 2024, 2024)

for failure in failures[:20]:
    print("FAILED:", failure)
print("%d events read, %d failures" % (count, len(failures)))
sys.exit(1 if failures else 0)
