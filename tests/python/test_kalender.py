"""The Python package kalender against kal --json for the same inputs, so that the two
cannot drift apart; its refusals against kal's messages; its iCalendar text through an
independent reader. KAL names the tool; the package is imported from PYTHONPATH."""

import datetime
import decimal
import json
import os
import subprocess

import icalendar
import pytest

import kalender

KAL = os.environ["KAL"]
D = datetime.date


def kal(*args):
    done = subprocess.run([KAL, *args], capture_output=True, text=True, check=False)
    assert done.returncode == 0, done.stderr
    return done.stdout


def kal_bytes(*args):
    done = subprocess.run([KAL, *args], capture_output=True, check=False)
    assert done.returncode == 0, done.stderr
    return done.stdout.decode("utf-8")


def kal_json(*args):
    return json.loads(kal(*args, "--json"))


def kal_error(*args):
    done = subprocess.run([KAL, *args], capture_output=True, text=True, check=False)
    assert done.returncode == 2, done.stdout
    assert done.stderr.startswith("kal: ")
    return done.stderr[len("kal: "):].rstrip("\n")


def german(day):
    return None if day is None else day.strftime("%d.%m.") + f"{day.year:04d}"


def iso(day):
    return f"{day.year:04d}-{day.month:02d}-{day.day:02d}"


def date_of(text):
    return None if text is None else D(int(text[6:]), int(text[3:5]), int(text[:2]))


DAYS = [
    (D(2024, 3, 31), "D-BY", False),  # Easter Sunday
    (D(2024, 8, 15), "D-BY", False),  # a holiday of part of the state only
    (D(1990, 10, 3), "D-BE", False),
    (D(1953, 6, 17), "D", False),
    (D(1989, 10, 7), "D-SN", False),  # GDR
    (D(2000, 2, 29), "HR", False),
    (D(2024, 12, 24), "CH", False),  # a region without holiday rules
    (D(2026, 11, 18), "D-SN", False),  # Buß- und Bettag
    (D(1, 1, 1), "D", False),
    (D(3000, 12, 31), "A-W", False),
    (D(1582, 10, 4), "D", True),
    (D(1700, 2, 28), "D-NI", True),
    (D(2024, 1, 1), "DK", True),
]


@pytest.mark.parametrize("day,land,julian", DAYS)
def test_tag_equals_kal(day, land, julian):
    args = ["tag", german(day), "--land", land] + (["--julianisch"] if julian else [])
    expected = kal_json(*args)
    got = kalender.tag(day, land, julianisch=julian)
    assert got.date == day
    assert german(got.date) == expected["date"]
    assert got.easter == date_of(expected["easter"])
    assert got.legal_holiday == (expected["holiday_flag"] == 1)
    assert list(got.holiday_names) == expected["holiday_names"]
    for field in ("jd", "calendar", "weekday", "weekday_name", "day_of_year", "days_in_year",
                  "week", "week_year", "leap_year", "moon_cycle_year", "moon_age", "moon_text",
                  "other_calendar_date", "holiday_text"):
        assert getattr(got, field) == expected[field], field


YEARS = [(2024, "D-BY"), (2024, "D-NI"), (1990, "D-BE"), (1950, "D-SN"), (1940, "D"),
         (2026, "A-W"), (2018, "A-K"), (2024, "HR"), (2024, "DK"), (1583, "D"), (2024, "CH")]


@pytest.mark.parametrize("year,land", YEARS)
def test_feiertage_equal_kal(year, land):
    expected = kal_json("feiertage", str(year), "--land", land)["days"]
    got = kalender.feiertage(year, land)
    assert [(german(d.date), d.weekday, d.name, list(d.names), d.legal, d.legal_in, d.kind)
            for d in got] == [(e["date"], e["weekday"], e["names"], e["name_list"], e["legal"],
                               e["legal_in"], e["kind"]) for e in expected]
    assert kalender.feiertage(year, land, nur_gesetzlich=True) == [
        d for d in got if d.kind in ("legal", "legal_in_part")]
    assert all(d.weekday_name == kalender.tag(d.date).weekday_name for d in got[:3])


