#include "core/calendar/holidays.hpp"

#include <cstddef>
#include <initializer_list>
#include <span>

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/easter.hpp"
#include "core/calendar/regions.hpp"

namespace kal {
namespace {

bool In(int year, int first, int last) {
  return year >= first && year <= last;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// RegionBelongsTo spelled out by character: every lookup asks it many times, and this form
// stays cheap under the sanitizers too.
bool InCountry(std::string_view region, std::string_view country) {
  if (region.size() < country.size()) return false;
  for (std::size_t i = 0; i < country.size(); ++i) {
    if (region[i] != country[i]) return false;
  }
  return region.size() == country.size() || region[country.size()] == '-';
}

// One day of one region, with the facts the rules ask about.
struct Day {
  long long d = 0;  // wide, so that offsets from any caller's numbers cannot overflow
  long long e = 0;
  int y = 0;
  int leap = 0;
  std::string_view region;
  int era = 0;
  bool east = false;
  bool inD = false;
  bool inA = false;
  long long anchors[4] = {};  // by Anchor, filled for the movable rows

  bool Is(std::string_view code) const { return region == code; }
  bool IsOneOf(std::initializer_list<std::string_view> codes) const {
    for (std::string_view code : codes) {
      if (region == code) return true;
    }
    return false;
  }
  long long Length() const { return 365 + leap; }
};

Day DayOf(long long d, long long e, int year, int leap, std::string_view region) {
  Day day;
  day.d = d;
  day.e = e;
  day.y = year;
  day.leap = leap != 0 ? 1 : 0;  // a flag; other numbers would stretch the year
  day.region = region;
  day.era = HolidayEra(region, year);
  day.east = IsEastEra(day.era);
  day.inD = InCountry(region, "D");
  day.inA = InCountry(region, "A");
  return day;
}

// What a matching row gives; a row that goes on leaves its name for the following rows.
struct Verdict {
  const char* name = "";
  int result = 0;
  bool goesOn = false;
  HolidayKind kind = HolidayKind::kNamed;  // of a day that is no legal holiday (result 0)
};

// A patron's day that an Austrian state keeps as its own day, no legal holiday since the
// federal law lists the legal ones.
Verdict StateDay(const char* name, bool keptHere) {
  return {name, 0, false, keptHere ? HolidayKind::kStateDay : HolidayKind::kNamed};
}

using Condition = bool (*)(const Day&);
using Decision = Verdict (*)(const Day&);

#define WHEN(...) []([[maybe_unused]] const Day& x) -> bool { return __VA_ARGS__; }
#define GIVES(...) []([[maybe_unused]] const Day& x) -> Verdict { return __VA_ARGS__; }

// ---- Days that move with Easter or Advent ----------------------------------------------

// Sundays derived from Easter Sunday E: every day with E's remainder modulo 7 is a Sunday.
enum class Anchor {
  Easter,
  Helden,  // the Sunday on or before 16 March
  Ernte,   // the first Sunday after 29 September
  Adv4,    // the fourth Sunday of Advent, on or before 24 December
};

long long AnchorDay(Anchor anchor, const Day& x) {
  switch (anchor) {
    case Anchor::Easter:
      return x.e;
    case Anchor::Helden: {
      long long day = x.e % 7 + 91;
      while (day >= x.Length() - 289) day -= 7;
      return day;
    }
    case Anchor::Ernte: {
      long long day = x.e % 7 + 266;
      while (day <= x.Length() - 93) day += 7;
      return day;
    }
    case Anchor::Adv4:
      return x.e + 7 * ((x.Length() - 7 - x.e) / 7);
  }
  return 0;
}

struct MovableRow {
  Anchor anchor;
  int offset;
  Condition when;
  Decision gives;
};

Verdict BussUndBettag(const Day& x) {
  if (!x.inD) return {};
  if (x.y <= 1919) return {"Buß- und Bettag", 0};
  int result = 1;
  if (x.y > 1994) result = 0;
  if (x.Is("D-SN")) result = 1;
  if (x.east && In(x.y, 1967, 1989)) result = 0;
  return {"Buß- und Bettag", result};
}

// clang-format off
// Germany and Austria, tried in this order; the first row that matches wins.
const MovableRow kGermanAustrianMovable[] = {
  /*  1 */ {Anchor::Helden, 0,   WHEN(x.era == 4 && In(x.y, 1939, 1945)), GIVES({"Heldengedenktag", 1})},
  /*  2 */ {Anchor::Easter, -35, WHEN(x.era == 4 && In(x.y, 1934, 1938)), GIVES({"Heldengedenktag", 1})},
  /*  3 */ {Anchor::Easter, -35, WHEN(x.inD),
                                 GIVES({In(x.y, 1926, 1933) || (In(x.y, 1948, 1951) && !x.east)
                                        ? "Volkstrauertag" : "", 0})},
  /*  4 */ {Anchor::Easter, -48, WHEN(x.y > 1822), GIVES({"Rosenmontag", 0})},
  /*  5 */ {Anchor::Easter, -46, WHEN(x.y > 100),  GIVES({"Aschermittwoch", 0})},
  /*  6 */ {Anchor::Easter, -7,  WHEN(x.y > 850),  GIVES({"Palmsonntag", 0})},
  /*  7 */ {Anchor::Easter, -3,  WHEN(x.y > 100),  GIVES({"Gründonnerstag", 0})},
  /*  8 */ {Anchor::Easter, -2,  WHEN(x.y > 100),  GIVES({"Karfreitag", x.inA ? 0 : 1})},
  /*  9 */ {Anchor::Easter, -1,  WHEN(x.y > 100),  GIVES({"Karsamstag", 0})},
  /* 10 */ {Anchor::Easter, 0,   WHEN(x.y > 100),  GIVES({"Ostersonntag", x.inD ? 1 : 0})},
  /* 11 */ {Anchor::Easter, 1,   WHEN(x.y > 100),  GIVES({"Ostermontag", x.east && In(x.y, 1968, 1989) ? 0 : 1})},
  /* 12 */ {Anchor::Easter, 7,   WHEN(x.y > 100),  GIVES({"Weißer Sonntag", 0})},
  /* 13 */ {Anchor::Easter, 39,  WHEN(x.y > 100),  GIVES({"Himmelfahrt", x.east && In(x.y, 1968, 1989) ? 0 : 1})},
  /* 14 */ {Anchor::Easter, 49,  WHEN(x.y > 100),  GIVES({"Pfingstsonntag", x.inD ? 1 : 0})},
  /* 15 */ {Anchor::Easter, 50,  WHEN(x.y > 100),  GIVES({"Pfingstmontag", 1})},
  /* 16 */ {Anchor::Easter, 60,  WHEN(x.y > 100),
                                 GIVES({"Fronleichnam",
                                        x.IsOneOf({"D-BW", "D-BY", "D-HE", "D-NW", "D-RP", "D-SL"})
                                        || (x.inA && x.y >= 1946) ? 1 : 0})},  // Austria: from 1946
  /* 17 */ {Anchor::Ernte, 0,    WHEN(x.y > 100 && x.inD),
                                 GIVES(x.era == 4 && In(x.y, 1934, 1944) ? Verdict{"Erntedanktag", 1}
                                                                         : Verdict{"Erntedanktag", 0, true})},
  /* 18 */ {Anchor::Adv4, -32,   WHEN(x.y > 100), BussUndBettag},
  /* 19 */ {Anchor::Adv4, -35,   WHEN(x.inD || x.inA), GIVES({x.inD && x.y >= 1952 ? "Volkstrauertag" : "", 0})},
  /* 20 */ {Anchor::Adv4, -28,   WHEN(x.inD || x.inA), GIVES({x.inD && x.y >= 1816 ? "Totensonntag" : "", 0})},
  /* 21 */ {Anchor::Adv4, -21,   WHEN(x.y > 100),  GIVES({"1. Advent", 0})},
  /*    */ {Anchor::Adv4, -14,   WHEN(x.y > 100),  GIVES({"2. Advent", 0})},
  /*    */ {Anchor::Adv4, -7,    WHEN(x.y > 100),  GIVES({"3. Advent", 0})},
  /*    */ {Anchor::Adv4, 0,     WHEN(x.y > 100),  GIVES({"4. Advent", 0})},
};

const MovableRow kCroatianMovable[] = {
  {Anchor::Easter, 1,  WHEN(x.y > 100), GIVES({"Ostermontag", 1})},
  {Anchor::Easter, 60, WHEN(x.y > 100), GIVES({"Fronleichnam", 1})},
};

const MovableRow kDanishMovable[] = {
  {Anchor::Easter, -48, WHEN(x.y > 1822), GIVES({"Fastnacht", 0})},
  {Anchor::Easter, -3,  WHEN(x.y > 100),  GIVES({"Gründonnerstag", 1})},
  {Anchor::Easter, -2,  WHEN(x.y > 100),  GIVES({"Karfreitag", 1})},
  {Anchor::Easter, -1,  WHEN(x.y > 100),  GIVES({"Karsamstag", 0})},
  {Anchor::Easter, 0,   WHEN(x.y > 100),  GIVES({"Ostersonntag", 1})},
  {Anchor::Easter, 1,   WHEN(x.y > 100),  GIVES({"Ostermontag", 1})},
  {Anchor::Easter, 26,  WHEN(x.y > 100 && x.y <= 2023), GIVES({"Buß- und Bettag", 1})},  // abolished 2024
  {Anchor::Easter, 39,  WHEN(x.y > 100),  GIVES({"Himmelfahrt", 1})},
  {Anchor::Easter, 49,  WHEN(x.y > 100),  GIVES({"Pfingstsonntag", 1})},
  {Anchor::Easter, 50,  WHEN(x.y > 100),  GIVES({"Pfingstmontag", 1})},
};
// clang-format on

// ---- Days with a fixed date -------------------------------------------------------------

// A fixed date is given by its day of the year K in a common year; after February the
// leap day moves it to K + L.
struct FixedRow {
  int k;
  Condition when;
  Decision gives;
};

long long FixedDay(int k, const Day& x) {
  return k > 59 ? k + static_cast<long long>(x.leap) : k;
}

Verdict MayDay(const Day& x) {
  if (x.y < 1919) return {};
  Verdict v{"Tag der Arbeit", x.y == 1919 || x.y >= 1933 ? 1 : 0};
  if (x.y == 1933) v.name = "Feiertag der nationalen Arbeit";
  if (In(x.y, 1934, 1945)) v.name = "Nationaler Feiertag des deutschen Volkes";
  if (x.east && In(x.y, 1950, 1990)) v.name = "Int. Kampf- u. Feiertag der Werktätigen";
  if (x.inA) {
    v.result = 0;
    if (In(x.y, 1919, 1937) || x.y >= 1946) v = {"Staatsfeiertag", 1};
  }
  return v;
}

Verdict Reformationstag(const Day& x) {
  Verdict v{"Reformationstag", 0};
  if (x.east && In(x.y, 1949, 1966)) {
    v.result = x.IsOneOf({"D-OB", "D-ST"}) ? 0 : 1;
    return v;
  }
  if (x.IsOneOf({"D-BB", "D-MV", "D-SN", "D-ST", "D-TH"}) && x.y >= 1990) v.result = 1;
  if (x.IsOneOf({"D-SH", "D-HH", "D-NI", "D-HB"}) && x.y >= 2018) v.result = 1;
  if (x.y == 2017) v = {"Reformationstag (500 Jahre)", 1};
  return v;
}

Verdict Josef(const Day& x) {
  if (x.inA) return StateDay("Josef", x.y > 1949 && x.IsOneOf({"A-K", "A-ST", "A-T", "A-V"}));
  return {"Josef", x.Is("D-BY") && In(x.y, 1950, 1969) ? 1 : 0};
}

// The first year for which a list of the Austrian banks' closing days was found (docs).
constexpr int kFirstAustrianBankDayYear = 2015;

// clang-format off
// Germany and Austria, tried in this order: a row whose day matches but whose condition
// fails lets the following rows be tried.
const FixedRow kGermanAustrianFixed[] = {
  {1,   /* 1 Jan  */ WHEN(true),              GIVES({"Neujahr", 1})},
  {6,   /* 6 Jan  */ WHEN(x.y > 100),
                     GIVES({"Heilige Drei Könige", !x.east && (x.IsOneOf({"D-BW", "D-BY", "D-ST"}) || x.inA) ? 1 : 0})},
  {33,  /* 2 Feb  */ WHEN(x.y > 500),         GIVES({"Mariä Lichtmeß", 0})},
  {67,  /* 8 Mar  */ WHEN(x.IsOneOf({"D-BE", "D-OB", "D-WB"}) && x.y >= 2019),
                     GIVES({"Internationaler Frauentag", 1})},
  {67,  /* 8 Mar  */ WHEN(x.Is("D-MV") && x.y >= 2023), GIVES({"Internationaler Frauentag", 1})},
  {78,  /* 19 Mar */ WHEN((x.inA || x.Is("D-BY")) && x.y > 1100), Josef},
  {110, /* 20 Apr */ WHEN(In(x.y, 1939, 1945)), GIVES({"Führergeburtstag", x.y == 1939 ? 1 : 0})},
  {121, /* 1 May  */ WHEN(true),              MayDay},
  {124, /* 4 May  */ WHEN(x.inA && x.y > 304), GIVES(StateDay("Florian", x.Is("A-OÖ")))},
  {128, /* 8 May  */ WHEN(x.east && x.y >= 1950),
                     GIVES({"Tag der Befreiung", x.y <= 1966 || x.y == 1985 ? 1 : 0})},
  {128, /* 8 May  */ WHEN(x.IsOneOf({"D-BE", "D-OB", "D-WB"}) && (x.y == 2020 || x.y == 2025)),
                     GIVES({"Tag der Befreiung", 1})},
  {129, /* 9 May  */ WHEN(x.east && x.y >= 1965), GIVES({"Tag des Sieges", x.y == 1975 ? 1 : 0})},
  {168, /* 17 Jun */ WHEN(x.inD && In(x.y, 1954, 1990) && !x.east), GIVES({"Tag der deutschen Einheit", 1})},
  {220, /* 8 Aug  */ WHEN(true),
                     GIVES({x.y >= 1650 && x.Is("D-BY") ? "Augsburger Hohes Friedensfest" : "", 0})},
  {227, /* 15 Aug */ WHEN(x.y > 813),         GIVES({"Mariä Himmelfahrt", x.Is("D-SL") || x.inA ? 1 : 0})},
  {245, /* 2 Sep  */ WHEN(x.inD && In(x.y, 1871, 1918)), GIVES({"Sedantag", 0})},
  {263, /* 20 Sep */ WHEN(x.Is("D-TH") && x.y >= 2019), GIVES({"Weltkindertag", 1})},
  {267, /* 24 Sep */ WHEN(x.inA && x.y > 718), GIVES(StateDay("Rupert von Salzburg", x.Is("A-S")))},
  {276, /* 3 Oct  */ WHEN(x.inD && x.y >= 1990), GIVES({"Tag der Deutschen Einheit", 1})},
  {280, /* 7 Oct  */ WHEN(x.east && x.y >= 1950),
                     GIVES(x.y <= 1989 ? Verdict{"Tag der Republik", 1} : Verdict{})},
  {283, /* 10 Oct */ WHEN(x.inA && x.y >= 1920),
                     GIVES(StateDay("Volksabstimmung 1920 in Kärnten", x.Is("A-K")))},
  {299, /* 26 Oct */ WHEN(x.inA && x.y >= 1965), GIVES({"Nationalfeiertag", x.y >= 1967 ? 1 : 0})},
  {304, /* 31 Oct */ WHEN(StartsWith(x.region, "D") && x.y >= 1667), Reformationstag},
  {305, /* 1 Nov  */ WHEN(x.y > 813),
                     GIVES({"Allerheiligen", x.IsOneOf({"D-BW", "D-BY", "D-NW", "D-RP", "D-SL"}) || x.inA ? 1 : 0})},
  {306, /* 2 Nov  */ WHEN(x.y > 990),         GIVES({"Allerseelen", 0})},
  {313, /* 9 Nov  */ WHEN(In(x.y, 1939, 1944)), GIVES({"Gedenktag für die Bewegung", 1})},
  {315, /* 11 Nov */ WHEN(x.y > 400),         GIVES(StateDay("Martinstag", x.Is("A-B")))},
  {319, /* 15 Nov */ WHEN(x.y > 400 && StartsWith(x.region, "A") && x.y > 1484),
                     GIVES(StateDay("Leopold III. (Österreich)", x.IsOneOf({"A-W", "A-NÖ"})))},
  {340, /* 6 Dec  */ WHEN(x.y > 550),         GIVES({"Nikolaus", 0})},
  {342, /* 8 Dec  */ WHEN(x.y > 550),         GIVES({"Mariä Empfängnis", x.inA ? 1 : 0})},
  {358, /* 24 Dec */ WHEN(x.y > 335),         GIVES({"Heiligabend", 0, false,
                            x.inA && x.y >= kFirstAustrianBankDayYear ? HolidayKind::kBankDay
                                                                      : HolidayKind::kNamed})},
  {359, /* 25 Dec */ WHEN(x.y > 335),         GIVES({"1. Weihnachtstag", 1})},
  {360, /* 26 Dec */ WHEN(x.y > 335),         GIVES({"2. Weihnachtstag", 1})},
  {365, /* 31 Dec */ WHEN(x.y > 812),         GIVES({"Silvester", 0})},
  {131, /* 11 May */ WHEN(true),              GIVES({x.y >= 600 ? "Eishlg. Mamertus" : "", 0})},
  {132, /* 12 May */ WHEN(true),              GIVES({x.y >= 600 ? "Eishlg. Pankratius" : "", 0})},
  {133, /* 13 May */ WHEN(true),              GIVES({x.y >= 600 ? "Eishlg. Servatius" : "", 0})},
  {134, /* 14 May */ WHEN(true),              GIVES({x.y >= 600 ? "Eishlg. Bonifatius" : "", 0})},
  {135, /* 15 May */ WHEN(true),              GIVES({x.y >= 600 ? "Eishlg. Sophia = Kalte Sophie" : "", 0})},
};

const FixedRow kCroatianFixed[] = {
  {1,   /* 1 Jan  */ WHEN(true),       GIVES({"Neujahr", 1})},
  {6,   /* 6 Jan  */ WHEN(true),       GIVES({"Dreikönigsfest", 1})},
  {121, /* 1 May  */ WHEN(true),       GIVES({"Tag der Arbeit", 1})},
  {150, /* 30 May */ WHEN(x.y >= 2020), GIVES({"Tag der Staatlichkeit", 1})},
  {173, /* 22 Jun */ WHEN(x.y >= 1992), GIVES({"Tag des antifaschistischen Kampfes", 1})},
  {176, /* 25 Jun */ WHEN(In(x.y, 1992, 2019)), GIVES({"Tag der Staatlichkeit", 1})},
  {217, /* 5 Aug  */ WHEN(true),       GIVES({"Tag des Sieges und der heimatlichen Dankbarkeit", 1})},
  {227, /* 15 Aug */ WHEN(x.y > 813),  GIVES({"Mariä Himmelfahrt", 1})},
  {281, /* 8 Oct  */ WHEN(In(x.y, 1992, 2019)), GIVES({"Unabhängigkeitstag", 1})},
  {305, /* 1 Nov  */ WHEN(x.y > 813),  GIVES({"Allerheiligen", 1})},
  {322, /* 18 Nov */ WHEN(x.y >= 2020), GIVES({"Gedenktag für die Opfer des Heimatkrieges", 1})},
  {359, /* 25 Dec */ WHEN(x.y > 335),  GIVES({"1. Weihnachtstag", 1})},
  {360, /* 26 Dec */ WHEN(x.y > 335),  GIVES({"2. Weihnachtstag", 1})},
};

const FixedRow kDanishFixed[] = {
  {1,   /* 1 Jan  */ WHEN(true),       GIVES({"Neujahr", 1})},
  {156, /* 5 Jun  */ WHEN(x.y > 335),  GIVES({"Tag der dänischen Verfassung", 0})},
  {358, /* 24 Dec */ WHEN(x.y > 335),  GIVES({"Heiligabend", 0})},
  {359, /* 25 Dec */ WHEN(x.y > 335),  GIVES({"1. Weihnachtstag", 1})},
  {360, /* 26 Dec */ WHEN(x.y > 335),  GIVES({"2. Weihnachtstag", 1})},
  {365, /* 31 Dec */ WHEN(true),       GIVES({"Silvester", 0})},
};

// clang-format on

#undef WHEN
#undef GIVES

// Runs the rows in order; the first row whose day and condition hold decides, unless it
// goes on. The name of a row that goes on stays unless a later row names the day.
template <typename Row, typename DayOfRow>
Verdict FirstMatch(std::span<const Row> rows, const Day& x, DayOfRow dayOfRow) {
  Verdict last;
  for (const Row& row : rows) {
    if (dayOfRow(row, x) != x.d || !row.when(x)) continue;
    last = row.gives(x);
    if (!last.goesOn) return last;
  }
  last.result = 0;
  last.kind = HolidayKind::kNamed;
  return last;
}

// The kind of a decided row: legal for a result of 1, else what the row names.
HolidayKind KindOfVerdict(int result, HolidayKind kind) {
  return result > 0 ? HolidayKind::kLegal : kind;
}

HolidayKind Stronger(HolidayKind a, HolidayKind b) {
  return static_cast<int>(a) >= static_cast<int>(b) ? a : b;
}

// The rule tables of a region's country; empty for a country without holiday rules.
struct RuleTables {
  std::span<const MovableRow> movable;
  std::span<const FixedRow> fixed;

  bool Known() const { return !fixed.empty(); }
};

RuleTables TablesOf(const Day& x) {
  if (x.inD || x.inA) return {kGermanAustrianMovable, kGermanAustrianFixed};
  if (InCountry(x.region, "HR")) return {kCroatianMovable, kCroatianFixed};
  if (InCountry(x.region, "DK")) return {kDanishMovable, kDanishFixed};
  return {};
}

// The movable rows count from these Sundays; x.e must be a known Easter.
void FillAnchors(Day& x) {
  for (Anchor anchor : {Anchor::Easter, Anchor::Helden, Anchor::Ernte, Anchor::Adv4}) {
    x.anchors[static_cast<int>(anchor)] = AnchorDay(anchor, x);
  }
}

bool CountryKeepsHolidays(std::string_view region, int year) {
  const int since = HolidaysSince(region);
  return since != 0 && year >= since;
}

long long MovableDayOfRow(const MovableRow& row, const Day& x) {
  return x.anchors[static_cast<int>(row.anchor)] + row.offset;
}

long long FixedDayOfRow(const FixedRow& row, const Day& x) {
  return FixedDay(row.k, x);
}

int SecondSundayOfMay(int year) {
  const int mayFirst = GregorianJD(year, 5, 1);
  const int sunday = mayFirst + (7 - WeekDayOf(mayFirst)) % 7 + 7;
  return sunday - GregorianJD(year, 1, 1) + 1;
}

// The day of the year on which the movable lookup adds Muttertag, or 0. It is the Gregorian
// day of the year even when the caller counts Julian days.
int MothersDay(std::string_view region, int year) {
  const bool kept =
      (InCountry(region, "D") || InCountry(region, "A")) && year > 1933 && year <= 9999;
  return kept ? SecondSundayOfMay(year) : 0;
}

// Muttertag joins the movable name of its day.
void NameMothersDay(int d, int mothersDay, std::string& name) {
  if (mothersDay == 0 || d != mothersDay) return;
  name = name.empty() ? "Muttertag" : name + ", Muttertag";
}

// What the rows give for one day when a whole year is expanded at once.
struct DayVerdict {
  const char* name = "";
  int result = 0;
  HolidayKind kind = HolidayKind::kNamed;
  bool decided = false;
};

// The year-wide twin of FirstMatch: each row lands on its day once, and per day the first
// row whose condition holds decides, exactly as FirstMatch tries the rows for that day.
template <typename Row, typename DayOfRow>
void ExpandRows(std::span<const Row> rows, const Day& x, DayOfRow dayOfRow, DayVerdict* byDay) {
  for (const Row& row : rows) {
    const long long d = dayOfRow(row, x);
    if (d < 1 || d > x.Length()) continue;
    DayVerdict& day = byDay[d];
    if (day.decided || !row.when(x)) continue;
    const Verdict v = row.gives(x);
    day.name = v.name;
    if (!v.goesOn) {
      day.result = v.result;
      day.kind = KindOfVerdict(v.result, v.kind);
      day.decided = true;
    }
  }
}

}  // namespace

std::string HolidayTablesVersion() {
  return "4.020 Stand 2026";
}

int HolidayEra(std::string_view region, int year) {
  if (In(year, 1933, 1945)) return 4;
  if (!In(year, 1946, 1990)) return 0;
  const bool eastern = region == "D-BB" || region == "D-OB" || region == "D-MV" ||
                       region == "D-SN" || region == "D-ST" || region == "D-TH";
  if (year <= 1949) return eastern ? 8 : 5;
  return eastern ? 9 : 10;
}

bool IsEastEra(int era) {
  return era == 8 || era == 9;
}

int MovableHoliday(int d, int easter, int year, std::string_view region, int leap,
                   std::string& name) {
  name.clear();
  if (easter < 1) return -1;
  Day x = DayOf(d, easter, year, leap, region);
  const RuleTables tables = TablesOf(x);
  if (!tables.Known()) return 0;
  FillAnchors(x);
  const Verdict v = FirstMatch(tables.movable, x, MovableDayOfRow);
  name = v.name;
  return v.result;
}

int FixedHoliday(int d, int year, int leap, std::string_view region, std::string& name) {
  name.clear();
  const Day x = DayOf(d, 0, year, leap, region);
  const RuleTables tables = TablesOf(x);
  if (tables.Known()) {
    const Verdict v = FirstMatch(tables.fixed, x, FixedDayOfRow);
    name = v.name;
    return v.result;
  }
  name = std::string(kNoHolidayRules);  // a plain assign trips a false -Wrestrict in g++ 12
  return 0;
}

int CountryHolidayYears(std::string_view region, int year, int result) {
  return CountryKeepsHolidays(region, year) ? result : 0;
}

int LegalHolidayLookup(int d, int easter, int year, std::string_view region, int leap,
                       std::string& name) {
  name.clear();
  const int result = MovableHoliday(d, easter, year, region, leap, name);
  NameMothersDay(d, MothersDay(region, year), name);
  return CountryHolidayYears(region, year, result);
}

int OtherHolidayLookup(int d, int year, int leap, std::string_view region, std::string& name) {
  name.clear();
  return CountryHolidayYears(region, year, FixedHoliday(d, year, leap, region, name));
}

HolidayKind HolidayKindLookup(int d, int easter, int year, std::string_view region, int leap) {
  if (!CountryKeepsHolidays(region, year)) return HolidayKind::kNamed;
  Day x = DayOf(d, easter, year, leap, region);
  const RuleTables tables = TablesOf(x);
  if (!tables.Known()) return HolidayKind::kNamed;
  const Verdict fixed = FirstMatch(tables.fixed, x, FixedDayOfRow);
  HolidayKind kind = KindOfVerdict(fixed.result, fixed.kind);
  if (easter >= 1) {
    FillAnchors(x);
    const Verdict movable = FirstMatch(tables.movable, x, MovableDayOfRow);
    kind = Stronger(kind, KindOfVerdict(movable.result, movable.kind));
  }
  return kind;
}

std::vector<DayHolidays> HolidaysOfYear(int easter, int year, std::string_view region, int leap) {
  Day x = DayOf(0, easter, year, leap, region);
  std::vector<DayHolidays> days(static_cast<std::size_t>(x.Length()));
  DayVerdict movable[367];
  DayVerdict fixed[367];
  const bool easterKnown = easter >= 1;
  const RuleTables tables = TablesOf(x);
  if (easterKnown && tables.Known()) {
    FillAnchors(x);
    ExpandRows(tables.movable, x, MovableDayOfRow, movable);
  }
  ExpandRows(tables.fixed, x, FixedDayOfRow, fixed);
  const bool countryKept = CountryKeepsHolidays(region, year);
  const int mothersDay = MothersDay(region, year);
  for (int d = 1; d <= x.Length(); ++d) {
    DayHolidays& day = days[static_cast<std::size_t>(d - 1)];
    if (*movable[d].name != '\0') day.legalName = movable[d].name;
    NameMothersDay(d, mothersDay, day.legalName);
    day.legal = countryKept ? (easterKnown ? movable[d].result : -1) : 0;
    if (!tables.Known()) {
      day.otherName = std::string(kNoHolidayRules);
    } else if (*fixed[d].name != '\0') {
      day.otherName = fixed[d].name;
    }
    day.other = countryKept ? fixed[d].result : 0;
    if (countryKept) {
      day.kind = Stronger(fixed[d].kind, easterKnown ? movable[d].kind : HolidayKind::kNamed);
    }
  }
  return days;
}

namespace {

// The days the state laws keep only where they name them; each from the first year of the
// law that is in force today: Bavaria's holiday law of 1980, Saxony's of 1992 and
// Thuringia's of 1994.
enum class LocalDay { kAssumption, kCorpusChristi, kAugsburgPeace, kGoodFriday };

struct LocalRule {
  const char* region;  // a state, or a country for all of its states
  LocalDay day;
  int firstYear;
  int lastYear;
  const char* name;
  const char* where;
};

// Austria's Good Friday held for the members of four churches from the first Good Friday
// under the earliest version of the federal holiday law found with it (in force 26 July
// 1967) until that clause was struck in March 2019.
constexpr LocalRule kLocalRules[] = {
    {"D-BY", LocalDay::kAssumption, 1980, 9999, "Mariä Himmelfahrt",
     "in Gemeinden mit überwiegend katholischer Bevölkerung"},
    {"D-BY", LocalDay::kAugsburgPeace, 1980, 9999, "Augsburger Hohes Friedensfest",
     "im Stadtgebiet von Augsburg"},
    {"D-SN", LocalDay::kCorpusChristi, 1993, 9999, "Fronleichnam",
     "in einigen Gemeinden der Oberlausitz"},
    {"D-TH", LocalDay::kCorpusChristi, 1995, 9999, "Fronleichnam",
     "in Gemeinden mit überwiegend katholischer Bevölkerung"},
    {"A", LocalDay::kGoodFriday, 1968, 2018, "Karfreitag",
     "für Angehörige der evangelischen Kirchen A.B. und H.B., der Altkatholischen Kirche und "
     "der Methodistenkirche"},
};

bool FallsOn(LocalDay day, int jd, const CivilDate& date) {
  switch (day) {
    case LocalDay::kAssumption:
      return date.month == 8 && date.day == 15;
    case LocalDay::kAugsburgPeace:
      return date.month == 8 && date.day == 8;
    case LocalDay::kCorpusChristi:
      return jd == EasterSundayJD(date.year, kGregorian) + 60;
    case LocalDay::kGoodFriday:
      return jd == EasterSundayJD(date.year, kGregorian) - 2;
  }
  return false;
}

}  // namespace

std::optional<LocalHoliday> LocalHolidayOf(int jd, std::string_view region) {
  if (JDInRange(jd) != 1) return std::nullopt;
  const CivilDate date = GregorianDateOfJD(jd);
  for (const LocalRule& rule : kLocalRules) {
    if (InCountry(region, rule.region) && date.year >= rule.firstYear &&
        date.year <= rule.lastYear && FallsOn(rule.day, jd, date)) {
      return LocalHoliday{rule.name, rule.where};
    }
  }
  return std::nullopt;
}

HolidayKind HolidayKindOf(HolidayKind rulesKind, int jd, std::string_view region) {
  if (rulesKind == HolidayKind::kLegal || !LocalHolidayOf(jd, region)) return rulesKind;
  return HolidayKind::kLegalInPart;
}

HolidayKind HolidayKindOfJD(int jd, std::string_view region, int calendar) {
  if (JDInRange(jd) != 1) return HolidayKind::kNamed;
  const bool julian = calendar == kJulian;
  const CivilDate date = DateOfJD(jd, calendar);
  const int first = julian ? JulianJD(date.year, 1, 1) : GregorianJD(date.year, 1, 1);
  const int leap = (julian ? IsJulLeapYear(date.year) : IsLeapYear(date.year)) ? 1 : 0;
  const int easter = julian ? JulEasterDay(date.year) : EasterDay(date.year);
  const HolidayKind rulesKind = HolidayKindLookup(jd - first + 1, easter, date.year, region, leap);
  return HolidayKindOf(rulesKind, jd, region);
}

const char* HolidayKindCode(HolidayKind kind) {
  switch (kind) {
    case HolidayKind::kLegal:
      return "legal";
    case HolidayKind::kLegalInPart:
      return "legal_in_part";
    case HolidayKind::kStateDay:
      return "state_day";
    case HolidayKind::kBankDay:
      return "bank_day";
    case HolidayKind::kNamed:
      break;
  }
  return "named";
}

std::string HolidayKindMark(HolidayKind kind, std::string_view where) {
  switch (kind) {
    case HolidayKind::kLegal:
      return "gesetzl.";
    case HolidayKind::kLegalInPart:
      return "gesetzl. " + std::string(where);
    case HolidayKind::kStateDay:
      return "Landesfeiertag";
    case HolidayKind::kBankDay:
      return "Bankfeiertag";
    case HolidayKind::kNamed:
      break;
  }
  return {};
}

bool HasHolidayRules(std::string_view region) {
  for (const char* country : {"D", "A", "HR", "DK"}) {
    if (InCountry(region, country)) return true;
  }
  return false;
}

bool IsKnownRegion(std::string_view region) {
  for (const KnownRegion& known : KnownRegions()) {
    if (known.code == region) return true;
  }
  return false;
}

}  // namespace kal
