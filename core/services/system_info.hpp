#pragma once

// Facts about the computer, the user and program files, each read afresh on every call.
// This is the Linux side of the facts a Windows program reads from its system calls and
// registry; each function says where its fact comes from here.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace kal {

// The computer's name: the host name (gethostname), at most 99 characters; "" on failure.
std::string ComputerName();

// The name of the user the program runs as: the login name of the effective user in the
// account database (getpwuid_r); "" when the account has no entry there.
std::string UserName();

// The registered owner: the user's full name, the first comma field of the account's
// comment (GECOS) field; "" when there is none.
std::string RegisteredOwner();

// The installation's product id: the machine id of /etc/machine-id; "0" when it cannot be
// read. The second form reads the given file, for tests.
std::string WindowsProductId();
std::string ProductIdFromFile(const std::string& path);

// Whether the system is of the Windows NT family, which only chose a registry key; a Linux
// system is not, so always false.
bool IsNtFamily();

// The operating system's name and version where a Windows program names its version:
// PRETTY_NAME of /etc/os-release, else NAME and VERSION there, else uname's system name
// and release. The second form reads the given file (and falls back to uname), for tests.
std::string OperatingSystemName();
std::string OperatingSystemNameFromFile(const std::string& path);

// The screen size in pixels. The display layer installs the source; without one the size
// is 0 x 0. Read again on every call, so a changed resolution shows on the next call.
struct ScreenSize {
  int width = 0;
  int height = 0;
};
using ScreenSizeSource = std::function<ScreenSize()>;
void SetScreenSizeSource(ScreenSizeSource source);  // empty: back to 0 x 0
ScreenSize CurrentScreenSize();

// "1920 x 1080 Pixel"; the first form reads the current size into width and height.
std::string ScreenSizeText(int& width, int& height);
std::string ScreenSizeText(ScreenSize size);

// Size in bytes of the calling thread's stack (pthread_getattr_np); 0 when unknown.
std::size_t StackSize();

// The version of a file as "major.minor.release.build". The program's own executable has the
// program's version (ProgramVersion). Another file has the version of the first fixed
// version record it holds (the record Windows executables carry, signature 0xFEEF04BD; the
// first 256 MiB are searched). "-1" when the file does not exist, "" when it has no version.
std::string FileVersion(const std::string& file_name);

// The program's own version with four numbers ("0.1.0.0") and the path of its executable.
std::string ProgramVersion();
std::string OwnProgramFile();

}  // namespace kal
