#include <string>

#include "cli/command.hpp"
#include "cli/date_arg.hpp"
#include "cli/json.hpp"
#include "cli/text_lines.hpp"
#include "cli/value_args.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/interest_days.hpp"
#include "core/numbers/currencies.hpp"
#include "core/numbers/interest.hpp"
#include "core/numbers/number_text.hpp"
#include "core/numbers/rounding.hpp"

namespace kal::cli {
namespace {

constexpr const char* kZinsenHelp =
    "Aufruf: kal zinsen --kapital K --zins P --von DATUM --bis DATUM --methode N\n"
    "                   [--erster exkl|inkl] [--letzter exkl|inkl] [--rundung kaufm|mathe]\n"
    "                   [--zwischen Y] [--ende Z] [--waehrung CODE] [--json]\n"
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
    "  --zwischen Y    Dezimalstellen der Zwischenergebnisse, 0 bis 8; Voreinstellung 5\n"
    "  --ende Z        Dezimalstellen der Endergebnisse, 0 bis 8, höchstens Y;\n"
    "                  Voreinstellung 2\n"
    "  --waehrung CODE Währung des Kapitals (Voreinstellung EUR); für DEM, ATS und die\n"
    "                  anderen früheren Euro-Währungen kommen die Beträge in EUR hinzu\n"
    "  --json          ein JSON-Objekt statt Text\n";

enum class Family { kActAct, kAct365, kAct360, k30360 };

Family FamilyOf(int method) {
  switch (method) {
    case 3:
    case 4:
      return Family::kActAct;
    case 7:
    case 8:
      return Family::kAct365;
    case 5:
    case 6:
      return Family::kAct360;
    default:
      return Family::k30360;
  }
}

struct Request {
  long double capital = 0;
  long double rate = 0;
  std::string from;
  std::string to;
  int method = 0;
  bool f1 = false;
  bool f2 = true;
  int rounding = kRoundGerman;
  int Y = 5;
  int Z = 2;
  std::string currency = kPreselectedCurrency;
};

struct Result {
  Amount capital;
  Amount rate;
  int years = 0;
  int days = 0;
  int daysNormal = 0;
  int daysLeap = 0;
  std::string label;
  std::string labelLeap;
  InterestAmounts amounts;
  bool euro = false;
  Amount capitalEur;
  Amount sumEur;
  Amount totalEur;
  bool overflow = false;
};

bool Overflowed(const Amount& amount) {
  return amount.text == "0" && amount.value == -1;
}

Result Compute(const Request& q) {
  Result r;
  InterestDays(q.method, q.from, q.to, q.f1, q.f2, r.days, r.years, r.daysNormal, r.daysLeap,
               r.label, r.labelLeap);
  // The amounts the formulas see are the ones shown: capital at Z, rate at 3 decimals.
  RoundByMethod(q.rounding, q.Z, q.capital, r.capital.text, r.capital.value);
  RoundByMethod(q.rounding, 3, q.rate, r.rate.text, r.rate.value);
  const long double K = r.capital.value;
  const long double p = r.rate.value;
  switch (FamilyOf(q.method)) {
    case Family::kActAct:
      InterestActAct(q.rounding, q.Y, q.Z, K, p, r.years, r.daysNormal, r.daysLeap, r.amounts);
      break;
    case Family::kAct365:
      InterestAct365(q.rounding, q.Y, q.Z, K, p, r.years, r.days, r.amounts);
      break;
    case Family::kAct360:
      InterestAct360(q.rounding, q.Y, q.Z, K, p, r.years, r.days, r.amounts);
      break;
    case Family::k30360:
      Interest30360(q.rounding, q.Y, q.Z, K, p, r.years, r.days, r.amounts);
      break;
  }
  r.euro = IsEuroCurrency(q.currency);
  if (r.euro) {
    ToEuro(q.currency, q.Z, K, r.capitalEur.text, r.capitalEur.value);
    ToEuro(q.currency, q.Z, r.amounts.sum.value, r.sumEur.text, r.sumEur.value);
    RoundDecimal(r.capitalEur.value + r.sumEur.value, q.Z, "german", r.totalEur.text,
                 r.totalEur.value);
  }
  // An amount beyond the rounding's limit spoils every later step, so there is no result.
  const InterestAmounts& a = r.amounts;
  r.overflow =
      Overflowed(a.perYear) || Overflowed(a.yearsPart) || Overflowed(a.perDay) ||
      Overflowed(a.daysPart) || Overflowed(a.perLeapDay) || Overflowed(a.leapDaysPart) ||
      Overflowed(a.sum) || Overflowed(a.total) ||
      (r.euro && (Overflowed(r.capitalEur) || Overflowed(r.sumEur) || Overflowed(r.totalEur)));
  return r;
}

std::string Line(const std::string& label, const std::string& value) {
  return LabelLine(label, value, 40);
}

std::string Text(const Request& q, const Result& r) {
  const bool actAct = FamilyOf(q.method) == Family::kActAct;
  const std::string code = " " + q.currency;
  std::string out;
  out += Line("Zinsmethode", InterestMethodCaption(q.method));
  out += Line("Zeitraum", q.from + " bis " + q.to);
  out += Line("Anfangstag", q.f1 ? "wird verzinst" : "wird NICHT verzinst");
  out += Line("Endtag", q.f2 ? "wird verzinst" : "wird NICHT verzinst");
  out += Line("Kapital", r.capital.text + code);
  out += Line("Zinssatz pro Jahr", TrimZeros(r.rate.text) + " %");
  out += Line("Rundung", std::string(q.rounding == kRoundGerman ? "kaufm." : "mathe.") +
                             ", Zwischenergebnisse auf " + std::to_string(q.Y) +
                             ", Endergebnisse auf " + std::to_string(q.Z) + " Dezimalstellen");
  out += Line("Zinsjahre", std::to_string(r.years));
  if (actAct) {
    out += Line(r.label, std::to_string(r.daysNormal));
    out += Line(r.labelLeap, std::to_string(r.daysLeap));
  } else {
    out += Line(r.label, std::to_string(r.days));
  }
  const InterestAmounts& a = r.amounts;
  out += Line("Zins pro Jahr", a.perYear.text + code);
  out += Line("Zinsjahre x Zins pro Jahr", a.yearsPart.text + code);
  if (actAct) {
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
    out += Line("Umrechnung", "1 EUR = " + EuroRate(q.currency) + code);
    out += Line("Kapital in EUR", r.capitalEur.text + " EUR");
    out += Line("Summe der Zinsbeträge in EUR", r.sumEur.text + " EUR");
    out += Line("Kapital + Zinsen in EUR", r.totalEur.text + " EUR");
  }
  return out;
}

std::string JsonText(const Request& q, const Result& r) {
  const bool actAct = FamilyOf(q.method) == Family::kActAct;
  const InterestAmounts& a = r.amounts;
  const auto onlyActAct = [actAct](const Json& value) { return actAct ? value : Json(); };
  Json::Object object{
      {"interest_years", r.years},
      {"days", r.days},
      {"days_normal", onlyActAct(r.daysNormal)},
      {"days_leap", onlyActAct(r.daysLeap)},
      {"label", r.label},
      {"label_leap", Json::OrNull(r.labelLeap)},
  };
  // Each amount as its German text and as a number; null where the method has none.
  const auto amount = [&object](const std::string& key, const Amount& value, bool present) {
    if (present) {
      AddAmount(object, key, value.text, value.value);
    } else {
      object.emplace_back(key, Json());
      object.emplace_back(key + "_value", Json());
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
  amount("interest_sum_eur", r.sumEur, r.euro);
  amount("total_eur", r.totalEur, r.euro);
  return Json(object).Dump() + "\n";
}

// Reads every option into the request; the German message of the first refusal, else "".
std::string ReadRequest(const ParsedArgs& parsed, Request& q) {
  for (const char* required : {"--kapital", "--zins", "--von", "--bis", "--methode"}) {
    if (parsed.values.count(required) == 0) {
      return std::string("Die Option ") + required + " fehlt.";
    }
  }
  const NumberArg capital = ReadNumberArg(parsed.Value("--kapital", ""), "--kapital", true);
  if (!capital.ok()) return capital.error;
  const NumberArg rate = ReadNumberArg(parsed.Value("--zins", ""), "--zins", true);
  if (!rate.ok()) return rate.error;
  if (capital.value > kRoundingLimit || rate.value > kRoundingLimit) {
    return "Kapital und Zinssatz dürfen höchstens 2147483646 betragen.";
  }
  q.capital = capital.value;
  q.rate = rate.value;
  const IntArg method = ReadIntArg(parsed.Value("--methode", ""), "--methode", 0, 11);
  if (!method.ok()) return method.error;
  if (method.value == 2) return "Die Zinsmethode 2 gibt es nicht; erlaubt sind 0, 1 und 3 bis 11.";
  q.method = method.value;
  const CountFlag first = ReadCountFlag(parsed, "--erster", false);
  if (!first.ok()) return first.error;
  const CountFlag last = ReadCountFlag(parsed, "--letzter", true);
  if (!last.ok()) return last.error;
  q.f1 = first.counts;
  q.f2 = last.counts;
  const std::string rounding = parsed.Value("--rundung", "kaufm");
  if (rounding != "kaufm" && rounding != "mathe") {
    return "Ungültige Rundung „" + rounding + "“: erwartet wird kaufm oder mathe.";
  }
  q.rounding = rounding == "kaufm" ? kRoundGerman : kRoundMath;
  const IntArg y = ReadIntArg(parsed.Value("--zwischen", "5"), "--zwischen", 0, 8);
  if (!y.ok()) return y.error;
  const IntArg z = ReadIntArg(parsed.Value("--ende", "2"), "--ende", 0, 8);
  if (!z.ok()) return z.error;
  q.Y = y.value;
  q.Z = std::min(z.value, y.value);  // final results never have more decimals
  const CurrencyArg currency =
      ReadCurrencyArg(parsed.Value("--waehrung", kPreselectedCurrency), "--waehrung");
  if (!currency.ok()) return currency.error;
  q.currency = currency.code;
  const DateArg from = ReadDateArg(parsed.Value("--von", ""), false);
  if (!from.ok()) return from.error;
  const DateArg to = ReadDateArg(parsed.Value("--bis", ""), false);
  if (!to.ok()) return to.error;
  // Reversed dates are exchanged; the flags stay with the first and the last day.
  q.from = FormatDate(GregorianDateOfJD(std::min(from.jd, to.jd)));
  q.to = FormatDate(GregorianDateOfJD(std::max(from.jd, to.jd)));
  return "";
}

}  // namespace

Outcome RunZinsen(const Args& args) {
  const ParsedArgs parsed =
      ParseArgs(args, {{"--json", "--help"},
                       {"--kapital", "--zins", "--von", "--bis", "--methode", "--erster",
                        "--letzter", "--rundung", "--zwischen", "--ende", "--waehrung"}});
  if (!parsed.error.empty()) return Fail(parsed.error);
  if (parsed.Has("--help")) return {kExitOk, kZinsenHelp, ""};
  if (!parsed.positional.empty()) return Fail("Unerwartetes Argument: " + parsed.positional[0]);
  Request request;
  const std::string error = ReadRequest(parsed, request);
  if (!error.empty()) return Fail(error);
  const Result result = Compute(request);
  if (result.overflow) return Overflow("Ein Betrag der Zinsrechnung");
  return {kExitOk, parsed.Has("--json") ? JsonText(request, result) : Text(request, result), ""};
}

}  // namespace kal::cli
