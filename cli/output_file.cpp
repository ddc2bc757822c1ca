#include <utility>

#include "cli/command.hpp"
#include "core/services/atomic_file.hpp"

namespace kal::cli {
namespace {

FileWriter& Writer() {
  static FileWriter writer = WriteFileAtomically;
  return writer;
}

}  // namespace

void SetFileWriter(FileWriter writer) {
  Writer() = writer ? std::move(writer) : FileWriter(WriteFileAtomically);
}

bool WriteOutputFile(const std::string& path, std::string_view content, std::string& error) {
  return Writer()(path, content, error);
}

Outcome FileOutcome(const std::string& path, std::string_view content) {
  if (path == "-") return {kExitOk, std::string(content), ""};
  std::string error;
  if (!WriteOutputFile(path, content, error)) return Fail(error);
  return {kExitOk, "", ""};
}

}  // namespace kal::cli
