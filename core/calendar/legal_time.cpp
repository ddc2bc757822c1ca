#include "core/calendar/legal_time.hpp"

#include <vector>

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/regions.hpp"

namespace kal {
namespace {

// How the clocks changed on a day.
constexpr ClockChange kNoSwitch{};
constexpr ClockChange kWinterAt0200{120, kMESZ, kMEZ};
constexpr ClockChange kWinterAt0300{180, kMESZ, kMEZ};
constexpr ClockChange kSummerAt0200{120, kMEZ, kMESZ};
constexpr ClockChange kSummerAt0300{180, kMEZ, kMESZ};
constexpr ClockChange kWinterAt0100{60, kMESZ, kMEZ};
constexpr ClockChange kDoubleSummerEnd{180, kMEHSZ, kMESZ};

const char* ZoneOf(int result) {
  return result == kMEHSZ ? "MEHSZ" : result == kMESZ ? "MESZ" : "MEZ";
}

std::string WallTime(int minuteOfDay) {
  const int hours = minuteOfDay / 60;
  const int minutes = minuteOfDay % 60;
  return {static_cast<char>('0' + hours / 10), static_cast<char>('0' + hours % 10), ':',
          static_cast<char>('0' + minutes / 10), static_cast<char>('0' + minutes % 10)};
}

// "Sommerzeit: 02:00 MEZ = 03:00 MESZ\n\r": the change as the day's texts write it, named
// after the time it changes to.
std::string SwitchText(const ClockChange& change) {
  if (change.before == 0) return "";
  const char* kind = change.after == kMEHSZ  ? "Hochsommerzeit"
                     : change.after == kMESZ ? "Sommerzeit"
                                             : "Winterzeit";
  int afterMinute = change.minuteOfDay + (change.after - change.before) * 60;
  if (afterMinute >= 24 * 60) afterMinute -= 24 * 60;
  return std::string(kind) + ": " + WallTime(change.minuteOfDay) + " " + ZoneOf(change.before) +
         " = " + WallTime(afterMinute) + " " + ZoneOf(change.after) + "\n\r";
}

// Who kept a historical period. Germany splits once: in 1945 the Soviet-occupied regions
// (Berlin included) ran their own summer time.
enum Keepers : unsigned {
  kWestGermany = 1,
  kSovietZone = 2,
  kAustria = 4,
  kGermany = kWestGermany | kSovietZone,
  kGermanyAndAustria = kGermany | kAustria,
};

struct SummerPeriod {
  unsigned keepers;
  int start;  // first day of summer time
  int end;    // first day of winter time again
  ClockChange startChange;
  ClockChange endChange;
  int doubleStart = 0;  // double summer time [doubleStart, doubleEnd), if any
  int doubleEnd = 0;
  ClockChange doubleStartChange{};
};

int FirstMonday(int month, int year) {
  return NthWeekdayOfMonth(month, year, 1, 1);
}
int NthSunday(int n, int month, int year) {
  return NthWeekdayOfMonth(month, year, n, 7);
}

const std::vector<SummerPeriod>& History() {
  static const std::vector<SummerPeriod> periods = {
      {kGermanyAndAustria, FirstMonday(5, 1916), NthSunday(1, 10, 1916), kNoSwitch, kWinterAt0100},
      {kGermanyAndAustria, NthWeekdayOfMonth(4, 1917, 3, 1), NthWeekdayOfMonth(9, 1917, 3, 1),
       kSummerAt0200, kWinterAt0300},
      {kGermanyAndAustria, NthWeekdayOfMonth(4, 1918, 3, 1), NthWeekdayOfMonth(9, 1918, 3, 1),
       kSummerAt0200, kWinterAt0300},
      {kAustria, 2422420, 2422581, kSummerAt0200, kWinterAt0300},
      // One summer time from 1940 to 1942, without a winter between.
      {kGermanyAndAustria, FirstMonday(4, 1940), FirstMonday(11, 1942), kSummerAt0200,
       kWinterAt0300},
      {kGermanyAndAustria, LastWeekdayOfMonth(3, 1943, 1), FirstMonday(10, 1943), kSummerAt0200,
       kWinterAt0300},
      {kGermanyAndAustria, FirstMonday(4, 1944), FirstMonday(10, 1944), kSummerAt0200,
       kWinterAt0300},
      {kWestGermany, FirstMonday(4, 1945), NthSunday(3, 9, 1945), kSummerAt0200, kWinterAt0200},
      {kAustria, FirstMonday(4, 1945), 2431558, kSummerAt0200, kWinterAt0200},
      {kSovietZone,
       FirstMonday(4, 1945),
       NthSunday(3, 11, 1945),
       kSummerAt0300,
       kWinterAt0300,
       NthWeekdayOfMonth(5, 1945, 4, 4),
       LastWeekdayOfMonth(9, 1945, 1),
       {120, kMESZ, kMEHSZ}},
      // 1946 ended on Monday 07.10.1946 (2432101), not on the first Sunday of October.
      {kGermany, NthSunday(2, 4, 1946), 2432101, kSummerAt0200, kWinterAt0300},
      {kGermany,
       NthSunday(1, 4, 1947),
       NthSunday(1, 10, 1947),
       kSummerAt0300,
       kWinterAt0300,
       NthSunday(2, 5, 1947),
       LastWeekdayOfMonth(6, 1947, 7),
       {180, kMESZ, kMEHSZ}},
      {kGermany, NthSunday(3, 4, 1948), NthSunday(1, 10, 1948), kSummerAt0200, kWinterAt0300},
      // Austria kept its own dates after the war, and no double summer time in 1947.
      {kAustria, 2431925, 2432101, kSummerAt0200, kWinterAt0300},
      {kAustria, 2432282, 2432464, kSummerAt0200, kWinterAt0300},
      {kAustria, 2432660, 2432828, kSummerAt0200, kWinterAt0300},
      // Austria's post-war summer time ended in 1948; the next came in 1980.
      {kGermany, NthSunday(2, 4, 1949), NthSunday(1, 10, 1949), kSummerAt0200, kWinterAt0300},
  };
  return periods;
}

// Changes that belong to a day rather than to a period: the change on the evening before
// the first summer-time day of 1916, and Austria's changes at midnight in 1980.
struct DayChange {
  unsigned keepers;
  int jd;
  ClockChange change;
};

constexpr DayChange kDayChanges[] = {
    {kGermanyAndAustria, 2420984, {23 * 60, kMEZ, kMESZ}},
    {kAustria, 2444336, {0, kMEZ, kMESZ}},
    {kAustria, 2444510, {24 * 60, kMESZ, kMEZ}},
    {kAustria, 2444511, kNoSwitch},  // Austria had changed back the evening before.
};

constexpr int kFirstDayOf1500 = 2268924;

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool InSovietZone(std::string_view region) {
  const std::string_view code = Trimmed(region);
  for (const char* zone : {"D-BE", "D-BB", "D-MV", "D-SN", "D-ST", "D-TH", "D-WB", "D-OB"}) {
    if (code == zone) return true;
  }
  return false;
}

// The keeper class of a region, 0 for regions without the German or Austrian history.
unsigned KeeperOf(std::string_view region) {
  if (RegionBelongsTo(region, "A")) return kAustria;
  if (!RegionBelongsTo(region, "D")) return 0;
  return InSovietZone(region) ? kSovietZone : kWestGermany;
}

// Zone time began on different days; the note replaces the switch text before that.
struct ZoneTimeStart {
  int jd;
  const char* note;
};

ZoneTimeStart ZoneTimeStartOf(std::string_view region, unsigned keeper) {
  if (keeper == kAustria) return {2411734, "MEZ erst ab 01.01.1891\n\r"};
  if (keeper != 0 && region != "D-BW" && region != "D-BY") {
    return {2412555, "MEZ erst ab 01.04.1893\n\r"};
  }
  return {2412190, "MEZ erst ab 01.04.1892\n\r"};
}

int LastSunday(int month, int year) {
  const int last = GregorianJD(year, month, DaysInMonth(month, year));
  return last - WeekDayOf(last) % 7;
}

struct DayState {
  int result = kMEZ;
  ClockChange change{};
  ClockChange doubleChange{};  // into or out of double summer time
};

DayState HistoricalState(int jd, unsigned keeper) {
  DayState state;
  for (const SummerPeriod& period : History()) {
    if ((period.keepers & keeper) == 0 || jd < period.start || jd > period.end) continue;
    if (jd < period.end) state.result = kMESZ;
    if (jd == period.start) state.change = period.startChange;
    if (jd == period.end) state.change = period.endChange;
    if (jd >= period.doubleStart && jd < period.doubleEnd) state.result = kMEHSZ;
    if (jd == period.doubleStart) state.doubleChange = period.doubleStartChange;
    if (jd == period.doubleEnd) state.doubleChange = kDoubleSummerEnd;
  }
  return state;
}

DayState PresentState(int jd, int year) {
  DayState state;
  const int start = year == 1980 ? NthWeekdayOfMonth(4, 1980, 1, 7) : LastSunday(3, year);
  const int end = LastSunday(year <= 1995 ? 9 : 10, year);
  if (jd >= start && jd < end) state.result = kMESZ;
  if (jd == start) state.change = kSummerAt0200;
  if (jd == end) state.change = kWinterAt0300;
  return state;
}

// The legal time of a day, its zone, and its change of the clocks; before zone time the note
// on when it began, and no change.
int DayOf(int jd, std::string_view region, std::string& zone, ClockChange& change,
          const char*& zoneTimeNote) {
  zone.clear();
  change = kNoSwitch;
  zoneTimeNote = nullptr;
  if (JDInRange(jd) != 1) return 0;
  const int year = GregorianDateOfJD(jd).year;
  const unsigned keeper = KeeperOf(region);
  DayState state;
  if (year >= 1980) {
    state = PresentState(jd, year);
  } else if (keeper != 0 && year >= 1916 && year <= 1949) {
    state = HistoricalState(jd, keeper);
  }
  zone = ZoneOf(state.result);
  change = state.doubleChange.before != 0 ? state.doubleChange : state.change;
  for (const DayChange& day : kDayChanges) {
    if (day.jd == jd && (day.keepers & keeper) != 0) change = day.change;
  }
  const ZoneTimeStart zoneTime = ZoneTimeStartOf(region, keeper);
  if (jd < zoneTime.jd) {
    zone = jd < kFirstDayOf1500 ? "WOZ" : "MOZ";
    change = kNoSwitch;
    zoneTimeNote = zoneTime.note;
  }
  return state.result;
}

}  // namespace

int LegalTime(int jd, std::string_view region, std::string& zone, std::string& switchText) {
  ClockChange change;
  const char* note = nullptr;
  const int result = DayOf(jd, region, zone, change, note);
  switchText = note ? note : SwitchText(change);
  return result;
}

bool ClockChangeOf(int jd, std::string_view region, ClockChange& change) {
  std::string zone;
  const char* note = nullptr;
  return DayOf(jd, region, zone, change, note) != 0 && change.before != 0;
}

int LegalTimeOfDay(int jd) {
  std::string zone, switchText;
  return LegalTime(jd, "", zone, switchText);
}

}  // namespace kal
