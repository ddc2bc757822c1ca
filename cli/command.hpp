#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kal::cli {

using Args = std::vector<std::string>;

struct Outcome {
  int exitCode = 0;
  std::string out;
  std::string err;
};

inline constexpr int kExitOk = 0;
inline constexpr int kExitWriteError = 1;  // standard output could not be written
inline constexpr int kExitBadInput = 2;

Outcome Fail(const std::string& germanMessage);

// Options of one command: switches without a value and options that take one. Everything
// not starting with "-" is positional, and so are negative numbers and everything after
// "--"; an unknown option is refused with the nearest known one as a hint. "-h" and "--help"
// are understood for every command (ParsedArgs then holds only the switch "--help").
struct OptionSpec {
  std::set<std::string> switches;
  std::set<std::string> valued;
};

struct ParsedArgs {
  std::vector<std::string> positional;
  std::set<std::string> switches;
  std::map<std::string, std::string> values;
  std::string error;  // German message; empty when the arguments were understood

  bool Has(const std::string& name) const { return switches.count(name) > 0; }
  std::string Value(const std::string& name, const std::string& fallback) const;
};

ParsedArgs ParseArgs(const Args& args, const OptionSpec& options);

// Where the commands write files (`--ics DATEI`): the atomic write unless replaced, so that
// the fuzzer can run every command line without touching the disk. An empty writer
// restores the atomic one.
using FileWriter =
    std::function<bool(const std::string& path, std::string_view content, std::string& error)>;
void SetFileWriter(FileWriter writer);
bool WriteOutputFile(const std::string& path, std::string_view content, std::string& error);

// The whole tool: args without the program name. A first word that is neither a command
// nor a date is refused as an unknown command.
Outcome RunKal(const Args& args);

// Writes the outcome to the two streams and gives the exit code: the outcome's own, or
// kExitWriteError with a German message on `err` when `out` could not be written.
int WriteOutcome(const Outcome& outcome, std::FILE* out, std::FILE* err);

// One function per command; args without the command word.
Outcome RunTag(const Args& args);
Outcome RunFeiertage(const Args& args);
Outcome RunWerktag(const Args& args);
Outcome RunArbeitstage(const Args& args);
Outcome RunZeit(const Args& args);
Outcome RunZeitraum(const Args& args);
Outcome RunZinsen(const Args& args);
Outcome RunProzent(const Args& args);
Outcome RunRunden(const Args& args);
Outcome RunFormate(const Args& args);
Outcome RunRegionen(const Args& args);
Outcome RunMonat(const Args& args);
Outcome RunJahr(const Args& args);
Outcome RunFrist(const Args& args);
Outcome RunIsin(const Args& args);
Outcome RunUhr(const Args& args);

}  // namespace kal::cli
