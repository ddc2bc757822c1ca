#include "cli/command.hpp"

#include <algorithm>
#include <cerrno>
#include <functional>

#include "core/calendar/holidays.hpp"
#include "core/services/system_info.hpp"

namespace kal::cli {
namespace {

struct Command {
  const char* name;
  std::function<Outcome(const Args&)> run;
  const char* summary;
};

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"tag", RunTag, "kal [tag] [DATUM] [...]                  Angaben zu einem Tag"},
      {"feiertage", RunFeiertage,
       "kal feiertage [JAHR[-JAHR]] [...]        Feiertage eines Jahres"},
      {"werktag", RunWerktag, "kal werktag DATUM [--plus N | --minus N] nächster, N-ter Werktag"},
      {"zeit", RunZeit, "kal zeit DATUM                           gesetzliche Zeit, Sonnenzeiten"},
      {"zeitraum", RunZeitraum, "kal zeitraum DATUM1 DATUM2 [...]         Länge eines Zeitraums"},
      {"arbeitstage", RunArbeitstage,
       "kal arbeitstage VON BIS [--samstag]      Arbeitstage eines Zeitraums"},
      {"zinsen", RunZinsen, "kal zinsen --kapital K --zins P [...]    Zinsen auf ein Kapital"},
      {"prozent", RunProzent, "kal prozent BETRAG PROZENT [...]         Prozentrechnung"},
      {"runden", RunRunden, "kal runden WERT STELLEN [--modus M]      eine Zahl runden"},
      {"formate", RunFormate, "kal formate DATUM ZEIT [--zone +HH:MM]   Datums- und Zeitformate"},
      {"regionen", RunRegionen,
       "kal regionen                             Regionen mit Namen und Hauptstadt"},
      {"monat", RunMonat, "kal monat [MONAT [JAHR] | DATUM] [...]   Kalenderblatt eines Monats"},
      {"jahr", RunJahr, "kal jahr [JAHR] [...]                    das Jahr auf einen Blick"},
      {"frist", RunFrist, "kal frist DATUM [--text]                 gesetzliche Fristen"},
      {"isin", RunIsin, "kal isin WKN                             ISIN einer WKN"},
      {"uhr", RunUhr, "kal uhr [DATUM] [UHRZEIT] [...]          die Uhr: sieben Zeitskalen"},
  };
  return commands;
}

std::string Usage() {
  std::string text = "Aufruf: kal BEFEHL [ARGUMENTE] [--land CODE] [--json] [--help]\n\nBefehle:\n";
  for (const Command& command : Commands()) text += std::string("  ") + command.summary + "\n";
  text +=
      "\nOhne Befehl gilt \"tag\". Daten als TT.MM.JJJJ (auch 1.1.2025) oder JJJJ-MM-TT,\n"
      "das Jahr stets vierstellig. Regionen in beliebiger Schreibweise (d-by = D-BY,\n"
      "A-NOE = A-NÖ); kal regionen listet alle. --json gibt bei jedem Befehl ein\n"
      "JSON-Objekt aus. -h oder --help bei jedem Befehl; -- beendet die Optionen;\n"
      "kal --version nennt die Version.\n";
  return text;
}

std::string VersionText() {
  return "kal " + ProgramVersion() + "\nFeiertagstabellen " + HolidayTablesVersion() + "\n";
}

std::string CommandNames() {
  std::string names;
  for (const Command& command : Commands())
    names += (names.empty() ? "" : ", ") + std::string(command.name);
  return names;
}

// Edits (insert, delete, replace) from one word to the other; short words only.
std::size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

Outcome UnknownCommand(const std::string& word) {
  std::string hint;
  if (word.size() <= 32) {
    for (const Command& command : Commands()) {
      if (EditDistance(word, command.name) <= 2) {
        hint = " Gemeint ist vielleicht „" + std::string(command.name) + "“.";
        break;
      }
    }
  }
  return Fail("Unbekannter Befehl „" + word + "“." + hint + " Befehle: " + CommandNames() +
              " (kal --help zeigt sie mit ihren Argumenten).");
}

