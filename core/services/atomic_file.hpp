#pragma once

// Writing a whole file so that readers see either the old file or the complete new one.

#include <string>
#include <string_view>

namespace kal {

// Writes the content so that the target holds either its old or its complete new content:
// into an unnamed temporary file beside the target (a named one where the file system lacks
// them, removed again when SIGTERM, SIGHUP or SIGINT end the program), which then replaces
// the target. A symlink is followed and the file it names is replaced, the link stays; a
// target that is not a regular file (FIFO, device, terminal) is written into directly. A
// read-only target is refused. While writing, SIGXFSZ is ignored so that a file size limit
// gives a message instead of ending the program. On failure the result is false and the
// error is the German message for the user: "Die Datei „/pfad/x.ics“ konnte nicht
// geschrieben werden: keine Berechtigung."
bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error);

// Tests: write through a named temporary file even where unnamed ones exist.
void UseNamedTemporaryFiles(bool named);

}  // namespace kal
