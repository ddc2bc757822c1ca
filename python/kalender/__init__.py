"""German and Austrian calendar facts from the core of kalender.

Holidays of every German and Austrian state with their history, deadlines after
§§ 187-193 BGB moved past each state's holidays, the legal time of any day since
1916, sun times, periods in every unit and the interest day-count methods with the
stepwise German rounding.

Dates go in and come out as datetime.date; regions are codes such as "D", "D-BY",
"A-W", "HR" or "DK" (default "D-NI"). Bad input raises ValueError with the German
message the command-line tool kal gives for the same input. Results are named tuples
with English field names; their texts are German.

    >>> import datetime, kalender
    >>> kalender.naechster_werktag(datetime.date(2024, 10, 31), "D-NI")
    datetime.date(2024, 11, 1)
"""

import datetime as _datetime
from decimal import Decimal as _Decimal
from typing import NamedTuple, Optional, Tuple

from . import _kalender

__all__ = ["tag", "feiertage", "ist_werktag", "naechster_werktag", "arbeitstage", "werktag",
           "fristen", "gesetzliche_zeit", "sonnenzeiten", "zeitraum", "zinsen", "ics", "Day",
           "NamedDay", "WorkingDays", "Deadline", "Deadlines", "LocalDeadline", "LegalTime",
           "SunTimes", "Period", "TimeYears", "YearBreakdown", "Interest"]


class Day(NamedTuple):
    """The facts of one day, as tag() gives them."""
    date: _datetime.date  # as given, in the calendar asked for
    jd: int  # Julian day number
    calendar: str  # "G" Gregorian, "J" Julian
    weekday: int  # 1 Monday to 7 Sunday
    weekday_name: str
    day_of_year: int
    days_in_year: int
    week: int  # ISO week
    week_year: int  # the year the ISO week belongs to
    leap_year: bool
    moon_cycle_year: int  # 1 to 19
    moon_age: int  # whole days
    moon_text: str  # "zunehmender Mond, 5 d alt"
    easter: Optional[_datetime.date]  # Easter Sunday of the year; None where unknown
    other_calendar_date: Optional[str]  # "DD.MM.YYYY" in the other calendar
    holiday_text: str  # the day's names joined with ", "; "" for none
    holiday_names: Tuple[str, ...]
    legal_holiday: bool  # a legal holiday in the whole region


class NamedDay(NamedTuple):
    """A named day of a year, as feiertage() lists them."""
    date: _datetime.date
    weekday: int  # 1 Monday to 7 Sunday
    name: str  # the names joined with ", "
    names: Tuple[str, ...]
    legal: bool  # a legal holiday in the whole region
    legal_in: Optional[str]  # where it is a legal holiday in part of the region only
    kind: str  # "legal", "legal_in_part", "state_day", "bank_day" or "named"


class WorkingDays(NamedTuple):
    """The working days of a period, as arbeitstage() counts them."""
    working_days: int
    holidays: Tuple[NamedDay, ...]  # the legal holidays on the working weekdays
    local_holidays: Tuple[NamedDay, ...]  # legal in part of the region only: fewer there


class Deadline(NamedTuple):
    """One period of fristen(): its end before and after the move past holidays."""
    period: str  # "1 Monat"
    end: Optional[_datetime.date]  # moved to the next working day (§ 193 BGB)
    weekday: Optional[str]  # two letters of the end's weekday, "Do"
    end_before_move: Optional[_datetime.date]


class LocalDeadline(NamedTuple):
    """An end on a holiday kept in part of the region only: there it ends later."""
    day: _datetime.date
    name: str  # of the local holiday
    where: str
    end_there: _datetime.date
    text: str


class Deadlines(NamedTuple):
    """The deadlines from an event day, as fristen() gives them."""
    event_day: _datetime.date
    region: str
    deadlines: Tuple[Deadline, ...]
    local_holidays: Tuple[LocalDeadline, ...]


