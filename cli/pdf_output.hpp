#pragma once

// The printed pages as PDF files for `kal jahr --pdf` and `kal monat --pdf`. The drawing
// needs Qt's painting, which kal does not load for its other commands: the print module
// (kal_print_module.so beside the program in the build tree, or lib/kalender/plugins/ of the
// installation) is opened only when a PDF is asked for.

#include <functional>
#include <string>

#include "cli/command.hpp"

namespace kal::cli {

struct PdfRequest {
  bool yearPlanner = true;  // otherwise the month page of `month`
  int year = 0;
  int month = 0;
  std::string region;
  bool julian = false;
};

// The PDF's bytes, or false with a German message in `error`.
using PdfRenderer = std::function<bool(const PdfRequest&, std::string& pdf, std::string& error)>;
bool RenderPdf(const PdfRequest& request, std::string& pdf, std::string& error);
// Replaces the renderer (tests, the fuzzer); an empty one restores the module's.
void SetPdfRenderer(PdfRenderer renderer);
// Where the module is looked for first; tests point it into the build tree.
void SetPrintModulePath(const std::string& path);

// Renders the page and writes it atomically to `path`, or prints it for "-".
Outcome PdfOutcome(const PdfRequest& request, const std::string& path);

}  // namespace kal::cli
