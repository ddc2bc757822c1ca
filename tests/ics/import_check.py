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
# The CATEGORIES value of each kind of named day.
KIND_OF_CATEGORY = {
    "Gesetzlicher Feiertag": "legal",
    "Gesetzlicher Feiertag in Teilen des Landes": "legal_in_part",
    "Landesfeiertag": "state_day",
    "Bankfeiertag": "bank_day",
    "Gedenktag": "named",
}
failures = []


def kal(*args):
    return subprocess.run([KAL, *args], check=True, capture_output=True).stdout


def check(condition, what):
    if not condition:
        failures.append(what)


def gregorian_of_julian(y, m, d):
    """The classic day-number formula of the Julian calendar, then Python's Gregorian dates."""
    a = (14 - m) // 12
    yy = y + 4800 - a
    mm = m + 12 * a - 3
    jd = d + (153 * mm + 2) // 5 + 365 * yy + yy // 4 - 32083
    return datetime.date.fromordinal(jd - 1721425)


def listed_days(region, first, last, options):
    days = []
    julian = "--julianisch" in options
    for year in range(first, last + 1):
        args = ["feiertage", str(year), "--land", region, "--json"]
        if julian:
            args.append("--julianisch")
        for day in json.loads(kal(*args))["days"]:
            if "--nur-gesetzlich" in options and day["kind"] not in ("legal", "legal_in_part"):
                continue
            d, m, y = (int(part) for part in day["date"].split("."))
            date = gregorian_of_julian(y, m, d) if julian else datetime.date(y, m, d)
            days.append((date, day["names"], day["kind"]))
    return days


def check_raw_lines(raw, where):
    check(raw.endswith(b"\r\n"), where + ": the file ends with CRLF")
    for line in raw.split(b"\r\n")[:-1]:
        check(b"\n" not in line and b"\r" not in line, where + ": bare line break")
        check(len(line) <= 75, where + ": line longer than 75 octets: %r" % line)
        line.decode("utf-8")  # a fold must not split a character


def check_export(region, first, last, *options, title=None):
    years = str(first) if first == last else "%d-%d" % (first, last)
    where = "%s %s %s" % (region, years, " ".join(options))
    raw = kal("feiertage", years, "--land", region, *options, "--ics")
    check_raw_lines(raw, where)
    calendar = icalendar.Calendar.from_ical(raw)
    check(str(calendar["VERSION"]) == "2.0", where + ": VERSION")
    check(str(calendar["CALSCALE"]) == "GREGORIAN", where + ": CALSCALE")
    check(str(calendar["PRODID"]).startswith("-//Kalender//"), where + ": PRODID")
    check(years in str(calendar["X-WR-CALNAME"]), where + ": X-WR-CALNAME")
    if title is not None:
        check(b"\r\n X-WR" not in raw and b"\r\n " in raw, where + ": the name is folded")
        check(str(calendar["X-WR-CALNAME"]) == title, where + ": " + str(calendar["X-WR-CALNAME"]))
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
        check(category in KIND_OF_CATEGORY, where + ": " + category)
        uid = str(event["UID"])
        check(uid not in uids, where + ": UID twice: " + uid)
        uids.add(uid)
        events.append((start, str(event["SUMMARY"]), KIND_OF_CATEGORY.get(category)))
    expected = listed_days(region, first, last, options)
    check(len(expected) > 0, where + ": the list is empty")
    check(events == expected, where + ": %d events, %d listed days; first difference: %s"
          % (len(events), len(expected),
             next((pair for pair in zip(events, expected) if pair[0] != pair[1]), None)))
    return len(events)


count = check_export("D-BE", 1990, 2030)
for code in STATES_AND_COUNTRIES:
    count += check_export(code, 2024, 2024)
# A long calendar name is folded; Julian years carry their Gregorian dates.
count += check_export("D-MV", 1890, 1910, "--julianisch", "--nur-gesetzlich",
                      title="Gesetzliche Feiertage Mecklenburg-Vorpommern 1890-1910 (julianisch)")
count += check_export("A-NÖ", 1575, 1590, "--julianisch")

for failure in failures[:20]:
    print("FAILED:", failure)
print("%d events read, %d failures" % (count, len(failures)))
sys.exit(1 if failures else 0)