def test_kinds_of_named_days():
    kinds = {german(d.date): d.kind for d in kalender.feiertage(2027, "A-W") if d.kind != "named"}
    assert list(kinds.values()).count("legal") == 13
    assert kinds["15.11.2027"] == "state_day"
    assert kinds["24.12.2027"] == "bank_day"
    assert "26.03.2027" not in kinds
    good_friday = [d for d in kalender.feiertage(2018, "A-W") if d.name == "Karfreitag"]
    assert [(d.kind, d.legal) for d in good_friday] == [("legal_in_part", False)]


WORKING_DAYS = [
    (D(2024, 10, 31), "D-NI", False),  # Reformationstag there
    (D(2024, 10, 31), "D-BY", False),
    (D(2024, 12, 24), "D", False),
    (D(2024, 12, 28), "D", True),  # a Saturday counts with samstag
    (D(2024, 12, 28), "D", False),
    (D(2024, 8, 15), "D-SL", False),
    (D(3000, 12, 30), "D", False),  # the last days of the range
    (D(1989, 10, 7), "D-SN", False),
    # Austria: a state day, the banks' day and Good Friday are working days.
    (D(2027, 11, 15), "A-W", False),
    (D(2027, 12, 24), "A-W", False),
    (D(2027, 3, 26), "A-W", False),
    (D(2027, 10, 26), "A-W", False),
]


@pytest.mark.parametrize("day,land,saturday", WORKING_DAYS)
def test_werktag_equals_kal(day, land, saturday):
    args = ["werktag", german(day), "--land", land] + (["--samstag"] if saturday else [])
    expected = date_of(kal_json(*args)["next_working_day"])
    assert kalender.naechster_werktag(day, land, samstag=saturday) == expected
    assert kalender.ist_werktag(day, land, samstag=saturday) == (expected == day)


def named_day_rows(days):
    return [(german(d.date), d.weekday, d.name, list(d.names), d.legal, d.legal_in) for d in days]


def kal_named_day_rows(days):
    return [(e["date"], e["weekday"], e["names"], e["name_list"], e["legal"], e["legal_in"])
            for e in days]


@pytest.mark.parametrize("start,end,land,saturday", [
    (D(2024, 1, 1), D(2024, 12, 31), "D-NI", False),
    (D(2024, 8, 31), D(2024, 8, 1), "D-BY", False),  # reversed; two days of part of the state
    (D(1989, 1, 1), D(1990, 12, 31), "D-SN", True),
    (D(2027, 1, 1), D(2027, 12, 31), "A-W", False),
    (D(2024, 1, 1), D(2024, 12, 31), "CH", False)])
def test_arbeitstage_equal_kal(start, end, land, saturday):
    args = ["arbeitstage", german(start), german(end), "--land", land]
    expected = kal_json(*args + (["--samstag"] if saturday else []))
    got = kalender.arbeitstage(start, end, land, samstag=saturday)
    assert got.working_days == expected["working_days"]
    assert named_day_rows(got.holidays) == kal_named_day_rows(expected["holidays"])
    assert named_day_rows(got.local_holidays) == kal_named_day_rows(expected["local_holidays"])


@pytest.mark.parametrize("day,n,land,saturday", [
    (D(2027, 1, 5), 10, "A-W", False), (D(2027, 1, 7), -5, "D-BY", False),
    (D(2024, 8, 7), 6, "D-BY", False), (D(2023, 12, 22), 2, "D-NI", True),
    (D(1, 1, 3), -2, "D", False), (D(2000, 1, 1), 250000, "D-HE", False)])
def test_werktag_plus_minus_equal_kal(day, n, land, saturday):
    args = ["werktag", german(day), "--plus" if n > 0 else "--minus", str(abs(n)), "--land", land]
    expected = kal_json(*args + (["--samstag"] if saturday else []))
    assert kalender.werktag(day, n, land, samstag=saturday) == date_of(expected["date"])


