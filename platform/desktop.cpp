#include "platform/desktop.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <memory>

#include "core/numbers/separators.hpp"
#include "platform/message_sink.hpp"
#include "platform/qt_launcher.hpp"

namespace kal {
namespace {

// The one ASCII character of a separator text, or 0. The typographic apostrophe that Swiss
// German groups with stands for the plain one.
char AsciiOf(const QString& text) {
  if (text.size() != 1) return 0;
  const char16_t c = text.at(0).unicode();
  if (c == u'\u2019') return '\'';
  return c > 0x20 && c < 0x7F ? static_cast<char>(c) : 0;
}

// This is a German program: a German locale keeps its own separators, every other one
// takes the German ones, so that an amount reads the same in the windows and in kal.
bool KeepsItsSeparators(const QLocale& locale) {
  return locale.language() == QLocale::German;
}

}  // namespace

void CopyToClipboard(const std::string& text) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) {
    clipboard->setText(QString::fromStdString(text));
  }
}

std::string ClipboardText() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  return clipboard ? clipboard->text().toStdString() : std::string();
}

ScreenSize PrimaryScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QSize size = screen->size();
  return DevicePixels(size.width(), size.height(), screen->devicePixelRatio());
}

ScreenSize DevicePixels(int width, int height, double ratio) {
  return {qRound(width * ratio), qRound(height * ratio)};
}

char DecimalSeparatorOf(const QLocale& locale) {
  if (!KeepsItsSeparators(locale)) return ',';
  const char c = AsciiOf(locale.decimalPoint());
  return c == ',' || c == '.' ? c : ',';
}

char ThousandsSeparatorOf(const QLocale& locale) {
  const char decimal = DecimalSeparatorOf(locale);
  if (!KeepsItsSeparators(locale)) return '.';
  const char c = AsciiOf(locale.groupSeparator());
  if (c == ',' || c == '.' || c == '\'') {
    if (c != decimal) return c;
  }
  return decimal == ',' ? '.' : ',';
}

void ApplyLocaleSeparators(const QLocale& locale) {
  SetDecimalSeparator(DecimalSeparatorOf(locale));
  SetThousandsSeparator(ThousandsSeparatorOf(locale));
}

void InstallDesktopServices() {
  ApplyLocaleSeparators(QLocale());  // the system's unless a default was set
  SetScreenSizeSource(PrimaryScreenSize);
  SetLauncher(std::make_shared<QtLauncher>());
  SetMessageSink(std::make_shared<BoxMessageSink>());
}

}  // namespace kal