class LegalTime(NamedTuple):
    """The legal time of a day in a region."""
    zone: str  # "MEZ", "MESZ", "MEHSZ"; before zone time "MOZ" or "WOZ"
    utc_offset: _datetime.timedelta
    switch_text: Optional[str]  # how the clocks were changed that day, if they were
    switch_lines: Tuple[str, ...]


class SunTimes(NamedTuple):
    """Sun times at the capital of a region, in the legal clock time of the day."""
    capital: str
    latitude: float  # degrees north
    longitude: float  # degrees east
    civil_dawn: Optional[_datetime.time]  # None where the sun does not reach the altitude
    sunrise: Optional[_datetime.time]
    sunset: Optional[_datetime.time]
    civil_dusk: Optional[_datetime.time]
    zone: str  # the zone of the clock times
    equation_of_time: float  # minutes
    declination: float  # degrees


class TimeYears(NamedTuple):
    """Whole years, months and days from anniversary to anniversary."""
    years: int
    months: int
    days: int
    days_after_anniversary: int


class YearBreakdown(NamedTuple):
    """A period split into (calendar or Roman) years, months and days."""
    years: int
    days_first_year: int
    days_last_year: int
    days_outside: int
    months_first: int
    days_first_month: int
    months_last: int
    days_last_month: int
    months: int
    days: int
    leap_first: int
    leap_last: int


class Period(NamedTuple):
    """The period between two days in every unit, as zeitraum() gives it."""
    days: int
    weeks: int
    weeks_rest_days: int
    time_years: TimeYears
    calendar_years: YearBreakdown
    roman_years: YearBreakdown  # years from 1 March to the end of February


class Interest(NamedTuple):
    """An interest run, as zinsen() gives it; amounts are decimal.Decimal."""
    interest_years: int
    days: int
    days_normal: Optional[int]  # actual/actual only
    days_leap: Optional[int]  # actual/actual only
    label: str
    label_leap: Optional[str]
    interest_per_year: _Decimal
    years_part: _Decimal
    interest_per_day: _Decimal
    days_part: _Decimal
    interest_per_leap_day: Optional[_Decimal]
    leap_days_part: Optional[_Decimal]
    interest_sum: _Decimal
    total: _Decimal
    method_caption: str
    start: _datetime.date
    end: _datetime.date
    dates_swapped: bool
    due_date: _datetime.date
    value_date: Optional[_datetime.date]
    report: Tuple[str, ...]  # the report of the calculation, line by line
    period_line: str
    period_text: Tuple[str, ...]


_kalender._register_types(Day=Day, NamedDay=NamedDay, Deadline=Deadline, Deadlines=Deadlines,
                          LocalDeadline=LocalDeadline, LegalTime=LegalTime, SunTimes=SunTimes,
                          Period=Period, TimeYears=TimeYears, YearBreakdown=YearBreakdown,
                          Interest=Interest, WorkingDays=WorkingDays)


def tag(datum: _datetime.date, land: str = "D-NI", julianisch: bool = False) -> Day:
    """The facts of a day: weekday, ISO week, day of the year, day number, Easter of
    the year, moon, the holiday names and whether the day is a legal holiday in the
    region. With julianisch=True the fields of datum are read as a Julian date."""
    return _kalender.tag(datum, land, julianisch)


def feiertage(jahr: int, land: str = "D-NI", nur_gesetzlich: bool = False) -> list:
    """The named days (NamedDay) of a Gregorian year from 1 to 3000 in the region, in
    order; with nur_gesetzlich=True only the legal holidays of the whole region."""
    return _kalender.feiertage(jahr, land, nur_gesetzlich)


def ist_werktag(datum: _datetime.date, land: str = "D-NI", samstag: bool = False) -> bool:
    """True for Monday to Friday (with samstag=True also Saturday) that is no legal
    holiday in the region."""
    return _kalender.ist_werktag(datum, land, samstag)


def naechster_werktag(datum: _datetime.date, land: str = "D-NI",
                      samstag: bool = False) -> Optional[_datetime.date]:
    """The first working day (see ist_werktag) on or after datum; None when none
    follows up to 31.12.3000."""
    return _kalender.naechster_werktag(datum, land, samstag)


