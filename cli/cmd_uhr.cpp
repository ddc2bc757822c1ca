#include <string>

#include "cli/command.hpp"
#include "cli/date_arg.hpp"
#include "cli/json.hpp"
#include "cli/region_arg.hpp"
#include "cli/text_lines.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/notation/notations.hpp"
#include "core/services/time_of_day.hpp"
#include "core/texts/clock_rows.hpp"

namespace kal::cli {
namespace {

constexpr const char* kUhrHelp =
    "Aufruf: kal uhr [DATUM] [UHRZEIT] [--land CODE] [--utc] [--sekunden] [--json]\n"
    "                [--text]\n"
    "\n"
    "Die Uhr des Kalenders: ein Zeitpunkt in sieben Zeitskalen (Moskauer Sommerzeit,\n"
    "Moskauer Zeit, MESZ, MEZ, UTC, mittlere und wahre Ortzeit der Hauptstadt der\n"
    "Region); die gesetzliche Zeit des Tages ist markiert. Fallen die Zeiten auf\n"
    "verschiedene Tage, nennt jede Zeile ihren Tag (\"am TT.MM.JJJJ\").\n"
    "\n"
    "  DATUM        TT.MM.JJJJ (Vorgabe: heute)\n"
    "  UHRZEIT      HH:MM oder HH:MM:SS, die gesetzliche Uhrzeit des Tages\n"
    "               (Vorgabe: jetzt)\n"
    "  --land CODE  Region mit Hauptstadt, etwa D-NI, D-BY, A oder A-W (Vorgabe D-NI)\n"
    "  --utc        UHRZEIT ist die UTC-Zeit\n"
    "  --sekunden   Zeiten mit Sekunden (sonst HH:MM, Sekunden abgeschnitten)\n"
    "  --json       ein JSON-Objekt statt Text\n"
    "  --text       der Text, den die Uhr in die Zwischenablage kopiert\n";

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string RowCaption(const ClockView& v, int field) {
  return Trimmed(ClockRowCaption(v, field));
}

bool IsClockTime(const std::string& text) {
  return IsNotationTime(text) && text.size() == 8;
}

std::string Text(const ClockView& v, const std::string& date, const std::string& region) {
  std::string out;
  const auto line = [&out](const std::string& label, const std::string& value) {
    out += LabelLine(label, value, 34);
  };
  line("Datum", date + " (" + GregToJulDate(date) + " jul.)");
  line("Region",
       RegionLabel(region) + (v.Label(3).caption.empty() ? "" : ", " + v.Label(3).caption));
  line("Ort", v.Label(5).caption + ", " + v.Label(6).caption);
  line("Gesetzliche Zeit", v.zone + (v.switchText.empty() ? "" : " (" + v.switchText + ")"));
  if (!v.hourNote.empty()) line("Umstellung", v.hourNote);
  line("Julianisches Datum", v.Label(7).caption.empty() ? "-" : v.Label(7).caption);
  // Around midnight the scales show different days; then every row names its own.
  bool daysDiffer = false;
  for (const std::string& day : v.dates) daysDiffer = daysDiffer || day != date;
  for (int field = 0; field < kClockFields; ++field) {
    std::string value = v.times[field] + "  UTC" + SignedOffsetText(v.offsets[field]);
    if (daysDiffer) value += "  am " + v.dates[field];
    if (field == v.legalField) value += "  <- gesetzliche Zeit";
    line(RowCaption(v, field), value);
  }
  return out;
}

Json::Object LocalTimeJson(const ClockView& v, int field, long long toLegal) {
  return {{"caption", v.Label(kClockCaptionLabel[field]).caption},
          {"time", v.times[field]},
          {"offset", SignedOffsetText(v.offsets[field])},
          {"offset_to_legal", SignedOffsetText(toLegal)}};
}

std::string JsonText(const ClockView& v, const std::string& date, const std::string& region) {
  Json::Array rows;
  for (int field = 0; field < kClockFields; ++field) {
    rows.push_back(Json::Object{{"field", field},
                                {"offset", SignedOffsetText(v.offsets[field])},
                                {"caption", RowCaption(v, field)},
                                {"time", v.times[field]},
                                {"legal", field == v.legalField}});
  }
  return Json(Json::Object{
                  {"date", date},
                  {"region", region},
                  {"capital", v.Label(3).caption},
                  {"zone", v.zone},
                  {"switch_text", Json::OrNull(v.switchText)},
                  {"legal_field", v.legalField},
                  {"legal_time", v.legalTime},
                  {"utc_date", Json::OrNull(v.utcDate)},
                  {"utc_time", v.utcTime},
                  {"julian_date", Json::OrNull(v.Label(7).caption)},
                  {"hour_note", Json::OrNull(v.hourNote)},
                  {"rows", rows},
                  {"mean_local_time", LocalTimeJson(v, kMeanLocalField, v.meanToLegal)},
                  {"true_local_time", LocalTimeJson(v, kTrueLocalField, v.trueToLegal)},
              })
             .Dump() +
         "\n";
}

}  // namespace

Outcome RunUhr(const Args& args) {
  const ParsedArgs parsed =
      ParseArgs(args, {{"--utc", "--sekunden", "--json", "--text", "--help"}, {"--land"}});
  if (!parsed.error.empty()) return Fail(parsed.error);
  if (parsed.Has("--help")) return {kExitOk, kUhrHelp, ""};
  std::string dateText;
  std::string time;
  for (const std::string& arg : parsed.positional) {
    const bool isTime = arg.find(':') != std::string::npos;
    std::string& target = isTime ? time : dateText;
    if (!target.empty()) return Fail("Zu viele Argumente: erwartet werden DATUM und UHRZEIT.");
    target = arg;
  }
  int jd = TodayJD();
  if (!dateText.empty()) {
    const DateArg date = ReadDateArg(dateText, false);
    if (!date.ok()) return Fail(date.error);
    jd = date.jd;
  }
  // Without a time the moment is now, read as legal time; --utc names only a given time.
  const bool utcGiven = parsed.Has("--utc") && !time.empty();
  if (time.size() == 5) time += ":00";
  if (time.empty()) time = NowText();
  if (!IsClockTime(time)) {
    return Fail("Ungültige Uhrzeit „" + time + "“: erwartet wird HH:MM oder HH:MM:SS.");
  }
  // Local mean and true time need the place, as the sun times do.
  const RegionArg region = ReadRegionWithCapitalArg(parsed);
  if (!region.ok()) return Fail(region.error);
  const std::string date = FormatDate(GregorianDateOfJD(jd));
  const ClockView view =
      ClockOf({date, region.code, time, utcGiven ? ClockTimeKind::Utc : ClockTimeKind::Legal,
               parsed.Has("--sekunden")});
  if (!view.ok) return Fail("Für diesen Tag gibt es keine gesetzliche Zeit.");
  if (parsed.Has("--text")) return {kExitOk, WithoutCarriageReturns(view.resultText), ""};
  if (parsed.Has("--json")) return {kExitOk, JsonText(view, date, region.code), ""};
  return {kExitOk, Text(view, date, region.code), ""};
}

}  // namespace kal::cli
