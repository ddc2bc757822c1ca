// The compiled half of the Python package "kalender": each function reads its Python
// arguments with the same readers as kal, calls the core and builds the result types that
// kalender/__init__.py defines (named tuples), so that the module and kal cannot drift apart.
#include <Python.h>
#include <datetime.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/date_reading.hpp"
#include "core/calendar/day_info.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/easter.hpp"
#include "core/calendar/holidays.hpp"
#include "core/calendar/interest_days.hpp"
#include "core/calendar/legal_time.hpp"
#include "core/calendar/moon.hpp"
#include "core/calendar/named_days.hpp"
#include "core/calendar/periods.hpp"
#include "core/calendar/regions.hpp"
#include "core/calendar/sun_times.hpp"
#include "core/calendar/working_days.hpp"
#include "core/kalender.hpp"
#include "core/numbers/int_text.hpp"
#include "core/numbers/value_reading.hpp"
#include "core/services/time_of_day.hpp"
#include "core/texts/deadlines.hpp"
#include "core/texts/ics.hpp"
#include "core/texts/interest_run.hpp"

namespace py = pybind11;

namespace {

using namespace kal;

// The result types, handed over once by __init__.py; kept for the life of the process.
enum Type {
  kDay,
  kNamedDay,
  kDeadline,
  kDeadlines,
  kLocalDeadline,
  kLegalTime,
  kSunTimes,
  kPeriod,
  kTimeYears,
  kYearBreakdown,
  kInterest,
  kWorkingDays,
  kTypeCount
};
constexpr std::array<const char*, kTypeCount> kTypeNames = {
    "Day",      "NamedDay", "Deadline",  "Deadlines",     "LocalDeadline", "LegalTime",
    "SunTimes", "Period",   "TimeYears", "YearBreakdown", "Interest",      "WorkingDays"};
std::array<PyObject*, kTypeCount> types{};

void RegisterTypes(const py::kwargs& given) {
  for (int i = 0; i < kTypeCount; ++i) {
    const py::object type = given[kTypeNames[i]];
    Py_XDECREF(types[i]);
    types[i] = type.inc_ref().ptr();
  }
}

// A named tuple made without its Python __new__: tuple.__new__(type, values).
py::object Make(Type type, const py::tuple& values) {
  if (types[type] == nullptr) throw std::runtime_error("kalender: result types not registered");
  const py::tuple args = py::make_tuple(values);
  PyObject* made =
      PyTuple_Type.tp_new(reinterpret_cast<PyTypeObject*>(types[type]), args.ptr(), nullptr);
  if (made == nullptr) throw py::error_already_set();
  return py::reinterpret_steal<py::object>(made);
}

py::object NoneOr(const std::string& text) {
  return text.empty() ? py::none() : py::object(py::str(text));
}

py::object DateOf(const CivilDate& date) {
  PyObject* made = PyDate_FromDate(date.year, date.month, date.day);
  if (made == nullptr) throw py::error_already_set();
  return py::reinterpret_steal<py::object>(made);
}

// "DD.MM.YYYY" as a datetime.date; None for an empty text.
py::object DateOfText(const std::string& text) {
  if (text.size() != 10) return py::none();
  return DateOf({ReadIntOrZero(text.substr(6, 4)), ReadIntOrZero(text.substr(3, 2)),
                 ReadIntOrZero(text.substr(0, 2))});
}

py::object DateOfJDText(const std::string& jdText) {
  return DateOfText(JDToDateText(jdText));
}

CivilDate FieldsOf(const py::handle& value) {
  return {PyDateTime_GET_YEAR(value.ptr()), PyDateTime_GET_MONTH(value.ptr()),
          PyDateTime_GET_DAY(value.ptr())};
}

// A datetime.date (or datetime.datetime, whose day counts) as a day number; the fields are
// read in the calendar asked for. kal's refusal of the same date otherwise.
int DayNumberOf(const py::handle& value, bool julian = false) {
  if (!PyDate_Check(value.ptr())) {
    throw py::type_error("erwartet wird ein datetime.date, nicht " +
                         std::string(Py_TYPE(value.ptr())->tp_name));
  }
  const std::string text = FormatDate(FieldsOf(value));
  const DateReading date = ReadDate(text, julian);
  if (!date.ok()) throw py::value_error(date.error);
  return date.jd;
}

std::string GregorianText(int jd) {
  return FormatDate(GregorianDateOfJD(jd));
}

std::string RegionCodeOf(const std::string& land) {
  const RegionReading region = ReadRegion(land);
  if (!region.ok()) throw py::value_error(region.error);
  return region.code;
}

// The pieces of a text joined with ", ".
py::tuple NamesOf(const std::string& joined) {
  py::list names;
  std::size_t start = 0;
  while (start < joined.size()) {
    const std::size_t comma = joined.find(", ", start);
    const std::size_t end = comma == std::string::npos ? joined.size() : comma;
    if (end > start) names.append(py::str(joined.substr(start, end - start)));
    start = comma == std::string::npos ? joined.size() : comma + 2;
  }
  return py::tuple(names);
}

// The lines of a text ended by "\n\r", "\r\n" or "\n".
py::tuple LinesOf(const std::string& text) {
  py::list lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool pair = i + 1 < text.size() && ((text[i] == '\n' && text[i + 1] == '\r') ||
                                              (text[i] == '\r' && text[i + 1] == '\n'));
    if (pair || text[i] == '\n') {
      lines.append(py::str(line));
      line.clear();
      if (pair) ++i;
    } else {
      line += text[i];
    }
  }
  if (!line.empty()) lines.append(py::str(line));
  return py::tuple(lines);
}

