#include <string>

#include "cli/command.hpp"
#include "cli/date_arg.hpp"
#include "cli/json.hpp"
#include "cli/region_arg.hpp"
#include "cli/text_lines.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/texts/deadlines.hpp"

namespace kal::cli {
namespace {

constexpr const char* kFristHelp =
    "Aufruf: kal frist DATUM [--land CODE] [--text] [--json]\n"
    "\n"
    "Nennt das Ende von dreizehn gesetzlichen Fristen ab einem Ereignistag nach\n"
    "§§ 187 I, 188 II und III, 189 und 193 BGB: der Ereignistag zählt nicht mit, ein\n"
    "fehlender Monatstag wird der letzte des Monats, und ein Ende an einem Samstag,\n"
    "Sonntag oder gesetzlichen Feiertag der Region rückt auf den nächsten Werktag.\n"
    "Fällt ein Ende auf einen Feiertag, der nur in Teilen des Landes gilt (etwa\n"
    "Mariä Himmelfahrt in Bayern), sagt eine Zeile unter den Fristen, wo und bis wann\n"
    "die Frist dort läuft.\n"
    "\n"
    "  DATUM          der Ereignistag, TT.MM.JJJJ, 01.01.0001 bis 31.12.3000\n"
    "  --land CODE    Region, etwa D, D-BY, A-W, HR, DK (Vorgabe: D-NI)\n"
    "  --text         der Text, den der Kalender in die Zwischenablage kopiert\n"
    "  --json         ein JSON-Objekt statt Text\n";

}  // namespace

Outcome RunFrist(const Args& args) {
  const ParsedArgs parsed = ParseArgs(args, {{"--text", "--json", "--help"}, {"--land"}});
  if (!parsed.error.empty()) return Fail(parsed.error);
  if (parsed.Has("--help")) return {kExitOk, kFristHelp, ""};
  if (parsed.positional.size() != 1) {
    return Fail("Erwartet wird genau ein Datum, zum Beispiel: kal frist 31.01.2024");
  }
  const DateArg date = ReadDateArg(parsed.positional[0], false);
  if (!date.ok()) return Fail(date.error);
  const RegionArg region = ReadRegionArg(parsed);
  if (!region.ok()) return Fail(region.error);
  const Deadlines deadlines = DeadlinesOf(JDToDateText(std::to_string(date.jd)), region.code);

  if (parsed.Has("--text")) {
    const std::string block = DeadlineBlock(deadlines);
    if (parsed.Has("--json"))
      return {kExitOk, Json(Json::Object{{"text", block}}).Dump() + "\n", ""};
    return {kExitOk, WithoutCarriageReturns(block), ""};
  }
  if (parsed.Has("--json")) {
    Json::Array rows;
    for (int i = 0; i < kDeadlineCount; ++i) {
      const DeadlineRow& row = deadlines.rows[i];
      rows.push_back(Json::Object{
          {"period", DeadlinePeriods()[i]},
          {"end", Json::OrNull(row.end)},
          {"weekday", Json::OrNull(row.weekday)},
          {"end_before_193", Json::OrNull(row.unmovedEnd)},
      });
    }
    Json::Array notes;
    for (const LocalDeadlineNote& note : deadlines.localNotes) {
      notes.push_back(Json::Object{{"day", note.day},
                                   {"name", note.name},
                                   {"where", note.where},
                                   {"end_there", note.end},
                                   {"text", note.line}});
    }
    return {kExitOk,
            Json(Json::Object{{"event_day", deadlines.eventDay},
                              {"region", region.code},
                              {"deadlines", rows},
                              {"local_holidays", notes}})
                    .Dump() +
                "\n",
            ""};
  }
  std::string out = "Fristen ab " + deadlines.eventDay + ", " + deadlines.eventWeekday + " in " +
                    RegionLabel(region.code) + "\n";
  for (const DeadlineRow& row : deadlines.rows) {
    out += row.period + "  " + (row.end.empty() ? "-" : row.label) + "\n";
  }
  for (const LocalDeadlineNote& note : deadlines.localNotes) out += note.line + "\n";
  return {kExitOk, out, ""};
}

}  // namespace kal::cli
