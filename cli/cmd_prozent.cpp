#include <string>

#include "cli/command.hpp"
#include "cli/json.hpp"
#include "cli/text_lines.hpp"
#include "cli/value_args.hpp"
#include "core/texts/interest_lists.hpp"
#include "core/texts/interest_report.hpp"
#include "core/texts/percent_run.hpp"

namespace kal::cli {
namespace {

constexpr const char* kProzentHelp =
    "Aufruf: kal prozent BETRAG PROZENT [--rundung kaufm|mathe] [--prozentstellen d]\n"
    "                    [--zwischen Y] [--ende Z] [--endergebnis] [--bericht]\n"
    "                    [--json]\n"
    "\n"
    "Teilt einen Betrag (100 %) nach einem Prozentsatz in den Prozentbetrag und den\n"
    "Rest.\n"
    "\n"
    "  BETRAG, PROZENT   Ziffern mit höchstens einem „,“ oder „.“\n"
    "  --rundung         kaufm (Voreinstellung) oder mathe\n"
    "  --prozentstellen  Dezimalstellen des Prozentsatzes, 0 bis 8; Voreinstellung 3\n"
    "  --zwischen Y      Dezimalstellen der Zwischenergebnisse, 0 bis 8;\n"
    "                    Voreinstellung 5\n"
    "  --ende Z          Dezimalstellen der Endergebnisse, 0 bis 8, höchstens Y;\n"
    "                    Voreinstellung 2\n"
    "  --endergebnis     die Beträge mit Z statt mit Y Dezimalstellen\n"
    "  --bericht         der Bericht mit Zwischen- und Endergebnis, wie ihn das\n"
    "                    Zinsfenster zeigt\n"
    "  --json            ein JSON-Objekt mit allen Ergebnissen statt Text\n";

std::string ReadInput(const ParsedArgs& parsed, PercentInput& in) {
  if (parsed.positional.size() != 2) {
    return "Erwartet werden genau zwei Zahlen: BETRAG und PROZENT, zum Beispiel: "
           "kal prozent 1000 12,5";
  }
  const NumberArg amount =
      ReadNumberArg(parsed.positional[0], "BETRAG", TypedNumberUse::kAmount, true);
  if (!amount.ok()) return amount.error;
  const NumberArg percentage =
      ReadNumberArg(parsed.positional[1], "PROZENT", TypedNumberUse::kDecimal, true);
  if (!percentage.ok()) return percentage.error;
  in.amount = amount.text;
  in.percentage = percentage.text;
  const RoundingArgs rounding = ReadRoundingArgs(parsed);
  if (!rounding.ok()) return rounding.error;
  const IntArg d = ReadIntArg(parsed.Value("--prozentstellen", "3"), "--prozentstellen", 0, 8);
  if (!d.ok()) return d.error;
  in.roundingEntry = rounding.entry;
  in.percentDecimals = d.value;
  in.intermediateDecimals = rounding.intermediateDecimals;
  in.finalDecimals = rounding.finalDecimals;
  in.finalResult = parsed.Has("--endergebnis");
  return "";
}

std::string JsonText(const PercentInput& in, const PercentRun& run,
                     const std::vector<std::string>& report) {
  Json::Object o = {
      {"rounding", RoundingCaptions()[in.roundingEntry]},
      {"percent_decimals", in.percentDecimals},
      {"intermediate_decimals", run.intermediateDecimals},
      {"final_decimals", run.finalDecimals},
      {"amount_decimals", run.amountDecimals},
      {"hundred", TrimmedField(run.fields.hundred)},
  };
  AddAmount(o, "amount", TrimmedField(run.fields.amount), run.amount);
  AddAmount(o, "percentage", TrimmedField(run.fields.percentage), run.percentage);
  AddAmount(o, "percentage_amount", TrimmedField(run.fields.percentageAmount),
            run.percentageAmount);
  AddAmount(o, "rest_percentage", TrimmedField(run.fields.restPercentage), run.restPercentage);
  AddAmount(o, "rest_amount", TrimmedField(run.fields.restAmount), run.restAmount);
  Json::Array lines;
  for (const std::string& line : report) lines.emplace_back(line);
  o.emplace_back("report", lines);
  return Json(o).Dump() + "\n";
}

std::string Text(const PercentInput& in, const PercentRun& run) {
  const auto row = [](const std::string& percent, const std::string& amount) {
    return TrimmedField(percent) + " % = " + TrimmedField(amount);
  };
  std::string out;
  out += LabelLine("Betrag", row(run.fields.hundred, run.fields.amount), 16);
  out += LabelLine("Prozentbetrag", row(run.fields.percentage, run.fields.percentageAmount), 16);
  out += LabelLine("Rest", row(run.fields.restPercentage, run.fields.restAmount), 16);
  out += LabelLine("Rundung",
                   RoundingCaptions()[in.roundingEntry] + ", Prozentsatz auf " +
                       std::to_string(in.percentDecimals) + ", Beträge auf " +
                       std::to_string(run.amountDecimals) + " Dezimalstellen",
                   16);
  return out;
}

}  // namespace

Outcome RunProzent(const Args& args) {
  const ParsedArgs parsed =
      ParseArgs(args, {{"--endergebnis", "--bericht", "--json", "--help"},
                       {"--rundung", "--prozentstellen", "--zwischen", "--ende"}});
  if (!parsed.error.empty()) return Fail(parsed.error);
  if (parsed.Has("--help")) return {kExitOk, kProzentHelp, ""};
  PercentInput in;
  const std::string error = ReadInput(parsed, in);
  if (!error.empty()) return Fail(error);
  const PercentRun run = RunPercent(in);
  if (run.stop == PercentStop::kOverflow) {
    return Overflow("Der Betrag oder sein Prozentbetrag");
  }
  PercentRun afterReport;
  const std::vector<std::string> report = PercentReport(in, afterReport);
  if (parsed.Has("--json")) return {kExitOk, JsonText(in, run, report), ""};
  if (parsed.Has("--bericht")) return {kExitOk, JoinLines(report), ""};
  return {kExitOk, Text(in, run), ""};
}

}  // namespace kal::cli