// A word of letters only ("feiertag", "help") is meant as a command; anything else (a date,
// even a mistyped one, or an option) goes to "tag".
bool LooksLikeCommand(const std::string& word) {
  if (word.empty()) return false;
  for (const char c : word) {
    const bool letter =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
    if (!letter) return false;
  }
  return true;
}

// German words for the usual reasons a write fails.
std::string WriteErrorReason(int error) {
  switch (error) {
    case ENOSPC:
      return "kein Platz mehr auf dem Gerät";
    case EPIPE:
      return "der Empfänger hat die Verbindung geschlossen";
    case EBADF:
      return "die Ausgabe ist nicht geöffnet";
    case EIO:
      return "Ein-/Ausgabefehler";
    case EFBIG:
      return "die Datei ist zu groß";
    default:
      return "Fehler " + std::to_string(error);
  }
}

// A misspelt option ("--lnad") gets the nearest one the command knows.
std::string NearestOption(const std::string& typed, const OptionSpec& options) {
  if (typed.size() > 40) return "";
  std::string nearest;
  std::size_t best = 3;
  for (const std::set<std::string>* names : {&options.switches, &options.valued}) {
    for (const std::string& name : *names) {
      if (name == "--help") continue;
      const std::size_t distance = EditDistance(typed, name);
      if (distance < best) {
        best = distance;
        nearest = name;
      }
    }
  }
  return nearest;
}

std::string UnknownOption(const std::string& arg, const OptionSpec& options) {
  const std::string name = arg.substr(0, arg.find('='));
  const std::string nearest = NearestOption(name, options);
  return "Unbekannte Option: " + arg +
         (nearest.empty() ? "" : " (gemeint ist vielleicht " + nearest + ")");
}

// "-v" or "-land" is an option, never a date or a number; "-1,5" and a lone "-" are values.
bool IsSingleDashOption(const std::string& arg) {
  return arg.size() >= 2 && arg[0] == '-' && arg[1] != '-' && !(arg[1] >= '0' && arg[1] <= '9') &&
         arg[1] != ',' && arg[1] != '.';
}

ParsedArgs HelpOnly() {
  ParsedArgs parsed;
  parsed.switches.insert("--help");
  return parsed;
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
  // A request for help wins over whatever else is wrong on the line.
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (arg == "-h" || arg == "--help") return HelpOnly();
  }
  ParsedArgs parsed;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!optionsEnded && IsSingleDashOption(arg)) {
      parsed.error = UnknownOption(arg, options);
      return parsed;
    }
    if (optionsEnded || arg.rfind("--", 0) != 0) {
      parsed.positional.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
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
      parsed.error = UnknownOption(arg, options);
      return parsed;
    }
  }
  return parsed;
}

Outcome RunKal(const Args& args) {
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "hilfe")) {
    return {kExitOk, Usage(), ""};
  }
  if (!args.empty() && args[0] == "--version") {
    if (args.size() > 1) return Fail("Zu viele Argumente: --version steht allein.");
    return {kExitOk, VersionText(), ""};
  }
  if (!args.empty()) {
    for (const Command& command : Commands()) {
      if (args[0] == command.name) return command.run(Args(args.begin() + 1, args.end()));
    }
    if (LooksLikeCommand(args[0])) return UnknownCommand(args[0]);
  }
  return RunTag(args);
}

int WriteOutcome(const Outcome& outcome, std::FILE* out, std::FILE* err) {
  errno = 0;
  const bool written =
      std::fwrite(outcome.out.data(), 1, outcome.out.size(), out) == outcome.out.size() &&
      std::fflush(out) == 0;
  if (!written) {
    const int error = errno;
    std::fputs(outcome.err.c_str(), err);
    std::fputs(
        ("kal: Die Ausgabe konnte nicht geschrieben werden: " + WriteErrorReason(error) + ".\n")
            .c_str(),
        err);
    std::fflush(err);
    return kExitWriteError;
  }
  std::fputs(outcome.err.c_str(), err);
  std::fflush(err);
  return outcome.exitCode;
}

}  // namespace kal::cli
