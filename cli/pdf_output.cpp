#include "cli/pdf_output.hpp"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "cli/command.hpp"

namespace kal::cli {
namespace {

constexpr const char* kModuleName = "kal_print_module.so";

// The module's one entry: 1 with the PDF in `data`, 0 with a German message in `error`; both
// buffers come from malloc and are given back with kal_print_free.
using PrintPdf = int (*)(int yearPlanner, int year, int month, const char* region, int julian,
                         char** data, std::size_t* size, char** error);
using PrintFree = void (*)(char*);

std::string& ModulePathOverride() {
  static std::string path;
  return path;
}

std::string ProgramFolder() {
  std::string buffer(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0) return "";
  buffer.resize(static_cast<std::size_t>(length));
  const auto slash = buffer.rfind('/');
  return slash == std::string::npos ? "" : buffer.substr(0, slash);
}

// Only absolute places: never the loader's search path, never the working folder.
std::vector<std::string> ModuleCandidates() {
  std::vector<std::string> candidates;
  if (!ModulePathOverride().empty()) candidates.push_back(ModulePathOverride());
  const std::string folder = ProgramFolder();
  if (!folder.empty()) candidates.push_back(folder + "/" + kModuleName);
#ifdef KAL_PRINT_MODULE_RELATIVE
  if (!folder.empty()) {
    candidates.push_back(folder + "/" + KAL_PRINT_MODULE_RELATIVE + "/" + kModuleName);
  }
#endif
  return candidates;
}

struct Module {
  PrintPdf print = nullptr;
  PrintFree release = nullptr;
  std::string error;
};

// Opened once and kept: Qt cannot be unloaded and started again in one process.
const Module& LoadedModule() {
  static const Module module = [] {
    Module loaded;
    for (const std::string& path : ModuleCandidates()) {
      if (access(path.c_str(), R_OK) != 0) continue;
      void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (handle == nullptr) {
        const char* reason = dlerror();
        loaded.error = "Das Druckmodul „" + path +
                       "“ ließ sich nicht laden: " + (reason ? reason : "unbekannter Fehler") + ".";
        return loaded;
      }
      loaded.print = reinterpret_cast<PrintPdf>(dlsym(handle, "kal_print_pdf"));
      loaded.release = reinterpret_cast<PrintFree>(dlsym(handle, "kal_print_free"));
      if (loaded.print == nullptr || loaded.release == nullptr) {
        loaded.print = nullptr;
        loaded.error = "Das Druckmodul „" + path + "“ ist unvollständig.";
      }
      return loaded;
    }
    loaded.error = "Das Druckmodul (" + std::string(kModuleName) +
                   ") wurde nicht gefunden; ohne es lassen sich keine PDF-Dateien schreiben.";
    return loaded;
  }();
  return module;
}

bool RenderWithModule(const PdfRequest& request, std::string& pdf, std::string& error) {
  const Module& module = LoadedModule();
  if (module.print == nullptr) {
    error = module.error;
    return false;
  }
  char* data = nullptr;
  char* message = nullptr;
  std::size_t size = 0;
  const int ok =
      module.print(request.yearPlanner ? 1 : 0, request.year, request.month, request.region.c_str(),
                   request.julian ? 1 : 0, &data, &size, &message);
  if (ok == 1 && data != nullptr) {
    pdf.assign(data, size);
  } else {
    error = message != nullptr ? message : "Die PDF-Datei ließ sich nicht erzeugen.";
  }
  module.release(data);
  module.release(message);
  return ok == 1 && !pdf.empty();
}

PdfRenderer& Renderer() {
  static PdfRenderer renderer = RenderWithModule;
  return renderer;
}

}  // namespace

bool RenderPdf(const PdfRequest& request, std::string& pdf, std::string& error) {
  pdf.clear();
  error.clear();
  return Renderer()(request, pdf, error);
}

void SetPdfRenderer(PdfRenderer renderer) {
  Renderer() = renderer ? std::move(renderer) : PdfRenderer(RenderWithModule);
}

void SetPrintModulePath(const std::string& path) {
  ModulePathOverride() = path;
}

Outcome PdfOutcome(const PdfRequest& request, const std::string& path) {
  std::string pdf;
  std::string error;
  if (!RenderPdf(request, pdf, error)) return Fail(error);
  return FileOutcome(path, pdf);
}

}  // namespace kal::cli
