#!/usr/bin/python3
"""Compares the core's sun times with PyEphem (Debian python3-ephem), an independent
astronomical library, at every capital of the region table.

    sun_times_against_ephem.py PRINTER [KAL]
        40 days in every decade 1900-2099 and in 2100; fails when a rise, set or twilight
        differs by more than 60 s, the declination by more than 0.05 deg or the equation of
        time by more than 0.1 min. With KAL, `kal zeit --json` must show the same
        figures for a few of those days.
    sun_times_against_ephem.py PRINTER --survey
        the largest differences of 20 days in each of some years far from today (no bounds).

PRINTER is the sun_times_of_days program. Both sides work on the legal clock of the day:
the program's clock times are compared with ephem's events in UTC plus the legal offset
the program applied, so the comparison is one of UTC moments.
"""

import datetime
import json
import math
import random
import subprocess
import sys

try:
    import ephem
except ImportError:
    sys.exit("python3-ephem is missing: scripts/lib.sh installs it (apt-get install python3-ephem)")

EVENTS = ("dawn", "rise", "set", "dusk")
BOUNDS = {"dawn": 60.0, "rise": 60.0, "set": 60.0, "dusk": 60.0,
          "declination": 0.05, "equation": 0.1}
UNITS = {"dawn": "s", "rise": "s", "set": "s", "dusk": "s", "declination": "deg",
         "equation": "min"}
# Python's proleptic Gregorian ordinal (01.01.0001 is 1) to ephem's dates, which count days
# from noon UTC of 31.12.1899 (day number 2415020; 01.01.0001 is day number 1721426).
DUBLIN_DAY_OF_ORDINAL_0 = 1721425 - 2415020
# Altitude of the sun's centre: the upper limb with standard refraction, civil twilight.
HORIZONS = {"dawn": "-6", "rise": "-0:50", "set": "-0:50", "dusk": "-6"}


def regions(printer):
    out = subprocess.run([printer, "--regions"], check=True, capture_output=True, text=True)
    rows = []
    for line in out.stdout.splitlines():
        code, lat, lon = line.split()
        rows.append((code, float(lat), float(lon)))
    return rows


def days_of(first_year, last_year, count, rng):
    """count days spread over the years, one in each of count equal stretches."""
    start = datetime.date(first_year, 1, 1)
    span = (datetime.date(last_year + 1, 1, 1) - start).days
    return [start + datetime.timedelta(days=int((i + rng.random()) * span / count))
            for i in range(count)]


def run_printer(printer, pairs):
    lines = "".join("%s %s\n" % (day.strftime("%d.%m.%Y"), code) for day, code in pairs)
    out = subprocess.run([printer], input=lines, check=True, capture_output=True, text=True)
    return out.stdout.splitlines()


def ephem_facts(day, lat, lon, offset):
    """Declination (deg) at noon UT, equation of time (min), and the four events as seconds
    of the legal clock with the given offset."""
    # By the day number: ephem reads calendar dates before 15.10.1582 as Julian ones.
    noon = ephem.Date(day.toordinal() + DUBLIN_DAY_OF_ORDINAL_0)
    sun = ephem.Sun(noon)
    facts = {"declination": math.degrees(sun.g_dec)}
    greenwich = ephem.Observer()
    greenwich.lat, greenwich.lon, greenwich.pressure = 0.0, 0.0, 0
    greenwich.date = noon - 0.5
    transit = greenwich.next_transit(ephem.Sun())
    facts["equation"] = (noon - transit) * 1440.0
    place = ephem.Observer()
    place.lat, place.lon = math.radians(lat), math.radians(lon)
    place.elevation, place.pressure = 0, 0
    midnight = noon - 0.5 - offset / 24.0
    for event in EVENTS:
        place.date = midnight
        place.horizon = HORIZONS[event]
        find = place.next_rising if event in ("dawn", "rise") else place.next_setting
        try:
            facts[event] = (find(ephem.Sun(), use_center=True) - midnight) * 86400.0
        except (ephem.AlwaysUpError, ephem.NeverUpError):
            facts[event] = None
    return facts


