#include <algorithm>
#include <string>

#include "cli/command.hpp"
#include "cli/date_arg.hpp"
#include "cli/json.hpp"
#include "cli/text_lines.hpp"
#include "cli/value_args.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/interest_days.hpp"
#include "core/calendar/regions.hpp"
#include "core/numbers/currencies.hpp"
#include "core/numbers/number_text.hpp"
#include "core/numbers/rounding.hpp"
#include "core/texts/interest_report.hpp"
#include "core/texts/interest_run.hpp"

namespace kal::cli {
namespace {

constexpr const char* kZinsenHelp =
    "Aufruf: kal zinsen --kapital K --zins P --von DATUM --bis DATUM --methode N\n"
    "                   [--erster exkl|inkl] [--letzter exkl|inkl]\n"
    "                   [--rundung kaufm|mathe] [--zwischen Y] [--ende Z]\n"
    "                   [--waehrung CODE] [--faellig DATUM]\n"
    "                   [--zahlungsland CODE|NAME] [--valuta 0|1|2] [--bericht]\n"
    "                   [--zeitraumtext] [--json]\n"
    "\n"
    "Berechnet einfache Zinsen auf ein Kapital für ganze Zinsjahre und die übrigen\n"
    "Zinstage. Jeder Zwischenschritt wird gerundet, bevor der nächste ihn verwendet.\n"
    "\n"
    "  --kapital K     Kapital, Ziffern mit höchstens einem „,“ oder „.“\n"
    "  --zins P        Zinssatz in Prozent pro Jahr (auf 3 Stellen gerundet)\n"
    "  --von, --bis    Anfangs- und Endtag, TT.MM.JJJJ oder JJJJ-MM-TT\n"
    "  --methode N     Zinsmethode:\n"
    "                    0  30/360 im Kalenderjahr\n"
    "                    1  30/360 im Röm. Kalenderjahr\n"
    "                    3  actual/actual im Kalenderjahr\n"
    "                    4  actual/actual im Röm. Kalenderjahr\n"
    "                    5  actual/360 im Kalenderjahr\n"
    "                    6  actual/360 im Röm. Kalenderjahr\n"
    "                    7  actual/365 im Kalenderjahr\n"
    "                    8  actual/365 im Röm. Kalenderjahr\n"
    "                    9  30/360 im Kalenderjahr (mit 31.)\n"
    "                   10  30/360 im Röm. Kalenderjahr (mit 31.)\n"
    "                   11  30/360 im Zeitjahr (mit 31.)\n"
    "  --erster        ob der Anfangstag verzinst wird; Voreinstellung exkl\n"
    "  --letzter       ob der Endtag verzinst wird; Voreinstellung inkl\n"
    "  --rundung       kaufm (Voreinstellung) oder mathe\n"
    "  --zwischen Y    Dezimalstellen der Zwischenergebnisse, 0 bis 8;\n"
    "                  Voreinstellung 5\n"
    "  --ende Z        Dezimalstellen der Endergebnisse, 0 bis 8, höchstens Y;\n"
    "                  Voreinstellung 2\n"
    "  --waehrung CODE Währung des Kapitals (Voreinstellung EUR); für DEM, ATS und\n"
    "                  die anderen früheren Euro-Währungen kommen die Beträge in EUR\n"
    "                  hinzu\n"
    "  --faellig DATUM Fälligkeitstag; Voreinstellung der Endtag (ein früherer Tag\n"
    "                  gilt als bestätigt)\n"
    "  --zahlungsland  Land, in dem der Betrag fällig ist, als Kürzel (D-BY) oder\n"
    "                  Name (Bayern); Voreinstellung Niedersachsen\n"
    "  --valuta        Art des Valutatages: 0 Werktag ohne Samstag (Voreinstellung),\n"
    "                  1 Werktag, 2 jeder Tag\n"
    "  --bericht       der Bericht der Berechnung, wie ihn das Zinsfenster zeigt\n"
    "  --zeitraumtext  die einzeilige und die ausführliche Zeitdifferenz der Daten\n"
    "  --json          ein JSON-Objekt mit allen Ergebnissen statt Text\n";

struct Request {
  InterestInput input;
  int method = 0;  // the method number of --methode
};

std::string Line(const std::string& label, const std::string& value) {
  return LabelLine(label, value, 40);
}

std::string IsoDate(const std::string& date) {
  if (date.size() != 10) return "";
  return date.substr(6, 4) + "-" + date.substr(3, 2) + "-" + date.substr(0, 2);
}

std::string Text(const Request& q, const InterestRun& r) {
  const InterestInput& in = q.input;
  const std::string code = " " + in.currency;
  const InterestFields& f = r.fields;
  std::string out;
  out += Line("Zinsmethode", r.methodCaption);
  out += Line("Zeitraum", r.start + " bis " + r.end);
  out += Line("Anfangstag", in.startCounts ? "wird verzinst" : "wird NICHT verzinst");
  out += Line("Endtag", in.endCounts ? "wird verzinst" : "wird NICHT verzinst");
  out += Line("Kapital", TrimmedField(f.capital) + code);
  out += Line("Zinssatz pro Jahr", TrimZeros(f.rate) + " %");
  out += Line("Rundung", RoundingCaptions()[in.roundingEntry] + ", Zwischenergebnisse auf " +
                             std::to_string(r.intermediateDecimals) + ", Endergebnisse auf " +
                             std::to_string(r.finalDecimals) + " Dezimalstellen");
  out += Line("Zinsjahre", f.interestYears);
  out += Line(r.dayLabel, f.interestDays);
  if (r.leapRowShown) out += Line(r.leapDayLabel, f.leapInterestDays);
  const InterestAmounts& a = r.amounts;
  out += Line("Zins pro Jahr", a.perYear.text + code);
  out += Line("Zinsjahre x Zins pro Jahr", a.yearsPart.text + code);
  if (r.leapRowShown) {
    out += Line("Zins pro Tag im Normaljahr", a.perDay.text + code);
    out += Line("Zinstage im Normaljahr x Zins pro Tag", a.daysPart.text + code);
    out += Line("Zins pro Tag im Schaltjahr", a.perLeapDay.text + code);
    out += Line("Zinstage im Schaltjahr x Zins pro Tag", a.leapDaysPart.text + code);
  } else {
    out += Line("Zins pro Tag", a.perDay.text + code);
    out += Line("Zinstage x Zins pro Tag", a.daysPart.text + code);
  }
  out += Line("Summe der Zinsbeträge", a.sum.text + code);
  out += Line("Kapital + Zinsen", a.total.text + code);
  if (r.euro) {
    out += Line("Umrechnung", "1 EUR = " + r.euroRate + code);
    out += Line("Kapital in EUR", r.capitalEur.text + " EUR");
    out += Line("Summe der Zinsbeträge in EUR", r.rentSumEur.text + " EUR");
    out += Line("Kapital + Zinsen in EUR", r.sumEur.text + " EUR");
  }
  out += Line("Fällig am", r.dueDate);
  out += Line("Valuta",
              r.valuta + " (" + ValutaKindCaptions()[in.valutaKind] + " in " + in.payRegion + ")");
  for (const std::string& line : r.valutaExplanation) out += line + "\n";
  return out;
}

Json LinesJson(const std::vector<std::string>& lines) {
  Json::Array array;
  for (const std::string& line : lines) array.emplace_back(line);
  return array;
}

std::string JsonText(const Request& q, const InterestRun& r) {
  const InterestInput& in = q.input;
  const bool actAct = r.leapRowShown;
  const InterestAmounts& a = r.amounts;
  const auto onlyActAct = [actAct](const Json& value) { return actAct ? value : Json(); };
  Json::Object o = {
      {"interest_years", r.years},
      {"days", r.days},
      {"days_normal", onlyActAct(r.daysNormal)},
      {"days_leap", onlyActAct(r.daysLeap)},
      {"label", r.dayLabel},
      {"label_leap", Json::OrNull(r.leapDayLabel)},
  };
  // Each amount as its German text and as a number; null where the window leaves it empty.
  const auto amount = [&o](const std::string& key, const Amount& value, bool present) {
    if (present) {
      AddAmount(o, key, value.text, value.value);
    } else {
      o.emplace_back(key, Json());
      o.emplace_back(key + "_value", Json());
    }
  };
  amount("interest_per_year", a.perYear, true);
  amount("years_part", a.yearsPart, true);
  amount("interest_per_day", a.perDay, true);
  amount("days_part", a.daysPart, true);
  amount("interest_per_leap_day", a.perLeapDay, actAct);
  amount("leap_days_part", a.leapDaysPart, actAct);
  amount("interest_sum", a.sum, true);
  amount("total", a.total, true);
  amount("capital_eur", r.capitalEur, r.euro);
  amount("interest_sum_eur", r.rentSumEur, r.euro);
  amount("total_eur", r.sumEur, r.euro);
  o.insert(o.end(), {
                        {"method", q.method},
                        {"method_caption", r.methodCaption},
                        {"start", r.start},
                        {"start_iso", IsoDate(r.start)},
                        {"start_counts", in.startCounts},
                        {"end", r.end},
                        {"end_iso", IsoDate(r.end)},
                        {"end_counts", in.endCounts},
                        {"dates_swapped", r.datesSwapped},
                        {"currency", in.currency},
                        {"euro_rate", r.euro ? Json(r.euroRate) : Json()},
                        {"rounding", RoundingCaptions()[in.roundingEntry]},
                        {"intermediate_decimals", r.intermediateDecimals},
                        {"final_decimals", r.finalDecimals},
                    });
  amount("capital", r.capital, true);
  amount("rate", r.rate, true);
  o.insert(o.end(), {
                        {"start_marker", Json::OrNull(r.startMarker)},
                        {"end_marker", Json::OrNull(r.endMarker)},
                        {"due_date", r.dueDate},
                        {"due_date_iso", IsoDate(r.dueDate)},
                        {"payment_region", in.payRegion},
                        {"payment_region_code", r.payRegionCode},
                        {"value_day_kind", in.valutaKind},
                        {"value_day_kind_caption", ValutaKindCaptions()[in.valutaKind]},
                        {"value_date", Json::OrNull(r.valuta)},
                        {"value_date_iso", Json::OrNull(IsoDate(r.valuta))},
                        {"value_date_explanation", LinesJson(r.valutaExplanation)},
                        {"period_line", r.periodLine},
                        {"period_text", LinesJson(r.periodText)},
                        {"report", LinesJson(r.report)},
                    });
  return Json(o).Dump() + "\n";
}

// The name in the payment region list of a region's name or code in any spelling; "" for
// neither.
std::string PayRegionName(const std::string& text) {
  const std::string name = RegionNameOfCode(RegionCodeOfSpelling(text));
  const std::vector<std::string>& names = PaymentRegionNames();
  return std::find(names.begin(), names.end(), name) != names.end() ? name : "";
}

int ListEntryOfMethod(int method) {
  for (int entry = 0; InterestMethodOfListEntry(entry) >= 0; ++entry) {
    if (InterestMethodOfListEntry(entry) == method) return entry;
  }
  return -1;
}

// Reads every option into the request; the German message of the first refusal, else "".
std::string ReadRequest(const ParsedArgs& parsed, Request& q) {
  InterestInput& in = q.input;
  for (const char* required : {"--kapital", "--zins", "--von", "--bis", "--methode"}) {
    if (parsed.values.count(required) == 0) {
      return std::string("Die Option ") + required + " fehlt.";
    }
  }
  const NumberArg capital =
      ReadNumberArg(parsed.Value("--kapital", ""), "--kapital", TypedNumberUse::kAmount, true);
  if (!capital.ok()) return capital.error;
  const NumberArg rate =
      ReadNumberArg(parsed.Value("--zins", ""), "--zins", TypedNumberUse::kDecimal, true);
  if (!rate.ok()) return rate.error;
  if (capital.value > kRoundingLimit || rate.value > kRoundingLimit) {
    return "Kapital und Zinssatz dürfen höchstens 2147483646 betragen.";
  }
  in.capital = capital.text;
  in.rate = rate.text;
  const IntArg method = ReadIntArg(parsed.Value("--methode", ""), "--methode", 0, 11);
  if (!method.ok()) return method.error;
  if (method.value == 2) return "Die Zinsmethode 2 gibt es nicht; erlaubt sind 0, 1 und 3 bis 11.";
  q.method = method.value;
  in.methodEntry = ListEntryOfMethod(method.value);
  const CountFlag first = ReadCountFlag(parsed, "--erster", false);
  if (!first.ok()) return first.error;
  const CountFlag last = ReadCountFlag(parsed, "--letzter", true);
  if (!last.ok()) return last.error;
  in.startCounts = first.counts;
  in.endCounts = last.counts;
  const RoundingArgs rounding = ReadRoundingArgs(parsed);
  if (!rounding.ok()) return rounding.error;
  in.roundingEntry = rounding.entry;
  in.intermediateDecimals = rounding.intermediateDecimals;
  in.finalDecimals = rounding.finalDecimals;
  const CurrencyArg currency =
      ReadCurrencyArg(parsed.Value("--waehrung", kPreselectedCurrency), "--waehrung");
  if (!currency.ok()) return currency.error;
  in.currency = currency.code;
  const DateArg from = ReadDateArg(parsed.Value("--von", ""), false);
  if (!from.ok()) return from.error;
  const DateArg to = ReadDateArg(parsed.Value("--bis", ""), false);
  if (!to.ok()) return to.error;
  in.start = FormatDate(GregorianDateOfJD(from.jd));
  in.end = FormatDate(GregorianDateOfJD(to.jd));
  // Without a due date the sum falls due at the end of the period. A due date given before
  // it counts as confirmed: the window would ask, the option is the answer.
  in.edited = EditedDate::kNone;
  in.dueDate = FormatDate(GregorianDateOfJD(std::max(from.jd, to.jd)));
  if (parsed.values.count("--faellig")) {
    const DateArg due = ReadDateArg(parsed.Value("--faellig", ""), false);
    if (!due.ok()) return due.error;
    in.dueDate = FormatDate(GregorianDateOfJD(due.jd));
    in.earlyDueConfirmed = true;
  }
  const std::string region = parsed.Value("--zahlungsland", kPresetPayRegion);
  in.payRegion = PayRegionName(region);
  if (in.payRegion.empty()) {
    return "Unbekanntes Zahlungsland „" + region +
           "“: erwartet wird ein deutsches oder österreichisches Land als Kürzel (D-BY, A-W) "
           "oder Name (Bayern, Wien).";
  }
  const IntArg kind = ReadIntArg(parsed.Value("--valuta", "0"), "--valuta", 0, 2);
  if (!kind.ok()) return kind.error;
  in.valutaKind = kind.value;
  return "";
}

}  // namespace

Outcome RunZinsen(const Args& args) {
  const ParsedArgs parsed = ParseArgs(
      args,
      {{"--json", "--help", "--bericht", "--zeitraumtext"},
       {"--kapital", "--zins", "--von", "--bis", "--methode", "--erster", "--letzter", "--rundung",
        "--zwischen", "--ende", "--waehrung", "--faellig", "--zahlungsland", "--valuta"}});
  if (!parsed.error.empty()) return Fail(parsed.error);
  if (parsed.Has("--help")) return {kExitOk, kZinsenHelp, ""};
  if (!parsed.positional.empty()) return Fail("Unerwartetes Argument: " + parsed.positional[0]);
  Request request;
  const std::string error = ReadRequest(parsed, request);
  if (!error.empty()) return Fail(error);
  const InterestRun run = RunInterest(request.input);
  if (run.overflow) return Overflow("Ein Betrag der Zinsrechnung");
  if (parsed.Has("--json")) return {kExitOk, JsonText(request, run), ""};
  if (!parsed.Has("--bericht") && !parsed.Has("--zeitraumtext")) {
    return {kExitOk, Text(request, run), ""};
  }
  std::string out;
  if (parsed.Has("--bericht")) out += JoinLines(run.report);
  if (parsed.Has("--zeitraumtext")) out += run.periodLine + "\n" + JoinLines(run.periodText);
  return {kExitOk, out, ""};
}

}  // namespace kal::cli