@pytest.mark.parametrize("day,land", [(D(2024, 7, 15), "D-BY"), (D(2024, 1, 31), "D-NI"),
                                      (D(2023, 12, 29), "D-BE"), (D(2024, 2, 29), "A-W"),
                                      (D(2999, 6, 30), "D")])
def test_fristen_equal_kal(day, land):
    expected = kal_json("frist", german(day), "--land", land)
    got = kalender.fristen(day, land)
    assert got.event_day == date_of(expected["event_day"])
    assert got.region == expected["region"]
    assert [(r.period, german(r.end), r.weekday_name and r.weekday_name[:2],
             german(r.end_before_move)) for r in got.deadlines] == [
        (e["period"], e["end"], e["weekday"], e["end_before_193"]) for e in expected["deadlines"]]
    assert all(r.weekday == (r.end and r.end.isoweekday()) for r in got.deadlines)
    assert [(german(n.day), n.name, n.where, german(n.end_there), n.text)
            for n in got.local_holidays] == [(e["day"], e["name"], e["where"], e["end_there"],
                                              e["text"]) for e in expected["local_holidays"]]


TIMES = [
    (D(2024, 3, 31), "D-NI"), (D(2024, 10, 27), "A-W"), (D(1916, 4, 30), "D-BE"),
    (D(1945, 5, 24), "D-BE"), (D(1947, 5, 11), "D-BE"), (D(1850, 1, 1), "D-BY"),
    (D(1400, 6, 21), "D-HH"), (D(2024, 6, 21), "D-SH"),
]


def clock(value):
    return None if value is None else value.strftime("%H:%M:%S")


@pytest.mark.parametrize("day,land", TIMES)
def test_zeit_equals_kal(day, land):
    expected = kal_json("zeit", german(day), "--land", land)
    legal = kalender.gesetzliche_zeit(day, land)
    assert legal.zone == expected["zone"]
    assert legal.utc_offset == datetime.timedelta(hours=expected["legal_time"])
    assert legal.switch_text == expected["switch_text"]
    assert list(legal.switch_lines) == expected["switch_lines"]
    sun = kalender.sonnenzeiten(day, land)
    assert sun.capital == expected["capital"]
    for field in ("civil_dawn", "sunrise", "sunset", "civil_dusk"):
        assert clock(getattr(sun, field)) == expected[field], field
    for field in ("latitude", "longitude", "equation_of_time", "declination"):
        assert getattr(sun, field) == pytest.approx(expected[field], rel=1e-12, abs=1e-12)


def test_gesetzliche_zeit_takes_any_known_region():
    # Croatia has no capital for sun times but keeps the rule since 1980.
    assert kalender.gesetzliche_zeit(D(2024, 7, 1), "HR").zone == "MESZ"


PERIODS = [
    (D(2020, 2, 10), D(2024, 3, 31), True, True),
    (D(2020, 2, 10), D(2024, 3, 31), False, True),
    (D(2024, 3, 31), D(2020, 2, 10), False, True),  # reversed order
    (D(2023, 2, 28), D(2024, 2, 29), True, False),
    (D(2024, 5, 1), D(2024, 5, 1), True, True),
    (D(1, 1, 1), D(3000, 12, 31), False, False),
]


def inclusive(flag):
    return "inkl" if flag else "exkl"


@pytest.mark.parametrize("start,end,first,last", PERIODS)
def test_zeitraum_equals_kal(start, end, first, last):
    expected = kal_json("zeitraum", german(start), german(end), "--erster", inclusive(first),
                        "--letzter", inclusive(last))
    got = kalender.zeitraum(start, end, erster=first, letzter=last)
    assert (got.days, got.weeks, got.weeks_rest_days) == (expected["days"], expected["weeks"],
                                                         expected["weeks_rest_days"])
    assert got.time_years._asdict() == expected["time_years"]
    assert got.calendar_years._asdict() == expected["calendar_years"]
    assert got.roman_years._asdict() == expected["roman_years"]