py::tuple TupleOf(const std::vector<std::string>& lines) {
  py::tuple out(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) out[i] = py::str(lines[i]);
  return out;
}

py::object Tag(const py::handle& datum, const std::string& land, bool julianisch) {
  const int jd = DayNumberOf(datum, julianisch);
  const std::string region = RegionCodeOf(land);
  const int calendar = julianisch ? kJulian : kGregorian;
  const std::string jdText = std::to_string(jd);
  int year = 0, dayOfYear = 0, week = 0, weekYear = 0;
  bool leap = false;
  YearOfJD(jd, calendar, year, leap, dayOfYear);
  const std::string date = julianisch ? JDToJulDateText(jdText) : JDToDateText(jdText);
  if (julianisch) {
    JulWeekOfYear(date, week, weekYear);
  } else {
    WeekOfYear(date, week, weekYear);
  }
  std::string moonText;
  const int moonAge = MoonOfDay(jdText, moonText);
  const int easter = EasterSundayJD(year, calendar);
  DayInfo info;
  const int status =
      julianisch ? JulDayInfoOfJD(jdText, region, info) : DayInfoOfJD(jdText, region, info);
  std::string holidayText;
  bool legal = false;
  if (status == 1 && HasHolidayRules(region)) {  // no "x" for a region without rules
    holidayText = info.HolidayText;
    legal = info.HolidayFlag == 1;
  }
  const int weekDay = WeekDayOf(jd);
  return Make(kDay,
              py::make_tuple(DateOf(FieldsOf(datum)), jd, julianisch ? "J" : "G", weekDay,
                             WeekDayNameOf(weekDay), dayOfYear, leap ? 366 : 365, week, weekYear,
                             leap, MoonCircleYear(year), moonAge, moonText,
                             easter == 0 ? py::none() : DateOf(DateOfJD(easter, calendar)),
                             NoneOr(julianisch ? JDToDateText(jdText) : JDToJulDateText(jdText)),
                             holidayText, NamesOf(holidayText), legal));
}

std::string InvalidYear(const std::string& text) {
  return "Ungültiges Jahr „" + text + "“: erwartet wird eine Jahreszahl von 1 bis 3000.";
}

int YearOf(int jahr) {
  if (jahr < 1 || jahr > 3000) throw py::value_error(InvalidYear(std::to_string(jahr)));
  return jahr;
}

py::object NamedDayOf(const NamedDay& day) {
  return Make(kNamedDay, py::make_tuple(DateOf(GregorianDateOfJD(day.jd)), day.weekDay,
                                        WeekDayNameOf(day.weekDay), day.names, NamesOf(day.names),
                                        day.legal, NoneOr(day.legalIn), HolidayKindCode(day.kind)));
}

