#include "core/numbers/separators.hpp"

namespace kal {
namespace {

char decimalSeparator = ',';
char thousandsSeparator = '.';

bool Usable(char c) {
  return c > ' ' && c != 0x7F && !(c >= '0' && c <= '9') && c != '-' && c != '+';
}

}  // namespace

char DecimalSeparator() {
  return decimalSeparator;
}

char ThousandsSeparator() {
  return thousandsSeparator;
}

bool SetDecimalSeparator(char separator) {
  if (!Usable(separator)) return false;
  decimalSeparator = separator;
  return true;
}

bool SetThousandsSeparator(char separator) {
  if (!Usable(separator)) return false;
  thousandsSeparator = separator;
  return true;
}

ScopedSeparators::ScopedSeparators(char decimal, char thousands)
    : decimal_(decimalSeparator), thousands_(thousandsSeparator) {
  SetDecimalSeparator(decimal);
  SetThousandsSeparator(thousands);
}

ScopedSeparators::~ScopedSeparators() {
  decimalSeparator = decimal_;
  thousandsSeparator = thousands_;
}

}  // namespace kal
