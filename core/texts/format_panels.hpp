#pragma once

// The five date-format panels of the tool panel: which notation stands in which field,
// with the fields' hints, the captions and links of the IT panels, and the blocks the
// panels copy ("P7", "P8", and "P9" for all three IT panels). The widgets only show these.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kal {

inline constexpr const char* kCopyHint = "DblClick = in die Zwischenablage";
inline constexpr const char* kCountryListCaption = "Wo werden welche\r\nDatumsformate verwendet?";
inline constexpr const char* kCountryListHint = "linke Maustaste = Länderliste ";

// A shown field of a panel: its number (1-based, as the panel names it), value and hint.
struct FormatField {
  int number = 0;
  std::string value;
  std::string hint;
  bool info = false;  // shown on the info background
  // What a screen reader says: what the field shows ("Tag Monat Jahr, Jahr zweistellig,
  // mit Bindestrichen"), different for every field of a panel.
  std::string name;
};

// The spoken name of a date pattern ("DD-MM-YY" and the like, date_patterns.hpp); a
// language is named when the pattern writes month names.
std::string DatePatternName(std::string_view pattern, const char* language = nullptr);

// A heading label of the numeric and alphanumeric panels.
struct FormatHeading {
  std::string caption;
  std::string hint;
};

struct DatePanel {
  std::vector<FormatField> fields;  // the shown fields in the order of their numbers
  std::array<FormatHeading, 3> headings;
  std::string resultText;
};

// P7: the 23 numeric patterns in fields 1-17 and 19-24.
DatePanel NumericFormatsOf(std::string_view date);
// P8: the 16 alphanumeric patterns in fields 1-11 and 13-17.
DatePanel AlphanumericFormatsOf(std::string_view date);

// The address of the page on date formats by country.
std::string DateFormatsByCountryPage();

struct ITRow {
  int number = 0;
  std::string caption;
  std::string captionHint;
  std::string value;
  std::string fieldHint;
  std::string link;   // what a click on the caption opens
  bool low = false;   // a row of height 17
  bool info = false;  // row 1, shown on the info background
};

struct ITPanels {
  std::array<std::vector<ITRow>, 3> panels;  // IT-1, IT-2, IT-3: their shown rows
  std::string resultText;                    // the 29 blocks, the same for all three
  const std::vector<ITRow>& Panel(int program) const { return panels.at(program - 9); }
};

// Every row of the three IT panels for a local date, time and zone offset (+HH:MM).
ITPanels ITPanelsOf(std::string_view date, std::string_view time, std::string_view zone);

// The zone offset of the IT inputs: the sign and the first five characters of the amount.
std::string ITZoneOffset(std::string_view sign, std::string_view amount);

}  // namespace kal