py::tuple NamedDaysOf(const std::vector<NamedDay>& days) {
  py::tuple out(days.size());
  for (std::size_t i = 0; i < days.size(); ++i) out[i] = NamedDayOf(days[i]);
  return out;
}

py::list Feiertage(int jahr, const std::string& land, bool nurGesetzlich) {
  const int year = YearOf(jahr);
  const std::string region = RegionCodeOf(land);
  py::list out;
  for (const NamedDay& day : NamedDaysOfYear(year, region, kGregorian)) {
    // A day legal in part of the region is legal for someone; its legal_in says where.
    if (nurGesetzlich && day.kind != HolidayKind::kLegal && day.kind != HolidayKind::kLegalInPart) {
      continue;
    }
    out.append(NamedDayOf(day));
  }
  return out;
}

bool IstWerktag(const py::handle& datum, const std::string& land, bool samstag) {
  const int jd = DayNumberOf(datum);
  const std::string region = RegionCodeOf(land);
  return samstag ? IsWorkingDaySat(jd, region) : IsWorkingDay(jd, region);
}

py::object NaechsterWerktag(const py::handle& datum, const std::string& land, bool samstag) {
  const int jd = DayNumberOf(datum);
  const std::string region = RegionCodeOf(land);
  return DateOfJDText(samstag ? NextWorkingDaySat(jd, region) : NextWorkingDay(jd, region));
}

py::object Arbeitstage(const py::handle& von, const py::handle& bis, const std::string& land,
                       bool samstag) {
  const int first = DayNumberOf(von);
  const int last = DayNumberOf(bis);
  const WorkWeek week{RegionCodeOf(land), kGregorian, samstag};
  const int from = std::min(first, last);
  const int to = std::max(first, last);
  return Make(kWorkingDays,
              py::make_tuple(WorkingDaysIn(from, to, week).value_or(0),
                             NamedDaysOf(HolidaysOnWorkingDays(from, to, week)),
                             NamedDaysOf(LocalHolidaysOnWorkingDays(from, to, week))));
}

py::object Werktag(const py::handle& datum, int n, const std::string& land, bool samstag) {
  const int jd = DayNumberOf(datum);
  const WorkWeek week{RegionCodeOf(land), kGregorian, samstag};
  if (n == 0) {
    throw py::value_error("Ungültige Angabe für n „0“: erwartet wird eine ganze Zahl ungleich 0.");
  }
  const std::optional<int> found = NthWorkingDay(jd, n, week);
  if (!found) throw py::value_error(NthWorkingDayOutOfRangeText(jd, n, week));
  return DateOf(GregorianDateOfJD(*found));
}

py::object Fristen(const py::handle& datum, const std::string& land) {
  const int jd = DayNumberOf(datum);
  const std::string region = RegionCodeOf(land);
  const Deadlines deadlines = DeadlinesOf(GregorianText(jd), region);
  py::tuple rows(kDeadlineCount);
  for (int i = 0; i < kDeadlineCount; ++i) {
    const DeadlineRow& row = deadlines.rows[i];
    const int weekDay = row.end.empty() ? 0 : WeekDayOfDate(row.end);
    rows[i] =
        Make(kDeadline, py::make_tuple(DeadlinePeriods()[i], DateOfText(row.end),
                                       weekDay == 0 ? py::none() : py::object(py::int_(weekDay)),
                                       NoneOr(WeekDayNameOf(weekDay)), DateOfText(row.unmovedEnd)));
  }
  py::list notes;
  for (const LocalDeadlineNote& note : deadlines.localNotes) {
    notes.append(Make(kLocalDeadline, py::make_tuple(DateOfText(note.day), note.name, note.where,
                                                     DateOfText(note.end), note.line)));
  }
  return Make(kDeadlines,
              py::make_tuple(DateOfText(deadlines.eventDay), region, rows, py::tuple(notes)));
}

py::object GesetzlicheZeit(const py::handle& datum, const std::string& land) {
  const int jd = DayNumberOf(datum);
  const std::string region = RegionCodeOf(land);
  std::string zone, switchText;
  const int offset = LegalTime(jd, region, zone, switchText);
  const py::object delta =
      py::module_::import("datetime").attr("timedelta")(py::arg("hours") = offset);
  return Make(kLegalTime, py::make_tuple(zone, delta, NoneOr(switchText), LinesOf(switchText)));
}

