#pragma once

// The decimal and thousands separators of the whole core. The program sets them once at
// start from the user's locale; the core never reads the locale itself. Defaults are the
// German ones.

namespace kal {

char DecimalSeparator();    // default ','
char ThousandsSeparator();  // default '.'

// A digit, a sign or a blank would make numbers unreadable; such a character is refused
// (result false) and the setting stays as it was.
bool SetDecimalSeparator(char separator);
bool SetThousandsSeparator(char separator);

// Sets both separators and restores the previous ones when it leaves scope (tests).
class ScopedSeparators {
 public:
  ScopedSeparators(char decimal, char thousands);
  ~ScopedSeparators();
  ScopedSeparators(const ScopedSeparators&) = delete;
  ScopedSeparators& operator=(const ScopedSeparators&) = delete;

 private:
  char decimal_;
  char thousands_;
};

}  // namespace kal
