#pragma once

// Writing a whole file so that readers see either the old file or the complete new one.

#include <string>
#include <string_view>

namespace kal {

// Writes the content to a temporary file beside the target and renames it over the target
// only after a complete write. On failure the target is untouched, no temporary file stays
// behind, the result is false and the error is the German message for the user: "Die Datei
// „/pfad/x.ics“ konnte nicht geschrieben werden: keine Berechtigung."
bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error);

}  // namespace kal
