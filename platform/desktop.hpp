#pragma once

// The facts and services the desktop gives the core: clipboard, screen size, the locale's
// separators, and the installation of the desktop's launcher and message boxes at start.

#include <string>

#include "core/services/system_info.hpp"

class QLocale;

namespace kal {

// The clipboard's text (UTF-8) and replacing it.
void CopyToClipboard(const std::string& text);
std::string ClipboardText();

// The size of the primary screen in device pixels (the screen's own, not the ones scaled by
// a scale factor); 0 x 0 without a screen.
ScreenSize PrimaryScreenSize();
// Device pixels of a size in scaled pixels under a device pixel ratio.
ScreenSize DevicePixels(int width, int height, double ratio);

// The decimal and thousands separators the program uses under a locale, as the core's
// single characters: a German locale's own, the German "," and "." under any other. A
// separator that is no single usable ASCII character keeps the core's default for it; the
// thousands separator never equals the decimal one ("." goes with ",", "," with ".").
char DecimalSeparatorOf(const QLocale& locale);
char ThousandsSeparatorOf(const QLocale& locale);
void ApplyLocaleSeparators(const QLocale& locale);

// Program start, after the QApplication exists: the separators of the default locale, the
// screen-size source of the core, the Qt launcher and the message boxes.
void InstallDesktopServices();

}  // namespace kal
