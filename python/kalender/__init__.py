"""German and Austrian calendar facts from the core of kalender.

Holidays of every German and Austrian state with their history, deadlines after
§§ 187-193 BGB moved past each state's holidays, the legal time of any day since
1916, sun times, periods in every unit and the interest day-count methods with the
stepwise German rounding.

Dates go in and come out as datetime.date; regions are codes such as "D", "D-BY",
"A-W", "HR" or "DK", their German names ("Bayern") or ISO 3166-2 codes ("DE-BY",
"AT-9"); the default is "D-NI". Bad input raises ValueError with the German message
the command-line tool kal gives for the same input, a value of the wrong type
TypeError with a German message. Results are named tuples with English field names;
their texts are German. Weekdays are ISO numbers (1 Monday to 7 Sunday) beside their
German names.

    >>> import datetime, kalender
    >>> kalender.naechster_werktag(datetime.date(2024, 10, 31), "D-NI")
    datetime.date(2024, 11, 1)
    >>> bayern = kalender.Feiertage("DE-BY", jahre=range(2024, 2026))
    >>> bayern.get(datetime.date(2024, 10, 3))
    'Tag der Deutschen Einheit'
"""

import datetime as _datetime
import inspect as _inspect
import numbers as _numbers
import operator as _operator
import re as _re
from decimal import Decimal as _Decimal
from typing import (Dict, Iterable, Iterator, List, NamedTuple, Optional, Sequence, Tuple,
                    Union)

from . import _kalender

__version__ = _kalender.version()