INTEREST = [
    dict(kapital=1000, zinssatz="5,5", von=D(2024, 1, 1), bis=D(2024, 12, 31), methode=3),
    dict(kapital=decimal.Decimal("12345.67"), zinssatz=3, von=D(2023, 6, 15),
         bis=D(2026, 2, 28), methode=4, erster=True),
    dict(kapital="2500", zinssatz="4.25", von=D(2024, 1, 31), bis=D(2024, 3, 31), methode=0,
         rundung="mathe", zwischen=3, ende=1),
    dict(kapital=5000, zinssatz=6, von=D(1998, 3, 1), bis=D(2001, 8, 31), methode=8,
         waehrung="DEM"),
    dict(kapital=800, zinssatz=2, von=D(2024, 12, 20), bis=D(2024, 1, 5), methode=11,
         faellig=D(2024, 12, 21), zahlungsland="D-BY", valuta=0),
    dict(kapital=100, zinssatz=10, von=D(2024, 2, 1), bis=D(2024, 8, 14), methode=10,
         zahlungsland="Bayern", valuta=1, letzter=False),
]


def interest_args(case):
    args = ["zinsen", "--kapital", str(case["kapital"]), "--zins", str(case["zinssatz"]),
            "--von", german(case["von"]), "--bis", german(case["bis"]),
            "--methode", str(case["methode"]),
            "--erster", inclusive(case.get("erster", False)),
            "--letzter", inclusive(case.get("letzter", True))]
    for key, option in (("rundung", "--rundung"), ("zwischen", "--zwischen"), ("ende", "--ende"),
                        ("waehrung", "--waehrung"), ("zahlungsland", "--zahlungsland"),
                        ("valuta", "--valuta")):
        if key in case:
            args += [option, str(case[key])]
    if "faellig" in case:
        args += ["--faellig", german(case["faellig"])]
    return args


def amount(value):
    return None if value is None else decimal.Decimal(repr(value))


@pytest.mark.parametrize("case", INTEREST)
def test_zinsen_equal_kal(case):
    expected = kal_json(*interest_args(case))
    got = kalender.zinsen(**case)
    assert got.interest_years == expected["interest_years"]
    for field in ("days", "days_normal", "days_leap", "label", "label_leap", "method_caption",
                  "dates_swapped", "period_line"):
        assert getattr(got, field) == expected[field], field
    for field in ("interest_per_year", "years_part", "interest_per_day", "days_part",
                  "interest_per_leap_day", "leap_days_part", "interest_sum", "total"):
        assert getattr(got, field) == amount(expected[field + "_value"]), field
    assert got.start == date_of(expected["start"])
    assert got.end == date_of(expected["end"])
    assert got.due_date == date_of(expected["due_date"])
    assert got.value_date == date_of(expected["value_date"])
    assert list(got.report) == expected["report"]
    assert list(got.period_text) == expected["period_text"]