py::object ClockTime(std::optional<long double> hours, long double equation, int offset) {
  if (!hours) return py::none();
  std::string carry, signedTime;  // "+HH:MM:SS" within the day, as kal shows it
  SecondsToText(LegalClockSeconds(*hours, equation, offset), carry, signedTime);
  PyObject* made = PyTime_FromTime(ReadIntOrZero(signedTime.substr(1, 2)),
                                   ReadIntOrZero(signedTime.substr(4, 2)),
                                   ReadIntOrZero(signedTime.substr(7, 2)), 0);
  if (made == nullptr) throw py::error_already_set();
  return py::reinterpret_steal<py::object>(made);
}

py::object Sonnenzeiten(const py::handle& datum, const std::string& land) {
  const int jd = DayNumberOf(datum);
  const RegionReading region = ReadRegionWithCapital(land);
  if (!region.ok()) throw py::value_error(region.error);
  std::string zone, switchText, latitudeText, longitudeText, capital;
  const int offset = LegalTime(jd, region.code, zone, switchText);
  RegionPlace(region.code, latitudeText, longitudeText, capital);
  const long double latitude = CoordinateDegrees(latitudeText);
  const long double longitude = CoordinateDegrees(longitudeText);
  const SunDay sun = SunDayOf(jd, longitude, latitude);
  const auto at = [&](std::optional<long double> hours) {
    return ClockTime(hours, sun.equation, offset);
  };
  // Before zone time the clock times are those of MEZ.
  const std::string clockZone = zone == "MOZ" || zone == "WOZ" ? "MEZ" : zone;
  return Make(kSunTimes,
              py::make_tuple(capital, static_cast<double>(latitude), static_cast<double>(longitude),
                             at(sun.civilDawn), at(sun.sunrise), at(sun.sunset), at(sun.civilDusk),
                             clockZone, static_cast<double>(sun.equation),
                             static_cast<double>(sun.declination * 180 / kPi)));
}

py::object BreakdownOf(const PeriodBreakdown& b) {
  return Make(kYearBreakdown,
              py::make_tuple(b.Years, b.DaysFirstYear, b.DaysLastYear, b.DaysOutside, b.MonthsFirst,
                             b.DaysFirstMonth, b.MonthsLast, b.DaysLastMonth, b.Months, b.Days,
                             b.LeapFirst, b.LeapLast));
}

py::object Zeitraum(const py::handle& von, const py::handle& bis, bool erster, bool letzter) {
  const int first = DayNumberOf(von);
  const int last = DayNumberOf(bis);
  // erster and letzter name the earlier and the later day, whatever the order given.
  const std::string d1 = GregorianText(std::min(first, last));
  const std::string d2 = GregorianText(std::max(first, last));
  const int days = DayDifference(d1, d2, erster, letzter);
  int weeks = 0, restDays = 0;
  WeeksAndDays(d1, d2, erster, letzter, weeks, restDays);
  int years = 0, months = 0, timeDays = 0, afterAnniversary = 0;
  TimeYearBreakdown(d1, d2, erster, letzter, years, months, timeDays, afterAnniversary);
  PeriodBreakdown calendar, roman;
  CalendarYearBreakdown(d1, d2, erster, letzter, calendar);
  RomanYearBreakdown(d1, d2, erster, letzter, roman);
  return Make(
      kPeriod,
      py::make_tuple(days, weeks, restDays,
                     Make(kTimeYears, py::make_tuple(years, months, timeDays, afterAnniversary)),
                     BreakdownOf(calendar), BreakdownOf(roman)));
}

// A number argument as kal reads it: an int, a float, a decimal.Decimal or a text.
std::string NumberText(const py::handle& value) {
  return py::str(value).cast<std::string>();
}

int ListEntryOfMethod(int method) {
  for (int entry = 0; InterestMethodOfListEntry(entry) >= 0; ++entry) {
    if (InterestMethodOfListEntry(entry) == method) return entry;
  }
  return -1;
}