def compare(printer, rows, days):
    """Largest absolute difference of every quantity, with the day and region."""
    pairs = [(day, code) for day in days for code, _, _ in rows]
    place = {code: (lat, lon) for code, lat, lon in rows}
    worst = {name: (0.0, None) for name in BOUNDS}
    missing = []
    for (day, code), line in zip(pairs, run_printer(printer, pairs)):
        fields = line.split()
        offset = int(fields[0])
        mine = {"declination": float(fields[1]), "equation": float(fields[2])}
        for event, text in zip(EVENTS, fields[3:]):
            mine[event] = None if text == "-" else float(text)
        theirs = ephem_facts(day, *place[code], offset)
        for name in BOUNDS:
            if (mine[name] is None) != (theirs[name] is None):
                missing.append((day, code, name))
                continue
            if mine[name] is None:
                continue
            difference = mine[name] - theirs[name]
            if abs(difference) > abs(worst[name][0]):
                worst[name] = (difference, "%s %s" % (day.strftime("%d.%m.%Y"), code))
    return worst, missing, len(pairs)


def report(title, worst):
    print(title)
    for name, (difference, where) in worst.items():
        print("  %-12s %+10.4f %-3s  (bound %g)  at %s"
              % (name, difference, UNITS[name], BOUNDS[name], where or "-"))


def kal_agrees(kal, printer, pairs):
    """kal zeit --json shows what the printer printed (clock times, declination)."""
    keys = ("civil_dawn", "sunrise", "sunset", "civil_dusk")
    ok = True
    for (day, code), line in zip(pairs, run_printer(printer, pairs)):
        fields = line.split()
        out = subprocess.run([kal, "zeit", day.strftime("%d.%m.%Y"), "--land", code, "--json"],
                             check=True, capture_output=True, text=True)
        shown = json.loads(out.stdout)
        for key, seconds in zip(keys, fields[3:]):
            s = int(seconds) % 86400
            expected = "%02d:%02d:%02d" % (s // 3600, s // 60 % 60, s % 60)
            if shown[key] != expected:
                print("kal zeit %s --land %s: %s %s, expected %s"
                      % (day.strftime("%d.%m.%Y"), code, key, shown[key], expected))
                ok = False
        if abs(shown["declination"] - float(fields[1])) > 5e-6:
            print("kal zeit %s --land %s: declination %s, expected %s"
                  % (day.strftime("%d.%m.%Y"), code, shown["declination"], fields[1]))
            ok = False
    return ok


def survey(printer, rows):
    rng = random.Random(1800)
    for year in (1, 500, 1000, 1500, 1700, 1800, 2200, 2300, 2500, 3000):
        worst, missing, _ = compare(printer, rows, days_of(year, year, 20, rng))
        report("%04d (20 days):" % year, worst)
        if missing:
            print("  no event on one side only: %d times" % len(missing))


def main():
    printer = sys.argv[1]
    rows = regions(printer)
    if sys.argv[2:3] == ["--survey"]:
        survey(printer, rows)
        return 0
    rng = random.Random(17)
    days = []
    for decade in range(1900, 2100, 10):
        days += days_of(decade, decade + 9, 40, rng)
    days += days_of(2100, 2100, 40, rng)
    worst, missing, count = compare(printer, rows, days)
    report("Sun times against PyEphem %s: %d days 1900-2100 at %d regions (%d cases)"
           % (ephem.__version__, len(days), len(rows), count), worst)
    failed = [name for name, (difference, _) in worst.items() if abs(difference) > BOUNDS[name]]
    for day, code, name in missing:
        print("%s %s: %s exists on one side only" % (day.strftime("%d.%m.%Y"), code, name))
    if len(sys.argv) > 2 and not kal_agrees(sys.argv[2], printer,
                                            [(days[i], rows[i % len(rows)][0])
                                             for i in range(0, len(days), 120)]):
        failed.append("kal zeit")
    if failed or missing:
        print("FAILED: " + ", ".join(failed + ["missing events"] * bool(missing)))
        return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