__all__ = ["Feiertage", "regionen", "Region", "tag", "feiertage", "ist_werktag", "naechster_werktag", "arbeitstage", "werktag",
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
    weekday_name: str  # "Montag"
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
    weekday: Optional[int]  # of the end, 1 Monday to 7 Sunday
    weekday_name: Optional[str]  # of the end, "Donnerstag"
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


class Region(NamedTuple):
    """A region, as regionen() lists them."""
    code: str  # "D-BY", what every function takes as land
    name: str  # "Bayern"
    iso_code: Optional[str]  # "DE-BY"; None where ISO 3166 has none (Berlin's parts before 1990)
    holiday_rules: bool  # False for a country whose holidays are not kept


def _document_fields(*types: type) -> None:
    # help() shows a field's own doc instead of "Alias for field number N": the comment
    # beside the field in this file, else its type.
    for named in types:
        comments = dict(_re.findall(r"^    (\w+): [^#\n]*(?:# (.*))?$",
                                    _inspect.getsource(named), _re.M))
        for field, annotation in named.__annotations__.items():
            text = getattr(annotation, "__name__", None) or str(annotation).replace("typing.", "")
            getattr(named, field).__doc__ = f"{field} ({text})" + (
                f": {comments[field]}" if comments.get(field) else "")


_kalender._register_types(Day=Day, NamedDay=NamedDay, Deadline=Deadline, Deadlines=Deadlines,
                          LocalDeadline=LocalDeadline, LegalTime=LegalTime, SunTimes=SunTimes,
                          Period=Period, TimeYears=TimeYears, YearBreakdown=YearBreakdown,
                          Interest=Interest, WorkingDays=WorkingDays)


_document_fields(Day, NamedDay, WorkingDays, Deadline, LocalDeadline, Deadlines, LegalTime,
                 SunTimes, TimeYears, YearBreakdown, Period, Interest, Region)


def _type_error(what: str, expected: str, value: object) -> TypeError:
    return TypeError(f"Ungültiger Typ für {what}: erwartet wird {expected}, "
                     f"nicht {type(value).__name__} ({value!r}).")


def _year(value: object, what: str = "jahr") -> int:
    # A bool is no year, and a year is whole: Decimal("2024.7") is refused, not cut.
    if isinstance(value, bool):
        raise _type_error(what, "eine Jahreszahl (int)", value)
    try:
        return _operator.index(value)  # type: ignore[arg-type]
    except TypeError:
        pass
    if isinstance(value, (_Decimal, float)):
        try:
            if int(value) == value:
                return int(value)
        except (ArithmeticError, ValueError):  # infinities and NaN
            pass
    if isinstance(value, (_numbers.Number, _Decimal)):
        raise ValueError(f"Ungültiges Jahr „{value}“: erwartet wird eine ganze Jahreszahl "
                         "von 1 bis 3000.")
    raise _type_error(what, "eine Jahreszahl (int)", value)


def _land(value: object, what: str = "land") -> str:
    if not isinstance(value, str):
        raise _type_error(what, "ein Regionskürzel oder -name als str wie \"D-BY\"", value)
    return value


def _date(value: object, what: str = "datum") -> _datetime.date:
    if not isinstance(value, _datetime.date):
        raise _type_error(what, "ein datetime.date", value)
    return value


def _whole(value: object, what: str) -> int:
    if isinstance(value, bool):
        raise _type_error(what, "eine ganze Zahl (int)", value)
    try:
        return _operator.index(value)  # type: ignore[arg-type]
    except TypeError:
        raise _type_error(what, "eine ganze Zahl (int)", value) from None


def _number(value: object, what: str) -> str:
    # Decimal in exponent form ("1E+3") is the same amount as 1000.
    if isinstance(value, bool):
        raise _type_error(what, "eine Zahl (int, Decimal oder str)", value)
    if isinstance(value, _Decimal):
        return format(value, "f")
    if isinstance(value, int):
        return str(value)
    if isinstance(value, float):
        return format(_Decimal(repr(value)), "f")
    if isinstance(value, str):
        return value
    raise _type_error(what, "eine Zahl (int, Decimal oder str)", value)


def regionen() -> List[Region]:
    """Every known region, in the order kal regionen lists them."""
    return [Region(*row) for row in _kalender.regionen()]


class Feiertage:
    """The named days of a region over some years, asked as python-holidays is asked:
    ``date in feiertage`` (a legal holiday, or with alle=True any named day),
    ``feiertage.get(date)`` (its name), ``feiertage[date]`` (its NamedDay with the kind),
    iteration over the dates in order and ``len``.

    land: a code, a name or an ISO 3166-2 code; jahre: a year or the years (an int or
    an iterable of ints from 1 to 3000). A day legal in part of the region only
    (kind "legal_in_part") counts as legal; its legal_in says where.

    >>> import datetime, kalender
    >>> by = kalender.Feiertage("DE-BY", jahre=range(2000, 2031))
    >>> datetime.date(2024, 1, 6) in by, by[datetime.date(2024, 8, 15)].kind
    (True, 'legal_in_part')
    """

    def __init__(self, land: str = "D-NI", jahre: Union[int, Iterable[int]] = (),
                 alle: bool = False) -> None:
        _land(land)
        years = [jahre] if isinstance(jahre, int) and not isinstance(jahre, bool) else jahre
        if isinstance(years, (str, bytes)) or not isinstance(years, Iterable):
            raise _type_error("jahre", "ein Jahr oder mehrere Jahre (int)", jahre)
        self._days: Dict[_datetime.date, NamedDay] = {}
        self._names: Dict[_datetime.date, str] = {}
        self.land = land
        self.alle = alle
        self.jahre: Tuple[int, ...] = ()
        for year in years:
            self.add_year(_year(year, "jahre"))

    def add_year(self, jahr: int) -> None:
        """Adds the days of one more year."""
        year = _year(jahr)
        if year in self.jahre:
            return
        for day in _kalender.feiertage(year, self.land, not self.alle):
            self._days[day.date] = day
            self._names[day.date] = day.name
        self.jahre = tuple(sorted(self.jahre + (year,)))
        self._days = dict(sorted(self._days.items()))
        self._names = {day: self._days[day].name for day in self._days}

    def __contains__(self, datum: object) -> bool:
        # A datetime asks for its day; it is looked at only on a miss, to keep hits fast.
        return datum in self._names or (isinstance(datum, _datetime.datetime)
                                        and datum.date() in self._names)

    def get(self, datum: _datetime.date, default: Optional[str] = None) -> Optional[str]:
        """The name of the day (a datetime counts as its day), or default."""
        name = self._names.get(datum)
        if name is None and isinstance(datum, _datetime.datetime):
            name = self._names.get(datum.date())
        return default if name is None else name

    def __getitem__(self, datum: _datetime.date) -> NamedDay:
        return self._days[_date(datum)]

    def __iter__(self) -> Iterator[_datetime.date]:
        return iter(self._days)

    def __len__(self) -> int:
        return len(self._days)

    def items(self) -> Iterable[Tuple[_datetime.date, NamedDay]]:
        """The dates with their NamedDay, in order."""
        return self._days.items()

    def __repr__(self) -> str:
        return f"Feiertage({self.land!r}, jahre={list(self.jahre)!r}, alle={self.alle!r})"


def tag(datum: _datetime.date, land: str = "D-NI", julianisch: bool = False) -> Day:
    """The facts of a day: weekday, ISO week, day of the year, day number, Easter of
    the year, moon, the holiday names and whether the day is a legal holiday in the
    region. With julianisch=True the fields of datum are read as a Julian date."""
    return _kalender.tag(_date(datum), _land(land), julianisch)


def feiertage(jahr: int, land: str = "D-NI", nur_gesetzlich: bool = False) -> List[NamedDay]:
    """The named days (NamedDay) of a Gregorian year from 1 to 3000 in the region, in
    order; with nur_gesetzlich=True only the legal holidays: those of the whole region
    and those legal in part of it (kind "legal_in_part", legal_in says where)."""
    return list(_kalender.feiertage(_year(jahr), _land(land), nur_gesetzlich))


def ist_werktag(datum: _datetime.date, land: str = "D-NI", samstag: bool = False) -> bool:
    """True for Monday to Friday (with samstag=True also Saturday) that is no legal
    holiday in the region."""
    return bool(_kalender.ist_werktag(_date(datum), _land(land), samstag))


def naechster_werktag(datum: _datetime.date, land: str = "D-NI",
                      samstag: bool = False) -> Optional[_datetime.date]:
    """The first working day (see ist_werktag) on or after datum; None when none
    follows up to 31.12.3000."""
    return _kalender.naechster_werktag(_date(datum), _land(land), samstag)


def arbeitstage(von: _datetime.date, bis: _datetime.date, land: str = "D-NI",
                samstag: bool = False) -> WorkingDays:
    """The working days (see ist_werktag) from von to bis, both counted, in whichever
    order the dates are given; the legal holidays that fall on working weekdays and the
    days that are legal holidays in part of the region only."""
    return _kalender.arbeitstage(_date(von, "von"), _date(bis, "bis"), _land(land), samstag)


def werktag(datum: _datetime.date, n: int, land: str = "D-NI",
            samstag: bool = False) -> _datetime.date:
    """The n-th working day (see ist_werktag) after datum, or before it for a negative
    n; datum itself does not count. ValueError when it lies outside 01.01.0001 to
    31.12.3000 or n is 0."""
    return _kalender.werktag(_date(datum), _whole(n, "n"), _land(land), samstag)


def fristen(datum: _datetime.date, land: str = "D-NI") -> Deadlines:
    """The thirteen deadlines from an event day after §§ 187 I, 188, 189 and 193 BGB:
    each end before and after the move past weekends and the region's legal holidays,
    and the ends that fall on a holiday kept in part of the region only."""
    return _kalender.fristen(_date(datum), _land(land))


def gesetzliche_zeit(datum: _datetime.date, land: str = "D-NI") -> LegalTime:
    """The legal time of the day in the region: zone, offset from UTC and how the
    clocks were changed that day."""
    return _kalender.gesetzliche_zeit(_date(datum), _land(land))


def sonnenzeiten(datum: _datetime.date, land: str = "D-NI") -> SunTimes:
    """Civil dawn, sunrise, sunset and civil dusk at the capital of a German or
    Austrian region in the legal clock time of the day, with the equation of time and
    the sun's declination."""
    return _kalender.sonnenzeiten(_date(datum), _land(land))


def zeitraum(von: _datetime.date, bis: _datetime.date, erster: bool = False,
             letzter: bool = True) -> Period:
    """The period between two dates in every unit: days, weeks, time years, calendar
    years and Roman calendar years. erster and letzter say whether the earlier and the
    later day count, in whichever order the dates are given; as in kal zeitraum the
    earlier day does not count unless asked for."""
    return _kalender.zeitraum(_date(von, "von"), _date(bis, "bis"), erster, letzter)


def zinsen(kapital: Union[int, float, _Decimal, str], zinssatz: Union[int, float, _Decimal, str],
           von: _datetime.date, bis: _datetime.date, methode: int,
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
    return _kalender.zinsen(
        _number(kapital, "kapital"), _number(zinssatz, "zinssatz"), _date(von, "von"),
        _date(bis, "bis"), _whole(methode, "methode"), erster, letzter, rundung,
        _whole(zwischen, "zwischen"), _whole(ende, "ende"), waehrung,
        None if faellig is None else _date(faellig, "faellig"), _land(zahlungsland, "zahlungsland"),
        _whole(valuta, "valuta"))


def ics(jahre: Union[int, Sequence[int]], land: str = "D-NI", nur_gesetzlich: bool = False) -> str:
    """The named days of a year (an int) or of the years from the first to the last of
    a pair or a range (at most 200 years) in the region as an iCalendar text
    (RFC 5545), one all-day event per day; with nur_gesetzlich=True only the legal
    holidays."""
    if isinstance(jahre, (str, bytes)) or not isinstance(jahre, (int, Sequence)):
        raise _type_error("jahre", "ein Jahr (int), ein Paar oder ein range von Jahren", jahre)
    years = [_year(jahre, "jahre")] if isinstance(jahre, int) else [
        _year(year, "jahre") for year in jahre]
    if not years:
        raise ValueError("Es fehlt das Jahr.")
    return _kalender.ics(years[0], years[-1], _land(land), nur_gesetzlich)
