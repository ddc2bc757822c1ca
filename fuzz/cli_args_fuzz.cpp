// The command line of kal: the input is split at newlines into arguments.
#include <cstddef>
#include <cstdint>
#include <string>

#include "cli/command.hpp"
#include "cli/pdf_output.hpp"
#include "core/services/clock.hpp"
#include "core/services/code_page.hpp"
#include "fuzz/fuzz_check.hpp"

namespace {

// A message is valid UTF-8 without control characters, however hostile the input it
// repeats, and repeats no input longer than 60 characters and the cut's "…".
bool CleanMessage(const std::string& message) {
  if (message.empty() || message.back() != '\n') return false;
  const std::string body = message.substr(0, message.size() - 1);
  for (const std::string_view character : kal::Utf8Characters(body)) {
    const auto byte = static_cast<unsigned char>(character.front());
    if (character.size() == 1 && (byte < 0x20 || byte >= 0x7F)) return false;
  }
  for (auto open = body.find("„"); open != std::string::npos; open = body.find("„", open + 1)) {
    const auto close = body.find("“", open);
    if (close == std::string::npos) break;
    if (kal::Utf8Characters(body.substr(open + 3, close - open - 3)).size() > 61) return false;
  }
  return body.size() < 4000;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static kal::ScopedClock fixedToday({2026, 12, 15, 12, 0, 0, 0});
  // Files named on the command line are never written: the writer only checks the content.
  // PDF pages are not drawn either (no Qt in the fuzzer); the request is checked instead.
  static bool wroteFile = false;
  static const bool writerReplaced = [] {
    kal::cli::SetPdfRenderer(
        [](const kal::cli::PdfRequest& request, std::string& pdf, std::string&) {
          FUZZ_CHECK(request.year >= 1 && request.year <= 3000, std::to_string(request.year));
          FUZZ_CHECK(request.yearPlanner || (request.month >= 1 && request.month <= 12),
                     std::to_string(request.month));
          pdf = "%PDF-1.4\n";
          return true;
        });
    kal::cli::SetFileWriter([](const std::string&, std::string_view content, std::string&) {
      FUZZ_CHECK(content.rfind("BEGIN:VCALENDAR\r\n", 0) == 0 || content.rfind("%PDF-", 0) == 0,
                 std::string(content));
      wroteFile = true;
      return true;
    });
    return true;
  }();
  (void)writerReplaced;
  wroteFile = false;
  const std::string text(reinterpret_cast<const char*>(data), size);
  kal::cli::Args args;
  std::size_t start = 0;
  while (start <= text.size() && args.size() < 16) {
    const std::size_t end = text.find('\n', start);
    args.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  const kal::cli::Outcome outcome = kal::cli::RunKal(args);
  FUZZ_CHECK(outcome.exitCode == 0 || outcome.exitCode == 2, text);
  if (outcome.exitCode == 2) FUZZ_CHECK(outcome.out.empty() && CleanMessage(outcome.err), text);
  // Success may carry a note on standard error (a value beyond the rounding limit).
  if (outcome.exitCode == 0) FUZZ_CHECK(!outcome.out.empty() || wroteFile, text);
  return 0;
}
