"""Cost of a call from Python, with pytest-benchmark (Debian: python3-pytest-benchmark):
feiertage(2024, "D-BY") per call and tag() for every day of 2024, each beside the same
work done by python3-holidays (Debian), the peer, for the ratio. Not a test: no timing is
asserted.

    PYTHONPATH=build/release/python/site python3 -m pytest -q -p no:cacheprovider \\
        bench/python_speed.py
"""

import datetime

import holidays
import pytest

import kalender

DAYS = [datetime.date(2024, 1, 1) + datetime.timedelta(days=n) for n in range(366)]


@pytest.mark.benchmark(group="feiertage 2024 D-BY")
def test_feiertage_kalender(benchmark):
    days = benchmark(kalender.feiertage, 2024, "D-BY")
    assert any(day.name == "Fronleichnam" and day.legal for day in days)


@pytest.mark.benchmark(group="feiertage 2024 D-BY")
def test_feiertage_holidays(benchmark):
    # A new object, so that the peer computes the year instead of reading its cache.
    days = benchmark(lambda: holidays.DE(prov="BY", years=2024))
    assert datetime.date(2024, 5, 30) in days


def every_day_kalender():
    return [kalender.tag(day, "D-BY") for day in DAYS]


def every_day_holidays():
    # The peer's way to ask about days: a calendar filled for the year on first use, then
    # one lookup per day.
    bavaria = holidays.DE(prov="BY")
    return [bavaria.get(day) for day in DAYS]


@pytest.mark.benchmark(group="every day of 2024 D-BY")
def test_tag_every_day_kalender(benchmark):
    days = benchmark(every_day_kalender)
    assert sum(day.legal_holiday for day in days) == 14


@pytest.mark.benchmark(group="every day of 2024 D-BY")
def test_tag_every_day_holidays(benchmark):
    days = benchmark(every_day_holidays)
    assert sum(name is not None for name in days) == 13


# The per-day question over every day of 2000 to 2030, both sides filled beforehand, as
# people ask a holiday library: membership and .get.
EVERY_DAY = [datetime.date(2000, 1, 1) + datetime.timedelta(days=n)
             for n in range((datetime.date(2031, 1, 1) - datetime.date(2000, 1, 1)).days)]


def ask_every_day(calendar):
    return sum(day in calendar for day in EVERY_DAY), [calendar.get(day) for day in EVERY_DAY]


@pytest.mark.benchmark(group="in and get, every day of 2000-2030 D-BY")
def test_membership_kalender(benchmark):
    bavaria = kalender.Feiertage("D-BY", jahre=range(2000, 2031))
    found, _ = benchmark(ask_every_day, bavaria)
    assert found == len(bavaria)


@pytest.mark.benchmark(group="in and get, every day of 2000-2030 D-BY")
def test_membership_holidays(benchmark):
    bavaria = holidays.DE(prov="BY", years=range(2000, 2031))
    found, _ = benchmark(ask_every_day, bavaria)
    assert found == len(bavaria)
