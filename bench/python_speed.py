#!/usr/bin/python3
"""Cost of a call from Python: feiertage(2024, "D-BY") per call and tag() for every day
of 2024, and the same work done by python3-holidays (Debian) for the ratio. Figures are
the best of several timeit repeats (the least disturbed run).

    PYTHONPATH=build/release/python/site bench/python_speed.py
"""

import datetime
import timeit

import holidays

import kalender

REPEATS = 7
DAYS = [datetime.date(2024, 1, 1) + datetime.timedelta(days=n) for n in range(366)]


def best(statement, number):
    return min(timeit.repeat(statement, number=number, repeat=REPEATS)) / number


def every_day_kalender():
    for day in DAYS:
        kalender.tag(day, "D-BY")


def every_day_holidays():
    # The peer's way to ask about a day: a holiday calendar filled for the year on first
    # use, then one lookup per day.
    bavaria = holidays.DE(prov="BY")
    for day in DAYS:
        bavaria.get(day)


figures = {
    "feiertage(2024, \"D-BY\")": (best(lambda: kalender.feiertage(2024, "D-BY"), 2000),
                                  best(lambda: holidays.DE(prov="BY", years=2024), 200)),
    "tag() every day of 2024": (best(every_day_kalender, 20), best(every_day_holidays, 20)),
}
print(f"{'work':28} {'kalender':>12} {'holidays ' + holidays.__version__:>16} {'ratio':>7}")
for work, (ours, peer) in figures.items():
    print(f"{work:28} {ours * 1e6:9.1f} µs {peer * 1e6:13.1f} µs {peer / ours:6.1f}x")