void Check(const std::string& error) {
  if (!error.empty()) throw py::value_error(error);
}

py::object AmountOf(const Amount& amount, bool present) {
  if (!present) return py::none();
  static const py::object decimal = py::module_::import("decimal").attr("Decimal");
  std::string text = amount.text;
  text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
  std::replace(text.begin(), text.end(), ',', '.');
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return decimal(text);
}

py::object Zinsen(const py::handle& kapital, const py::handle& zinssatz, const py::handle& von,
                  const py::handle& bis, int methode, bool erster, bool letzter,
                  const std::string& rundung, int zwischen, int ende, const std::string& waehrung,
                  const py::handle& faellig, const std::string& zahlungsland, int valuta) {
  InterestInput in;
  const std::string capitalText = NumberText(kapital);
  const std::string rateText = NumberText(zinssatz);
  const NumberReading capital = ReadNumber(capitalText, "kapital", true);
  Check(capital.error);
  const NumberReading rate = ReadNumber(rateText, "zinssatz", true);
  Check(rate.error);
  if (capital.value > 2147483646 || rate.value > 2147483646) {
    Check("Kapital und Zinssatz dürfen höchstens 2147483646 betragen.");
  }
  in.capital = FieldNumberText(capitalText);
  in.rate = FieldNumberText(rateText);
  if (methode < 0 || methode > 11 || methode == 2) {
    Check("Die Zinsmethode " + std::to_string(methode) +
          " gibt es nicht; erlaubt sind 0, 1 und 3 bis 11.");
  }
  in.methodEntry = ListEntryOfMethod(methode);
  in.startCounts = erster;
  in.endCounts = letzter;
  const RoundingReading rounding =
      ReadRounding(rundung, std::to_string(zwischen), "--zwischen", std::to_string(ende), "--ende");
  Check(rounding.error);
  in.roundingEntry = rounding.entry;
  in.intermediateDecimals = rounding.intermediateDecimals;
  in.finalDecimals = rounding.finalDecimals;
  const CurrencyReading currency = ReadCurrency(waehrung, "waehrung");
  Check(currency.error);
  in.currency = currency.code;
  const int from = DayNumberOf(von);
  const int to = DayNumberOf(bis);
  in.start = GregorianText(from);
  in.end = GregorianText(to);
  in.edited = EditedDate::kNone;
  in.dueDate = GregorianText(std::max(from, to));
  if (!faellig.is_none()) {
    in.dueDate = GregorianText(DayNumberOf(faellig));
    in.earlyDueConfirmed = true;
  }
  in.payRegion.clear();
  const RegionReading payRegion = ReadRegion(zahlungsland);
  for (const std::string& name : PaymentRegionNames()) {
    if (payRegion.ok() && name == RegionNameOfCode(payRegion.code)) in.payRegion = name;
  }
  if (in.payRegion.empty()) {
    Check("Unbekanntes Zahlungsland „" + zahlungsland +
          "“: erwartet wird ein deutsches oder österreichisches Land als Kürzel (D-BY, A-W) "
          "oder Name (Bayern, Wien).");
  }
  if (valuta < 0 || valuta > 2) {
    const WholeNumberReading kind = ReadWholeNumber(std::to_string(valuta), "valuta", 0, 2);
    Check(kind.error);
  }
  in.valutaKind = valuta;
  const InterestRun r = RunInterest(in);
  if (r.stop != InterestStop::kNone) {
    Check(r.stop == InterestStop::kCapital ? r.hints.capital
          : r.stop == InterestStop::kRate  ? r.hints.rate
                                           : r.hints.start);
  }
  if (r.overflow) {
    Check(OverflowText("Ein Betrag der Zinsrechnung"));
  }
  const bool actAct = r.leapRowShown;
  const InterestAmounts& a = r.amounts;
  return Make(
      kInterest,
      py::make_tuple(r.years, r.days, actAct ? py::object(py::int_(r.daysNormal)) : py::none(),
                     actAct ? py::object(py::int_(r.daysLeap)) : py::none(), r.dayLabel,
                     NoneOr(r.leapDayLabel), AmountOf(a.perYear, true), AmountOf(a.yearsPart, true),
                     AmountOf(a.perDay, true), AmountOf(a.daysPart, true),
                     AmountOf(a.perLeapDay, actAct), AmountOf(a.leapDaysPart, actAct),
                     AmountOf(a.sum, true), AmountOf(a.total, true), r.methodCaption,
                     DateOfText(r.start), DateOfText(r.end), r.datesSwapped, DateOfText(r.dueDate),
                     DateOfText(r.valuta), TupleOf(r.report), r.periodLine, TupleOf(r.periodText)));
}