ERRORS = [
    (lambda: kalender.tag(D(3001, 1, 1)), ["tag", "01.01.3001"]),
    (lambda: kalender.tag(D(9999, 12, 31)), ["tag", "31.12.9999"]),
    (lambda: kalender.tag(D(2024, 1, 1), "XX"), ["tag", "01.01.2024", "--land", "XX"]),
    (lambda: kalender.tag(D(1, 1, 1), julianisch=True), ["tag", "01.01.0001", "--julianisch"]),
    (lambda: kalender.feiertage(0, "D-BY"), ["feiertage", "0", "--land", "D-BY"]),
    (lambda: kalender.feiertage(3001), ["feiertage", "3001"]),
    (lambda: kalender.naechster_werktag(D(2024, 1, 1), "D-XY"),
     ["werktag", "01.01.2024", "--land", "D-XY"]),
    (lambda: kalender.fristen(D(3001, 1, 1)), ["frist", "01.01.3001"]),
    (lambda: kalender.werktag(D(3000, 12, 29), 3, "A"),
     ["werktag", "29.12.3000", "--plus", "3", "--land", "A"]),
    (lambda: kalender.werktag(D(1, 1, 3), -3), ["werktag", "03.01.0001", "--minus", "3"]),
    (lambda: kalender.arbeitstage(D(2024, 1, 1), D(2024, 2, 1), "D-XY"),
     ["arbeitstage", "01.01.2024", "01.02.2024", "--land", "D-XY"]),
    (lambda: kalender.sonnenzeiten(D(2024, 6, 1), "HR"), ["zeit", "01.06.2024", "--land", "HR"]),
    (lambda: kalender.zeitraum(D(2024, 1, 1), D(4000, 1, 1)),
     ["zeitraum", "01.01.2024", "01.01.4000"]),
    (lambda: kalender.zinsen(1000, 5, D(2024, 1, 1), D(2024, 12, 31), 2),
     interest_args(dict(kapital=1000, zinssatz=5, von=D(2024, 1, 1), bis=D(2024, 12, 31),
                        methode=2))),
    (lambda: kalender.zinsen(1000, 5, D(2024, 1, 1), D(2024, 12, 31), 3, rundung="xy"),
     interest_args(dict(kapital=1000, zinssatz=5, von=D(2024, 1, 1), bis=D(2024, 12, 31),
                        methode=3, rundung="xy"))),
    (lambda: kalender.zinsen(1000, 5, D(2024, 1, 1), D(2024, 12, 31), 3, zahlungsland="HR"),
     interest_args(dict(kapital=1000, zinssatz=5, von=D(2024, 1, 1), bis=D(2024, 12, 31),
                        methode=3, zahlungsland="HR"))),
    (lambda: kalender.zinsen(2147483646, 2147483646, D(2024, 1, 1), D(2024, 12, 31), 3),
     interest_args(dict(kapital=2147483646, zinssatz=2147483646, von=D(2024, 1, 1),
                        bis=D(2024, 12, 31), methode=3))),
    (lambda: kalender.ics((2000, 2300)), ["feiertage", "2000-2300", "--ics"]),
    (lambda: kalender.ics((2024, 2020)), ["feiertage", "2024-2020", "--ics"]),
]


@pytest.mark.parametrize("call,args", ERRORS)
def test_errors_carry_kals_message(call, args):
    with pytest.raises(ValueError) as raised:
        call()
    assert str(raised.value) == kal_error(*args)


# Where kal names an option, the package names its parameter.
@pytest.mark.parametrize("wrong,option,parameter", [
    (dict(kapital="abc"), "--kapital", "kapital"), (dict(zinssatz="-5"), "--zins", "zinssatz"),
    (dict(kapital="1,000.5"), "--kapital", "kapital"),
    (dict(waehrung="XYZ"), "--waehrung", "waehrung")])
def test_zinsen_refuses_as_kal_does(wrong, option, parameter):
    case = dict(kapital=1000, zinssatz=5, von=D(2024, 1, 1), bis=D(2024, 12, 31), methode=3)
    case.update(wrong)
    with pytest.raises(ValueError) as raised:
        kalender.zinsen(**case)
    assert str(raised.value) == kal_error(*interest_args(case)).replace(option, parameter)


@pytest.mark.parametrize("value", ["2024-01-01", 20240101, None])
def test_dates_must_be_dates(value):
    with pytest.raises(TypeError):
        kalender.tag(value)


def test_datetime_counts_as_its_day():
    assert kalender.tag(datetime.datetime(2024, 3, 31, 23, 59)) == kalender.tag(D(2024, 3, 31))


def without_stamps(text):
    return [line for line in text.split("\r\n") if not line.startswith("DTSTAMP:")]


@pytest.mark.parametrize("years,land,legal_only,kal_years", [
    (2024, "D-BY", False, "2024"), ((2020, 2022), "D-NI", True, "2020-2022"),
    (range(1989, 1992), "D-SN", False, "1989-1991"), (2026, "A-W", False, "2026")])
