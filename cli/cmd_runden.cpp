#include <string>
#include <utility>

#include "cli/command.hpp"
#include "cli/json.hpp"
#include "cli/value_args.hpp"
#include "core/numbers/interest.hpp"
#include "core/numbers/rounding.hpp"

namespace kal::cli {
namespace {

constexpr const char* kRundenHelp =
    "Aufruf: kal runden WERT STELLEN [--modus kaufm|mathe|ieee|abschneiden] [--json]\n"
    "\n"
    "Rundet eine Dezimalzahl so, wie das ganze Programm rundet: schrittweise von der\n"
    "letzten Stelle her, nach den ersten 8 Nachkommastellen.\n"
    "\n"
    "  WERT      Dezimalzahl mit „,“ oder „.“ (auch mit Vorzeichen oder Exponent:\n"
    "            2E-7)\n"
    "  STELLEN   Nachkommastellen, 0 bis 30\n"
    "  --modus   kaufm (kaufmännisch, Voreinstellung), mathe (mathematisch),\n"
    "            ieee (zur geraden Ziffer) oder abschneiden, wie bei kal zinsen\n"
    "            --rundung; die englischen Namen german, math, IEEE und cut gelten\n"
    "            auch\n"
    "  --json    ein JSON-Objekt {\"text\", \"value\"} statt Text\n"
    "\n"
    "Werte über 2147483646 (oder unter -2147483646) rundet das Programm nicht: kal\n"
    "meldet dann „Datenüberlauf“ und endet mit dem Code 2.\n";

// The rounding's own name of a mode typed in German or English; "" for cutting, nullptr for
// an unknown mode.
const char* RoundingModeOf(const std::string& typed) {
  static const std::pair<const char*, const char*> kModes[] = {
      {"kaufm", "german"}, {"german", "german"}, {"mathe", "math"},   {"math", "math"},
      {"ieee", "IEEE"},    {"IEEE", "IEEE"},     {"abschneiden", ""}, {"cut", ""},
  };
  for (const auto& [name, mode] : kModes) {
    if (typed == name) return mode;
  }
  return nullptr;
}

}  // namespace

Outcome RunRunden(const Args& args) {
  const ParsedArgs parsed = ParseArgs(args, {{"--json", "--help"}, {"--modus"}});
  if (!parsed.error.empty()) return Fail(parsed.error);
  if (parsed.Has("--help")) return {kExitOk, kRundenHelp, ""};
  if (parsed.positional.size() != 2) {
    return Fail("Erwartet werden genau zwei Argumente: WERT und STELLEN.");
  }
  const std::string typedMode = parsed.Value("--modus", "kaufm");
  const char* mode = RoundingModeOf(typedMode);
  if (mode == nullptr) {
    return Fail("Unbekannter Rundungsmodus „" + typedMode +
                "“: erwartet wird kaufm, mathe, ieee oder abschneiden.");
  }
  const NumberArg value =
      ReadNumberArg(parsed.positional[0], "WERT", TypedNumberUse::kDecimal, false);
  if (!value.ok()) return Fail(value.error);
  const IntArg decimals = ReadIntArg(parsed.positional[1], "STELLEN", 0, kMaxDecimals);
  if (!decimals.ok()) return Fail(decimals.error);

  Amount rounded;
  RoundDecimal(value.value, decimals.value, mode, rounded.text, rounded.value);
  if (IsRoundingFailure(rounded)) return Overflow("Der Wert");
  // The core keeps the sign of a negative value that rounds to zero (-0,00), as its window
  // does; on the command line zero has no sign.
  if (rounded.value == 0 && !rounded.text.empty() && rounded.text[0] == '-') {
    rounded.text.erase(0, 1);
    rounded.value = 0;
  }
  if (parsed.Has("--json")) {
    return {
        kExitOk,
        Json(Json::Object{{"text", rounded.text}, {"value", static_cast<double>(rounded.value)}})
                .Dump() +
            "\n",
        ""};
  }
  return {kExitOk, rounded.text + "\n", ""};
}

}  // namespace kal::cli