std::string Ics(int first, int last, const std::string& land, bool nurGesetzlich) {
  HolidayIcsRequest request;
  request.firstYear = YearOf(first);
  request.lastYear = YearOf(last);
  const std::string text = std::to_string(first) + "-" + std::to_string(last);
  if (last < first)
    Check("Ungültiger Zeitraum „" + text + "“: das zweite Jahr liegt vor dem ersten.");
  if (last - first + 1 > kMaxIcsYears) {
    Check("Zeitraum „" + text + "“ zu lang: höchstens " + std::to_string(kMaxIcsYears) +
          " Jahre auf einmal.");
  }
  request.region = RegionCodeOf(land);
  request.calendar = kGregorian;
  request.legalOnly = nurGesetzlich;
  const py::gil_scoped_release unlocked;
  return HolidayIcs(request);
}

py::list Regionen() {
  py::list out;
  for (const kalender::Region& region : kalender::Regions()) {
    out.append(py::make_tuple(region.code(), region.name(), NoneOr(region.iso_code()),
                              region.has_holiday_rules()));
  }
  return out;
}

}  // namespace

PYBIND11_MODULE(_kalender, m) {
  PyDateTime_IMPORT;
  if (PyDateTimeAPI == nullptr) throw py::error_already_set();
  m.doc() = "Compiled functions of the package kalender; use the package itself.";
  m.def("_register_types", &RegisterTypes);
  m.def("tag", &Tag,

        py::arg("datum"), py::arg("land") = kDefaultRegion, py::arg("julianisch") = false);
  m.def("feiertage", &Feiertage,

        py::arg("jahr"), py::arg("land") = kDefaultRegion, py::arg("nur_gesetzlich") = false);
  m.def("ist_werktag", &IstWerktag,

        py::arg("datum"), py::arg("land") = kDefaultRegion, py::arg("samstag") = false);
  m.def("naechster_werktag", &NaechsterWerktag,

        py::arg("datum"), py::arg("land") = kDefaultRegion, py::arg("samstag") = false);
  m.def("arbeitstage", &Arbeitstage,

        py::arg("von"), py::arg("bis"), py::arg("land") = kDefaultRegion,
        py::arg("samstag") = false);
  m.def("werktag", &Werktag,

        py::arg("datum"), py::arg("n"), py::arg("land") = kDefaultRegion,
        py::arg("samstag") = false);
  m.def("fristen", &Fristen,

        py::arg("datum"), py::arg("land") = kDefaultRegion);
  m.def("gesetzliche_zeit", &GesetzlicheZeit,

        py::arg("datum"), py::arg("land") = kDefaultRegion);
  m.def("sonnenzeiten", &Sonnenzeiten,

        py::arg("datum"), py::arg("land") = kDefaultRegion);
  m.def("zeitraum", &Zeitraum,

        py::arg("von"), py::arg("bis"), py::arg("erster") = true, py::arg("letzter") = true);
  m.def("zinsen", &Zinsen,

        py::arg("kapital"), py::arg("zinssatz"), py::arg("von"), py::arg("bis"), py::arg("methode"),
        py::arg("erster") = false, py::arg("letzter") = true, py::arg("rundung") = "kaufm",
        py::arg("zwischen") = 5, py::arg("ende") = 2, py::arg("waehrung") = "EUR",
        py::arg("faellig") = py::none(), py::arg("zahlungsland") = kPresetPayRegion,
        py::arg("valuta") = 0);
  m.def("ics", &Ics, py::arg("erstes"), py::arg("letztes"), py::arg("land") = kDefaultRegion,
        py::arg("nur_gesetzlich") = false);
  m.def("regionen", &Regionen);
  m.def("version", &kalender::Version);
}
