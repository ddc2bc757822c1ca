#pragma once

// The program's start after the application exists: its title, the main window, one hidden
// interest window. main() then runs the event loop; closing the main window ends it.

#include <QStringList>
#include <memory>

namespace kal {

class TCalKmo;
class TWyZins;

struct ProgramWindows {
  std::unique_ptr<TCalKmo> main;
  std::unique_ptr<TWyZins> interest;  // hidden until someone shows it
  ~ProgramWindows();
};

// `arguments` without the program name; a first argument DD.MM.YYYY selects the day. A date
// the calendar refuses is reported on the error output and the window keeps its own day.
// kContrastOption anywhere switches the day colours to their high-contrast set.
inline constexpr const char* kContrastOption = "--kontrast";
std::unique_ptr<ProgramWindows> StartProgram(const QStringList& arguments);

}  // namespace kal