def test_ics_round_trip(years, land, legal_only, kal_years):
    text = kalender.ics(years, land, nur_gesetzlich=legal_only)
    args = ["feiertage", kal_years, "--land", land, "--ics"]
    assert without_stamps(text) == without_stamps(kal_bytes(*args + (["--nur-gesetzlich"]
                                                               if legal_only else [])))
    calendar = icalendar.Calendar.from_ical(text)
    events = sorted((e.decoded("DTSTART"), str(e["SUMMARY"])) for e in calendar.walk("VEVENT"))
    first, last = int(kal_years[:4]), int(kal_years[-4:])
    expected = sorted((d.date, d.name) for year in range(first, last + 1)
                      for d in kalender.feiertage(year, land, nur_gesetzlich=legal_only))
    assert events == expected


def test_feiertage_object_answers_as_python_holidays_is_asked():
    bavaria = kalender.Feiertage("DE-BY", jahre=range(2023, 2026))
    expected = {d.date: d for year in (2023, 2024, 2025)
                for d in kalender.feiertage(year, "D-BY", nur_gesetzlich=True)}
    assert len(bavaria) == len(expected)
    assert list(bavaria) == sorted(expected)
    assert D(2024, 1, 6) in bavaria and D(2024, 1, 5) not in bavaria
    assert D(2026, 1, 1) not in bavaria  # a year not asked for
    assert bavaria.get(D(2024, 10, 3)) == "Tag der Deutschen Einheit"
    assert bavaria.get(D(2024, 10, 4), "-") == "-"
    noon = datetime.datetime(2024, 10, 3, 12)
    assert noon in bavaria and bavaria.get(noon) == "Tag der Deutschen Einheit"
    assumption = bavaria[D(2024, 8, 15)]
    assert (assumption.kind, assumption.legal_in) == ("legal_in_part",
                                                      expected[D(2024, 8, 15)].legal_in)
    every = kalender.Feiertage("D-BY", jahre=2024, alle=True)
    assert every.get(D(2024, 12, 24)) == "Heiligabend"
    assert len(every) == len(kalender.feiertage(2024, "D-BY"))
    with pytest.raises(KeyError):
        bavaria[D(2024, 1, 5)]


@pytest.mark.parametrize("typed,code", [("DE-BY", "D-BY"), ("de-nw", "D-NW"), ("AT-9", "A-W"),
                                        ("AT-3", "A-NÖ"), ("DE", "D"), ("Bayern", "D-BY")])
def test_iso_codes_and_names_are_regions(typed, code):
    assert kalender.feiertage(2024, typed) == kalender.feiertage(2024, code)
    assert kal_json("feiertage", "2024", "--land", typed)["region"] == code


