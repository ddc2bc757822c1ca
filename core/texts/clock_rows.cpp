#include "core/texts/clock_rows.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/legal_day.hpp"
#include "core/calendar/legal_time.hpp"
#include "core/calendar/regions.hpp"
#include "core/calendar/sun_times.hpp"
#include "core/notation/notations.hpp"
#include "core/numbers/int_text.hpp"
#include "core/services/settings.hpp"
#include "core/services/text_services.hpp"
#include "core/services/time_of_day.hpp"

namespace kal {
namespace {

constexpr const char* kEnd = "\r\n";
constexpr long long kHour = 3600;
constexpr const char* kGoerlitz = "MEZ = 15 Grad östliche Länge (MOZ Görlitz)";
constexpr const char* kSummerTimeArticle = "/wiki/MESZ#Mitteleurop.C3.A4ische_Sommerzeit";

bool SecondsOfTime(std::string_view time, long long& seconds) {
  const std::string normal = NormalizeTimeText(time);
  if (normal.empty() || normal[0] == '+' || normal[0] == '-') return false;
  seconds = SecondsOfNormalised(normal);
  return true;
}

// A piece of a coordinate text; ReadInt takes the blanks before the digits.
int PieceOf(std::string_view text, std::size_t pos, std::size_t count) {
  return pos < text.size() ? ReadIntOrZero(text.substr(pos, count)) : 0;
}

std::string Article(const char* path) {
  return EncyclopediaAddress(path);
}

std::vector<std::string> PlaceLinks(const std::string& name) {
  if (name.empty()) return {};
  return {EncyclopediaArticle(name)};
}

std::string InitiativeLine() {
  return std::string("rechte Maustaste = ") + SettingValue(Setting::InitiativeName);
}

// The fixed captions and links, and the hints of a MEZ day.
void SetFixedLabels(ClockView& v, const std::string& regionName, const std::string& capital) {
  auto& l = v.labels;
  const std::string legalIn = "gesetzliche Zeit in " + regionName;
  l[1] = {regionName, "", PlaceLinks(regionName), "", false};
  l[3] = {capital, "Hauptstadt", PlaceLinks(capital), "", false};
  l[5].hint = "Nördliche Breite";
  l[5].leftLinks = {Article("/wiki/Geographische_Breite")};
  l[6].hint = "Östliche Länge";
  l[6].leftLinks = {Article("/wiki/Geographische_L%C3%A4nge")};
  l[7].hint = "Julianisches Datum";
  l[27] = {"Julianisches Datum", "", {Article("/wiki/Julianisches_Datum")}, "", false};
  l[8] = {"Moskauer Sommerzeit", "MST = MEZ +03:00", {Article("/wiki/UTC%2B4")}, "", false};
  l[10] = {"Moskauer Zeit ", "MSK = MEZ +02:00", {Article("/wiki/Moskauer_Zeit")}, "", false};
  l[22] = {"= Ost. Sommerzeit", "OESZ = MSK", {Article("/wiki/UTC%2B3")}, "", false};
  l[12] = {"Mittel. Sommerzeit ",
           std::string("MESZ = MEZ +01:00") + kEnd + InitiativeLine(),
           {},
           "",
           false};
  l[24] = {
      "= Ost. Zeit", "OEZ = MEZ +01:00", {Article("/wiki/Osteurop%C3%A4ische_Zeit")}, "", false};
  l[14] = {"Mittel. Zeit ", legalIn + kEnd + kGoerlitz, {Article("/wiki/MEZ")}, "", false};
  l[26] = {
      "= West. Sommerzeit", "WESZ = MEZ", {Article("/wiki/Westeurop%C3%A4ische_Zeit")}, "", false};
  l[16] = {"UTC ", "UTC = MEZ -01:00", {Article("/wiki/UTC")}, "", false};
  l[28] = {"= Westeuropäische Zeit",
           "WEZ = MEZ -01:00",
           {Article("/wiki/Westeurop%C3%A4ische_Zeit")},
           "",
           false};
  l[18] = {"Mittlere Ortzeit in " + capital,
           "",
           {Article("/wiki/Ortszeit#Die_mittlere_Ortszeit_.28MOZ.29")},
           "",
           false};
  l[20] = {"Wahre Ortzeit in " + capital,
           "",
           {Article("/wiki/Ortszeit#Die_wahre_Ortszeit_.28WOZ.29")},
           "",
           false};
  // The summer-time captions also lead to the summer-time article and, with any other
  // button, to the initiative for permanent standard time.
  for (const int n : {8, 10, 12, 22, 26}) {
    l[n].leftLinks.push_back(Article(kSummerTimeArticle));
    l[n].otherLink = SettingValue(Setting::InitiativePage);
  }
}

// The hints of the legal-time code (1 keeps the MEZ hints apart from 14).
void SetCodeHints(ClockView& v, const std::string& regionName) {
  auto& l = v.labels;
  const std::string legalIn = "gesetzliche Zeit in " + regionName;
  const std::string initiative = InitiativeLine();
  if (v.legalCode == kMEHSZ) {
    l[10].hint = "MSK = MEHSZ = MEZ +02:00, " + legalIn + kEnd + initiative;
    l[8].hint = "MST = MEHSZ +01:00";
    l[12].hint = "MEHSZ = MESZ +01:00";
    // Eastern European time is one hour behind double summer time.
    l[24].hint = "OEZ = MEHSZ -01:00";
    l[14].hint = "MEZ = MEHSZ -02:00";
    l[26].hint = "WESZ = MEHSZ -02:00";
    l[16].hint = "UTC = MEHSZ -03:00";
    l[28].hint = "WEZ = MEHSZ -03:00";
  } else if (v.legalCode == kMESZ) {
    l[10].hint = "MSK = MESZ +01:00";
    l[8].hint = "MST = MESZ +02:00";
    l[12].hint = legalIn + kEnd + initiative;
    l[24].hint = "OEZ = MESZ";
    l[14].hint = "MEZ = MESZ -01:00";
    l[26].hint = "WESZ = MESZ -01:00";
    l[16].hint = "UTC = MESZ -02:00";
    l[28].hint = "WEZ = MESZ -02:00";
  } else {
    l[14].hint = legalIn + kEnd + initiative;
  }
}

bool InWindow(int jd, int after, int before) {
  return jd > after && jd < before;
}

void ApplyHistory(ClockView& v, int jd, int year, const std::string& region,
                  const std::string& regionName) {
  auto& l = v.labels;
  const std::string legalIn = "gesetzliche Zeit in " + regionName;
  const std::string initiative = InitiativeLine();
  if (year == 1945 && InWindow(jd, 2431599, 2431779)) {
    if (v.legalCode == kMEZ) l[14].hint = "MEZ = " + legalIn;
    if (v.legalCode == kMESZ) l[12].hint = "MESZ = MEZ +01:00, " + legalIn + kEnd + initiative;
    if (v.legalCode == kMEHSZ) {
      l[10].hint = "MSK = MEHSZ = MEZ +02:00, " + legalIn + kEnd + initiative;
    }
  }
  if (IsBeforeZoneTime(v.zone)) {
    for (const int n : {10, 12, 14, 18, 20}) l[n].red = false;
    l[v.zone == "MOZ" ? 18 : 20].red = true;
    l[14].hint = std::string(kGoerlitz) + "\n\r" + v.switchText;
  }
  if ((region == "D-BW" || region == "D-BY") && InWindow(jd, 2412189, 2412555)) {
    l[14].hint = "MEZ = " + legalIn;
  }
  if (year >= 2011 && year <= 2014) {
    l[8].hint += std::string(kEnd) + "vom 25.03.2011 02:00 MSK bis 26.10.2014 ganzjährig " +
                 "Moskauer Sommerzeit," + kEnd + "seitdem ganzjährig Moskauer Zeit";
  }
  if (RegionBelongsTo(region, "A") && jd > 2411733) l[14].hint = "MEZ = Zeit in " + regionName;
}

std::string ZoneOfCode(int code) {
  return code == kMEHSZ ? "MEHSZ" : code == kMESZ ? "MESZ" : "MEZ";
}

std::string HourText(long long seconds) {
  return seconds == kSecondsPerDay ? "24:00" : ClockTextOfDaySeconds(seconds).substr(0, 5);
}

// On the day the clocks change, the zone that holds at one moment of it: the old zone before
// the change, the new one after. The moment is the legal time of that day (a time of the
// repeated hour is read as its first pass, one of the skipped hour in the old zone), or a
// UTC time whose legal time falls on that day. Sets the note that names the hour.
struct SwitchMoment {
  int code = 0;
  long long legal = 0;  // seconds after the day's midnight
  std::string note;
};

bool MomentOnSwitchDay(const ClockChange& change, long long given, ClockTimeKind kind,
                       SwitchMoment& moment) {
  const long long switchWall = change.minuteOfDay * 60LL;
  const long long shift = (change.after - change.before) * kHour;
  const long long switchUtc = switchWall - change.before * kHour;
  bool second = false;
  if (kind == ClockTimeKind::Legal) {
    moment.legal = given;
    moment.code = given < switchWall || (shift > 0 && given < switchWall + shift) ? change.before
                                                                                  : change.after;
  } else {
    // The first pass of this UTC time of day whose legal time lies on the day.
    bool found = false;
    for (long long day = -1; day <= 1 && !found; ++day) {
      const long long utc = given + day * kSecondsPerDay;
      const int code = utc < switchUtc ? change.before : change.after;
      const long long legal = utc + code * kHour;
      if (legal < 0 || legal >= kSecondsPerDay) continue;
      found = true;
      moment = {code, legal, ""};
      second = shift < 0 && code == change.after;
    }
    if (!found) return false;
  }
  const long long first = std::min(switchWall, switchWall + shift);
  const long long last = std::max(switchWall, switchWall + shift);
  if (moment.legal < first || moment.legal >= last) return true;
  const std::string hour = HourText(first) + "–" + HourText(last);
  const std::string zone = " (" + ZoneOfCode(moment.code) + ")";
  if (shift < 0) {
    moment.note = hour + " zweimal: " + HourText(moment.legal) + " hier zum " +
                  (second ? "zweiten" : "ersten") + " Mal" + zone;
  } else {
    moment.note =
        hour + " fällt aus: " + HourText(moment.legal) + " gilt als " + ZoneOfCode(moment.code);
  }
  return true;
}

int LegalFieldOf(const ClockView& v) {
  if (v.zone == "MOZ") return kMeanLocalField;
  if (v.zone == "WOZ") return kTrueLocalField;
  if (v.legalCode == kMEHSZ) return 1;
  if (v.legalCode == kMESZ) return 2;
  return 3;
}

bool MarkedLegal(const ClockView& v, int field) {
  const bool zoneTime = v.zone == "MEZ" || v.zone == "MESZ" || v.zone == "MEHSZ";
  return zoneTime && field == v.legalField;
}

std::string ResultText(const ClockView& v, int jd, const std::string& date,
                       const std::string& regionName, const std::string& capital) {
  const auto& l = v.labels;
  std::string text = std::string(kClockTitle) + " am " + WeekDayNameOf(WeekDayOf(jd)).substr(0, 2) +
                     ", " + date + " = " + GregToJulDate(date) + " jul." + kEnd;
  text += "in " + capital + " (" + regionName + ")" + kEnd;
  text += l[5].caption + ", " + l[6].caption + kEnd;
  text += l[7].caption + " " + l[27].caption + kEnd;
  for (int field = 0; field < kClockFields; ++field) {
    text += v.times[field] + " " + ClockRowCaption(v, field);
    if (MarkedLegal(v, field)) text += " (gesetzl. Zeit)";
    if (field == v.legalField && !MarkedLegal(v, field)) text += " (gebr. Zeit)";
    text += kEnd;
  }
  return text;
}

}  // namespace

std::string ClockRowCaption(const ClockView& view, int field) {
  if (field < 0 || field >= kClockFields) return "";
  std::string caption = view.Label(kClockCaptionLabel[field]).caption;
  if (kClockSecondCaptionLabel[field] != 0) {
    caption += view.Label(kClockSecondCaptionLabel[field]).caption;
  }
  return caption;
}

long long MeanLocalOffsetSeconds(std::string_view longitude) {
  const bool west = longitude.substr(0, 3).find('-') != std::string_view::npos;
  const long long degrees = std::llabs(PieceOf(longitude, 0, 3));
  const long long arcSeconds =
      degrees * 3600 + PieceOf(longitude, 4, 2) * 60LL + PieceOf(longitude, 7, 2);
  // 15 seconds of arc are one second of time; integer division cuts toward zero.
  return (west ? -arcSeconds : arcSeconds) / 15;
}

std::string SignedOffsetText(long long seconds) {
  std::string carry, text;
  SecondsToText(seconds, carry, text);
  return text;
}

std::string UtcTimeOfField(int field, std::string_view time) {
  long long seconds = 0;
  if (field < 0 || field > 4 || !SecondsOfTime(time, seconds)) return "";
  return ClockTextOfDaySeconds(seconds - (4 - field) * kHour);
}

ClockView ClockOf(const ClockInput& input) {
  ClockView v;
  std::string jdText;
  long long given = 0;
  if (DateToJD(input.date, jdText) != 1 || !SecondsOfTime(input.time, given)) return v;
  const int jd = ReadIntOrZero(jdText);
  const std::string region(TrimBlanks(input.region));
  const LegalDay day = LegalDayOf(jd, region);
  v.legalCode = day.legalTime;
  v.zone = day.zone;
  v.switchText = day.switchText;
  v.zoneName = day.clockZone;
  if (v.legalCode == 0) return v;
  if (v.switchText.size() >= 2) v.switchText.resize(v.switchText.size() - 2);
  ClockChange change;
  SwitchMoment moment;
  const bool switchDay = !day.beforeZoneTime && ClockChangeOf(jd, region, change) &&
                         MomentOnSwitchDay(change, given, input.kind, moment);
  if (switchDay) {
    v.legalCode = moment.code;
    v.zone = v.zoneName = ZoneOfCode(moment.code);
    v.hourNote = moment.note;
  }

  const std::string regionName = RegionNameOfCode(region);
  const std::string& latitude = day.latitudeText;
  const std::string& longitude = day.longitudeText;
  const std::string& capital = day.capital;

  for (int field = 0; field <= 4; ++field) v.offsets[field] = (4 - field) * kHour;
  const long long mean = MeanLocalOffsetSeconds(longitude);
  v.offsets[kMeanLocalField] = mean;
  v.offsets[kTrueLocalField] = static_cast<long long>(std::trunc(mean + day.equation * 60.0L));
  v.legalField = LegalFieldOf(v);
  const long long legalOffset = v.offsets[v.legalField];

  // The moment: the legal time on the given day, or the UTC time that shows on that day's
  // legal clock. Its UTC day may be the day before or after.
  long long legal = switchDay ? moment.legal : given;
  if (!switchDay && input.kind == ClockTimeKind::Utc) {
    legal = given + legalOffset;
    legal -= FloorDiv(legal, kSecondsPerDay) * kSecondsPerDay;
  }
  const long long utc = legal - legalOffset;
  const int utcJD = jd + static_cast<int>(FloorDiv(utc, kSecondsPerDay));
  v.utcTime = ClockTextOfDaySeconds(utc);
  v.utcDate = JDInRange(utcJD) == 1 ? FormatDate(GregorianDateOfJD(utcJD)) : "";
  v.legalTime = ClockTextOfDaySeconds(legal);
  for (int field = 0; field < kClockFields; ++field) {
    const std::string time = ClockTextOfDaySeconds(utc + v.offsets[field]);
    v.times[field] = input.secondsShown ? time : time.substr(0, 5);
    const int fieldJD = jd + static_cast<int>(FloorDiv(utc + v.offsets[field], kSecondsPerDay));
    v.dates[field] = JDInRange(fieldJD) == 1 ? FormatDate(GregorianDateOfJD(fieldJD)) : "";
  }
  v.meanToLegal = v.offsets[kMeanLocalField] - legalOffset;
  v.trueToLegal = v.offsets[kTrueLocalField] - legalOffset;

  SetFixedLabels(v, regionName, capital);
  v.labels[5].caption = CoordinateText(latitude);
  v.labels[6].caption = CoordinateText(longitude);
  v.labels[7].caption = v.utcDate.empty() ? "" : FormatJD(v.utcDate, v.utcTime, "+00:00");
  SetCodeHints(v, regionName);
  v.labels[kClockCaptionLabel[v.legalField]].red = true;
  if (!v.hourNote.empty()) v.labels[kClockCaptionLabel[v.legalField]].hint += kEnd + v.hourNote;
  ApplyHistory(v, jd, GregorianDateOfJD(jd).year, region, regionName);

  // The hints of the local times count from the zone of the legal-time code.
  const std::string note = IsBeforeZoneTime(v.zone) ? "\n\r" + v.switchText : std::string();
  const long long codeOffset = v.legalCode * kHour;
  v.labels[18].hint = "MOZ = " + v.zoneName + " " +
                      SignedOffsetText(v.offsets[kMeanLocalField] - codeOffset).substr(0, 6) + note;
  v.labels[20].hint = "WOZ ~ " + v.zoneName + " " +
                      SignedOffsetText(v.offsets[kTrueLocalField] - codeOffset).substr(0, 6) + note;
  v.resultText = ResultText(v, jd, FormatDate(GregorianDateOfJD(jd)), regionName, capital);
  v.ok = true;
  return v;
}

}  // namespace kal
