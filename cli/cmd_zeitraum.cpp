#include <algorithm>
#include <string>

#include "cli/command.hpp"
#include "cli/date_arg.hpp"
#include "cli/json.hpp"
#include "cli/text_lines.hpp"
#include "cli/value_args.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/periods.hpp"
#include "core/texts/period_text.hpp"

namespace kal::cli {
namespace {

constexpr const char* kZeitraumHelp =
    "Aufruf: kal zeitraum DATUM1 DATUM2 [--erster exkl|inkl] [--letzter exkl|inkl]\n"
    "                    [--text] [--json]\n"
    "\n"
    "Zeigt die Länge des Zeitraums zwischen zwei Tagen: in Tagen, in Wochen und\n"
    "Tagen, in Zeitjahren (von Jahrestag zu Jahrestag), in Kalenderjahren und in\n"
    "römischen Kalenderjahren (1. März bis Ende Februar).\n"
    "\n"
    "  DATUM1, DATUM2  TT.MM.JJJJ oder JJJJ-MM-TT, 01.01.0001 bis 31.12.3000, in\n"
    "                  beliebiger Reihenfolge\n"
    "  --erster        ob der erste (frühere) Tag mitzählt; Voreinstellung exkl\n"
    "  --letzter       ob der letzte Tag mitzählt; Voreinstellung inkl\n"
    "  --text          der Vergleichstext des Kalenders, Zeile für Zeile (DATUM1 muss\n"
    "                  dann vor DATUM2 liegen)\n"
    "  --json          ein JSON-Objekt statt Text\n";

std::string Count(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string Line(const std::string& label, const std::string& value) {
  return LabelLine(label, value, 24);
}

std::string BreakdownText(const PeriodBreakdown& b) {
  return Count(b.Years, "ganzes Jahr", "ganze Jahre") + ", " +
         Count(b.DaysFirstYear, "Tag", "Tage") + " im ersten und " +
         Count(b.DaysLastYear, "Tag", "Tage") + " im letzten Jahr (zusammen " +
         std::to_string(b.DaysOutside) + ")\n" + std::string(24, ' ') +
         Count(b.Months, "Monat", "Monate") + " (" + std::to_string(b.MonthsFirst) + " + " +
         std::to_string(b.MonthsLast) + ") und " + Count(b.Days, "Tag", "Tage") + " (" +
         std::to_string(b.DaysFirstMonth) + " + " + std::to_string(b.DaysLastMonth) + ")";
}

Json BreakdownJson(const PeriodBreakdown& b) {
  return Json::Object{
      {"years", b.Years},
      {"days_first_year", b.DaysFirstYear},
      {"days_last_year", b.DaysLastYear},
      {"days_outside", b.DaysOutside},
      {"months_first", b.MonthsFirst},
      {"days_first_month", b.DaysFirstMonth},
      {"months_last", b.MonthsLast},
      {"days_last_month", b.DaysLastMonth},
      {"months", b.Months},
      {"days", b.Days},
      {"leap_first", b.LeapFirst},
      {"leap_last", b.LeapLast},
  };
}

}  // namespace

Outcome RunZeitraum(const Args& args) {
  const ParsedArgs parsed =
      ParseArgs(args, {{"--text", "--json", "--help"}, {"--erster", "--letzter"}});
  if (!parsed.error.empty()) return Fail(parsed.error);
  if (parsed.Has("--help")) return {kExitOk, kZeitraumHelp, ""};
  if (parsed.positional.size() != 2) {
    return Fail("Erwartet werden genau zwei Daten: DATUM1 und DATUM2.");
  }
  const CountFlag first = ReadCountFlag(parsed, "--erster", false);
  if (!first.ok()) return Fail(first.error);
  const CountFlag last = ReadCountFlag(parsed, "--letzter", true);
  if (!last.ok()) return Fail(last.error);
  int jds[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    const DateArg date = ReadDateArg(parsed.positional[i], false);
    if (!date.ok()) return Fail(date.error);
    jds[i] = date.jd;
  }
  const bool f1 = first.counts;
  const bool f2 = last.counts;
  if (parsed.Has("--text")) {
    // The comparison text's notice about reversed dates is a refusal here.
    if (jds[1] < jds[0]) return Fail(kReversedPeriodNotice);
    const std::string text = PeriodText(FormatDate(GregorianDateOfJD(jds[0])),
                                        FormatDate(GregorianDateOfJD(jds[1])), f1, f2);
    if (parsed.Has("--json"))
      return {kExitOk,
              Json(Json::Object{{"text", text}, {"lines", Json::Lines(text)}}).Dump() + "\n", ""};
    return {kExitOk, WithoutCarriageReturns(text), ""};
  }

  // --erster and --letzter name the earlier and the later day, whatever the order given;
  // the core would exchange the flags together with reversed dates.
  const std::string dates[2] = {FormatDate(GregorianDateOfJD(std::min(jds[0], jds[1]))),
                                FormatDate(GregorianDateOfJD(std::max(jds[0], jds[1])))};
  const PeriodUnits u = PeriodInEveryUnit(dates[0], dates[1], f1, f2);

  if (parsed.Has("--json")) {
    const Json json(Json::Object{
        {"days", u.days},
        {"weeks", u.weeks},
        {"weeks_rest_days", u.weekDays},
        {"time_years", Json::Object{{"years", u.timeYears},
                                    {"months", u.timeMonths},
                                    {"days", u.timeDays},
                                    {"days_after_anniversary", u.daysAfterAnniversary}}},
        {"calendar_years", BreakdownJson(u.calendar)},
        {"roman_years", BreakdownJson(u.roman)},
    });
    return {kExitOk, json.Dump() + "\n", ""};
  }
  std::string out;
  out += Line("Zeitraum", dates[0] + " bis " + dates[1] + " (erster Tag " +
                              (f1 ? "mitgezählt" : "nicht mitgezählt") + ", letzter Tag " +
                              (f2 ? "mitgezählt" : "nicht mitgezählt") + ")");
  out += Line("Tage", std::to_string(u.days));
  out += Line("Wochen",
              Count(u.weeks, "Woche", "Wochen") + " und " + Count(u.weekDays, "Tag", "Tage"));
  out += Line("Zeitjahre",
              Count(u.timeYears, "Jahr", "Jahre") + ", " + Count(u.timeMonths, "Monat", "Monate") +
                  " und " + Count(u.timeDays, "Tag", "Tage") + " (" +
                  Count(u.daysAfterAnniversary, "Tag", "Tage") + " nach dem letzten Jahrestag)");
  out += Line("Kalenderjahre", BreakdownText(u.calendar));
  out += Line("Römische Kalenderjahre", BreakdownText(u.roman));
  return {kExitOk, out, ""};
}

}  // namespace kal::cli