def arbeitstage(von: _datetime.date, bis: _datetime.date, land: str = "D-NI",
                samstag: bool = False) -> WorkingDays:
    """The working days (see ist_werktag) from von to bis, both counted, in whichever
    order the dates are given; the legal holidays that fall on working weekdays and the
    days that are legal holidays in part of the region only."""
    return _kalender.arbeitstage(von, bis, land, samstag)


def werktag(datum: _datetime.date, n: int, land: str = "D-NI",
            samstag: bool = False) -> _datetime.date:
    """The n-th working day (see ist_werktag) after datum, or before it for a negative
    n; datum itself does not count. ValueError when it lies outside 01.01.0001 to
    31.12.3000 or n is 0."""
    return _kalender.werktag(datum, n, land, samstag)


def fristen(datum: _datetime.date, land: str = "D-NI") -> Deadlines:
    """The thirteen deadlines from an event day after §§ 187 I, 188, 189 and 193 BGB:
    each end before and after the move past weekends and the region's legal holidays,
    and the ends that fall on a holiday kept in part of the region only."""
    return _kalender.fristen(datum, land)


def gesetzliche_zeit(datum: _datetime.date, land: str = "D-NI") -> LegalTime:
    """The legal time of the day in the region: zone, offset from UTC and how the
    clocks were changed that day."""
    return _kalender.gesetzliche_zeit(datum, land)


def sonnenzeiten(datum: _datetime.date, land: str = "D-NI") -> SunTimes:
    """Civil dawn, sunrise, sunset and civil dusk at the capital of a German or
    Austrian region in the legal clock time of the day, with the equation of time and
    the sun's declination."""
    return _kalender.sonnenzeiten(datum, land)


def zeitraum(von: _datetime.date, bis: _datetime.date, erster: bool = True,
             letzter: bool = True) -> Period:
    """The period between two dates in every unit: days, weeks, time years, calendar
    years and Roman calendar years. erster and letzter say whether the earlier and the
    later day count, in whichever order the dates are given."""
    return _kalender.zeitraum(von, bis, erster, letzter)


def zinsen(kapital, zinssatz, von: _datetime.date, bis: _datetime.date, methode: int,
           erster: bool = False, letzter: bool = True, rundung: str = "kaufm",
           zwischen: int = 5, ende: int = 2, waehrung: str = "EUR",
           faellig: Optional[_datetime.date] = None, zahlungsland: str = "Niedersachsen",
           valuta: int = 0) -> Interest:
    """Simple interest on kapital at zinssatz percent a year from von to bis.

    kapital and zinssatz: int, Decimal or a text with "," or "." as the decimal
    separator. methode: the day-count method, 0 and 1 (30/360), 3 and 4
    (actual/actual), 5 and 6 (actual/360), 7 and 8 (actual/365), 9 to 11 (30/360 with
    the 31st); 1, 4, 6, 8 and 10 count in Roman calendar years (from 1 March), 11 in
    time years. erster/letzter: whether the first and the last day bear interest.
    rundung "kaufm" or "mathe"; zwischen and ende: decimals of the intermediate and the
    final results (0 to 8). waehrung: the capital's currency (DEM and the other former
    euro currencies add the amounts in EUR). faellig: the due date (default: the later
    date); zahlungsland: where it is due, code or name; valuta: 0 working day without
    Saturday, 1 working day, 2 any day. Every step is rounded before the next uses it.
    """
    return _kalender.zinsen(kapital, zinssatz, von, bis, methode, erster, letzter, rundung,
                            zwischen, ende, waehrung, faellig, zahlungsland, valuta)


def ics(jahre, land: str = "D-NI", nur_gesetzlich: bool = False) -> str:
    """The named days of a year (an int) or of the years from the first to the last of
    a pair or a range (at most 200 years) in the region as an iCalendar text
    (RFC 5545), one all-day event per day; with nur_gesetzlich=True only the legal
    holidays."""
    return _kalender.ics(jahre, land, nur_gesetzlich)
