#include "cli/command.hpp"

#include <functional>

namespace kal::cli {
namespace {

struct Command {
  const char* name;
  std::function<Outcome(const Args&)> run;
  const char* summary;
};

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"tag", RunTag,
       "kal [tag] DATUM [--land CODE] [--julianisch] [--json]        Angaben zu einem Tag"},
      {"feiertage", RunFeiertage,
       "kal feiertage JAHR [--land CODE] [--julianisch] [--json]     Feiertage eines Jahres"},
      {"werktag", RunWerktag,
       "kal werktag DATUM [--land CODE] [--samstag] [--json]         nächster Werktag"},
      {"zeit", RunZeit,
       "kal zeit DATUM [--land CODE] [--json]                        gesetzliche Zeit, "
       "Sonnenzeiten"},
      {"zeitraum", RunZeitraum,
       "kal zeitraum DATUM1 DATUM2 [...]                             Länge eines Zeitraums"},
      {"zinsen", RunZinsen,
       "kal zinsen --kapital K --zins P [...]                        Zinsen auf ein Kapital"},
      {"prozent", RunProzent,
       "kal prozent BETRAG PROZENT [...]                             Prozentrechnung"},
      {"runden", RunRunden,
       "kal runden WERT STELLEN [--modus M]                          eine Zahl runden"},
      {"formate", RunFormate,
       "kal formate DATUM ZEIT [--zone +HH:MM] [--json]              Datums- und Zeitformate"},
  };
  return commands;
}

std::string Usage() {
  std::string text = "Aufruf: kal BEFEHL [ARGUMENTE] [--json] [--help]\n\nBefehle:\n";
  for (const Command& command : Commands()) text += std::string("  ") + command.summary + "\n";
  text += "\nDaten im Format TT.MM.JJJJ; ohne Befehl gilt \"tag\".\n";
  return text;
}

}  // namespace

Outcome Fail(const std::string& germanMessage) {
  return {kExitBadInput, "", "kal: " + germanMessage + "\n"};
}

std::string ParsedArgs::Value(const std::string& name, const std::string& fallback) const {
  const auto found = values.find(name);
  return found == values.end() ? fallback : found->second;
}

ParsedArgs ParseArgs(const Args& args, const OptionSpec& options) {
  ParsedArgs parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.rfind("--", 0) != 0) {
      parsed.positional.push_back(arg);
      continue;
    }
    std::string name = arg;
    std::string value;
    const auto equals = arg.find('=');
    const bool inlineValue = equals != std::string::npos;
    if (inlineValue) {
      name = arg.substr(0, equals);
      value = arg.substr(equals + 1);
    }
    if (options.switches.count(name) && !inlineValue) {
      parsed.switches.insert(name);
    } else if (options.valued.count(name)) {
      if (!inlineValue) {
        if (i + 1 >= args.size()) {
          parsed.error = "Die Option " + name + " verlangt einen Wert.";
          return parsed;
        }
        value = args[++i];
      }
      parsed.values[name] = value;
    } else {
      parsed.error = "Unbekannte Option: " + arg;
      return parsed;
    }
  }
  return parsed;
}

Outcome RunKal(const Args& args) {
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "hilfe")) {
    return {kExitOk, Usage(), ""};
  }
  if (!args.empty()) {
    for (const Command& command : Commands()) {
      if (args[0] == command.name) return command.run(Args(args.begin() + 1, args.end()));
    }
  }
  return RunTag(args);
}

}  // namespace kal::cli