def test_regionen_lists_what_kal_lists():
    regions = kalender.regionen()
    assert [(r.code, r.name) for r in regions][:3] == [("D", "Deutschland"),
                                                       ("D-BW", "Baden-Württemberg"),
                                                       ("D-BY", "Bayern")]
    by_code = {r.code: r for r in regions}
    assert by_code["A-W"].iso_code == "AT-9" and by_code["D-OB"].iso_code is None
    assert by_code["CH"].holiday_rules is False and by_code["HR"].holiday_rules is True
    assert all(kal_json("feiertage", "2024", "--land", r.code)["region"] == r.code
               for r in regions[:: max(1, len(regions) // 6)])


def test_version_and_metadata():
    import importlib.metadata
    assert kalender.__version__ == importlib.metadata.version("kalender")
    assert kal("--version").startswith(f"kal {kalender.__version__}")


def test_fields_are_documented():
    assert "1 Monday to 7 Sunday" in kalender.NamedDay.weekday.__doc__
    assert "Alias" not in kalender.Deadline.end.__doc__


# Inputs of a hostile run: each is refused with a German message, not read as something else.
@pytest.mark.parametrize("call,error,fragment", [
    (lambda: kalender.feiertage(True), TypeError, "Jahreszahl"),
    (lambda: kalender.feiertage(decimal.Decimal("2024.7")), ValueError, "ganze Jahreszahl"),
    (lambda: kalender.feiertage(2024.5), ValueError, "ganze Jahreszahl"),
    (lambda: kalender.feiertage(float("inf")), ValueError, "ganze Jahreszahl"),
    (lambda: kalender.feiertage(decimal.Decimal("NaN")), ValueError, "ganze Jahreszahl"),
    (lambda: kalender.feiertage("2024"), TypeError, "Jahreszahl"),
    (lambda: kalender.feiertage(2024, 7), TypeError, "Regionskürzel"),
    (lambda: kalender.ics("2027"), TypeError, "ein Jahr"),
    (lambda: kalender.ics([2024, "x", 2025]), TypeError, "Jahreszahl"),
    (lambda: kalender.tag("2024-01-01"), TypeError, "datetime.date"),
    (lambda: kalender.werktag(D(2024, 1, 1), 1.5), TypeError, "ganze Zahl"),
    (lambda: kalender.Feiertage("D-BY", jahre="2024"), TypeError, "Jahre"),
])
def test_hostile_inputs_are_refused_in_german(call, error, fragment):
    with pytest.raises(error) as raised:
        call()
    assert fragment in str(raised.value)
    assert str(raised.value).startswith("Ungültig")


def test_whole_decimal_year_is_a_year():
    assert kalender.feiertage(decimal.Decimal("2024")) == kalender.feiertage(2024)


def test_zeitraum_defaults_are_kals():
    got = kalender.zeitraum(D(2024, 1, 1), D(2024, 1, 2))
    assert got.days == kal_json("zeitraum", "01.01.2024", "02.01.2024")["days"] == 1


@pytest.mark.parametrize("spelling", ["d-by", "D-BY", "bayern", "DE-BY"])
def test_zinsen_takes_the_payment_region_as_kal_does(spelling):
    case = dict(kapital=1000, zinssatz=5, von=D(2024, 1, 1), bis=D(2024, 12, 31), methode=3)
    assert (kalender.zinsen(**case, zahlungsland=spelling) ==
            kalender.zinsen(**case, zahlungsland="Bayern"))
    assert kalender.zinsen(**case, zahlungsland="a-noe") == kalender.zinsen(
        **case, zahlungsland="Niederösterreich")


def test_decimal_in_exponent_form_is_its_amount():
    case = dict(zinssatz=5, von=D(2024, 1, 1), bis=D(2024, 12, 31), methode=3)
    assert (kalender.zinsen(decimal.Decimal("1E+3"), **case) ==
            kalender.zinsen(1000, **case))


def test_long_ics_releases_the_interpreter():
    import threading
    import time
    ticks = []
    done = threading.Event()

    def tick():
        while not done.is_set():
            ticks.append(time.perf_counter())
            time.sleep(0.001)

    ticker = threading.Thread(target=tick)
    ticker.start()
    try:
        start = time.perf_counter()
        kalender.ics((1801, 2000), "D-BY")
        elapsed = time.perf_counter() - start
    finally:
        done.set()
        ticker.join()
    during = [t for t in ticks if start < t < start + elapsed]
    # 200 years take some 100 ms; holding the lock throughout would leave the other thread
    # no tick inside the call.
    assert len(during) >= 3, (elapsed, len(during))


HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def test_first_session_runs_and_opens_the_docs():
    import doctest
    failures, tried = doctest.testfile(os.path.join(HERE, "first_session.txt"),
                                       module_relative=False)
    assert (failures, tried) == (0, 6)
    with open(os.path.join(ROOT, "docs", "core-library.md"), encoding="utf-8") as docs:
        text = docs.read()
    for path in (os.path.join(HERE, "first_session.txt"),
                 os.path.join(ROOT, "tests", "packaging", "outside", "first.cpp")):
        with open(path, encoding="utf-8") as example:
            assert example.read() in text[:3000], path
