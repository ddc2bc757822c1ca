#include "core/texts/format_panels.hpp"

#include <algorithm>

#include "core/notation/date_patterns.hpp"
#include "core/notation/notation_texts.hpp"
#include "core/notation/notations.hpp"
#include "core/services/settings.hpp"
#include "core/services/text_services.hpp"

namespace kal {
namespace {

constexpr const char* kEnd = "\r\n";
constexpr const char* kDashes = "--------------";
constexpr const char* kEquals = "==============";

// The field numbers of the patterns, in the order the notation unit lists them.
constexpr int kNumericFields[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                  13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24};
constexpr int kAlphanumericFields[] = {1, 2, 3, 4, 5, 6, 11, 13, 7, 8, 9, 10, 14, 15, 16, 17};

const char* LanguageWord(Language language) {
  switch (language) {
    case Language::German:
      return "deutsch";
    case Language::English:
      return "englisch";
    case Language::French:
      return "französisch";
    case Language::Spanish:
      return "spanisch";
    case Language::US:
      break;
  }
  return "USA";
}

struct PatternWord {
  std::string_view token;
  const char* word;
};

// Longer tokens first, so that "Month" is not read as "M".
constexpr PatternWord kPatternWords[] = {
    {"YYYY", "Jahr"},
    {"YY", "Jahr"},
    {"Month", "Monatsname"},
    {"Mon.", "Monatskürzel mit Punkt"},
    {"Mon", "Monatskürzel"},
    {"MM", "Monat"},
    {"M", "Monat"},
    {"DD", "Tag"},
    {"D", "Tag"},
};

const char* SeparatorWords(std::string_view pattern) {
  if (pattern.find('-') != std::string_view::npos) return "mit Bindestrichen";
  if (pattern.find('/') != std::string_view::npos) return "mit Schrägstrichen";
  if (pattern.find('.') != std::string_view::npos) return "mit Punkten";
  return "ohne Trennzeichen";
}

void SortByNumber(std::vector<FormatField>& fields) {
  std::sort(fields.begin(), fields.end(),
            [](const FormatField& a, const FormatField& b) { return a.number < b.number; });
}

const FormatField* FieldNumbered(const DatePanel& panel, int number) {
  for (const FormatField& field : panel.fields) {
    if (field.number == number) return &field;
  }
  return nullptr;
}

// The values of the fields from..to that the panel shows, each on its own line.
std::string FieldLines(const DatePanel& panel, std::initializer_list<int> numbers) {
  std::string text;
  for (const int number : numbers) {
    if (const FormatField* field = FieldNumbered(panel, number)) text += field->value + kEnd;
  }
  return text;
}

std::string Heading(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + kEnd;
  return text;
}

std::string NumericBlock(const DatePanel& p) {
  const auto& h = p.headings;
  std::string text = Heading({h[0].hint, h[0].caption, kDashes});
  text += FieldLines(p, {1, 2, 3, 4, 5, 6, 7, 8, 9}) + kEquals + kEnd;
  text += Heading({h[1].hint, h[1].caption, kDashes});
  text += FieldLines(p, {10, 11, 12, 13, 14, 15, 16, 17}) + kEquals + kEnd;
  text += Heading({h[2].hint, h[2].caption, kDashes});
  text += FieldLines(p, {19, 20, 21, 22, 23, 24});
  text.resize(text.size() - 2);  // the last line has no line break
  return text;
}

std::string AlphanumericBlock(const DatePanel& p) {
  const auto& h = p.headings;
  std::string text = Heading({h[0].hint, kDashes});
  text += FieldLines(p, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) + kEquals + kEnd;
  text += Heading({h[2].hint, kDashes});
  text += FieldLines(p, {14, 15, 16, 17}) + kEquals + kEnd;
  text += Heading({h[1].hint, kDashes});
  text += FieldLines(p, {11, 13}) + kEquals + kEnd;
  return text;
}

std::string Article(const char* path) {
  return EncyclopediaAddress(path);
}

std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find_first_of("\r\n"));
}

using Notation = std::string (*)(std::string_view, std::string_view, std::string_view);

struct RowSpec {
  int number;
  const char* caption;
  std::string captionHint;
  Notation notation;
  bool milliseconds;      // the notation takes the time with ".000"
  std::string fieldHint;  // "" when it is the caption hint
  std::string link;
  bool low;
};

std::vector<ITRow> RowsOf(const std::vector<RowSpec>& specs, std::string_view date,
                          std::string_view time, std::string_view zone) {
  const std::string ms = WithMilliseconds(time);
  std::vector<ITRow> rows;
  for (const RowSpec& s : specs) {
    ITRow row;
    row.number = s.number;
    row.caption = s.caption;
    row.captionHint = s.captionHint;
    row.value = s.notation(date, s.milliseconds ? std::string_view(ms) : time, zone);
    row.fieldHint = (s.fieldHint.empty() ? s.captionHint : s.fieldHint) + "\n\r" + kCopyHint;
    row.link = s.link;
    row.low = s.low;
    row.info = s.number == 1;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<RowSpec> FirstPanel() {
  const std::string w3c = SettingValue(Setting::XmlSchemaDateTimePage);
  const std::string jd = Article("/wiki/Julianisches_Datum");
  const std::string mjd = Article("/wiki/Modifiziertes_Julianisches_Datum");
  const std::string stamp = Article("/wiki/Zeitstempel");
  const std::string jdEpoch = "\n\r0 = 01.01.-4712, 12:00:00 UTC";
  const std::string mjdEpoch = "\n\r0 = 17.11.1858, 00:00:00 UTC";
  const std::string inSeconds = " (Nachkommastellen in Sekunden)";
  const std::string inMs = " (Nachkommastellen in Millisekunden)";
  const std::string julian = "Julianisches Datum";
  const std::string modified = "Modifiziertes Julianisches Datum";
  return {
      {1, "XSDateTime", "XSDateTime", FormatXSDateTime, false, "", w3c, false},
      {2, "XSDTMSec", "XSDateTimeMSec", FormatXSDateTime, true, "", w3c, false},
      {3, "XSDT UTC", "XSDateTime UTC", FormatXSDateTimeUTC, false, "", w3c, false},
      {4, "XSDTM UTC", "XSDateTimeMSec UTC", FormatXSDateTimeUTC, true, "", w3c, false},
      {5, "JD", julian + jdEpoch, FormatJD, false, "", jd, false},
      {6, "JD Sec", julian + inSeconds + jdEpoch, FormatJDSec, false, "", jd, false},
      {7, "JD MSec", julian + inMs + jdEpoch, FormatJDMSec, true, "", jd, false},
      {8, "MJD", modified + mjdEpoch, FormatMJD, false, "", mjd, false},
      {9, "MJD Sec", modified + inSeconds + mjdEpoch, FormatMJDSec, false, "", mjd, false},
      {10, "MJD MSec", modified + inMs + mjdEpoch, FormatMJDMSec, true, "", mjd, false},
      {11, "Ts Zone", "Timestamp Zone", ZoneDateTimeMToYYYYMMDD_HHMMSSMMM, true,
       "Timestamp YYYYMMDDHHMMSSMMM Zone", stamp, false},
      {12, "Ts UTC", "Timestamp UTC", ZoneDateTimeMToUTCYYYYMMDD_HHMMSSMMM, true,
       "Timestamp YYYYMMDDHHMMSSMMM UTC", stamp, true},
  };
}

std::vector<RowSpec> SecondPanel() {
  const std::string serialPage = SettingValue(Setting::SerialTypeDocumentation);
  const std::string dtg = Article("/wiki/Datum/Zeit-Gruppe");
  const std::string serialEpoch = "\n\r0 = 30.12.1899, 00:00:00 UTC";
  const std::string explanation = "\n\r" + SerialExplanation();
  const std::string group = "\n\rDate Time Group (Datumsangaben mit Uhrzeit in der NATO)";
  return {
      {1, "UNIX Zeit", "UNIX Zeit\n\r0 = 01.01.1970, 00:00:00 UTC", FormatUnixTime, false, "",
       Article("/wiki/Unixzeit"), false},
      // The caption hint has two blanks before "UTC", the field hint one.
      {3, "TDateTime", "TDateTime Zonetime\n\r0 = 30.12.1899, 00:00:00  UTC" + explanation,
       ZoneDateTimeToSerialText, false, "TDateTime Zonetime" + serialEpoch, serialPage, false},
      {4, "TDateT UTC", "TDateTime UTC" + serialEpoch + explanation, FormatSerialUTC, false,
       "TDateTime UTC" + serialEpoch, serialPage, true},
      {11, "DTG Zone", "DTG Zone" + group, FormatDTG, false, "DTG Zone\n\rDDHHMM(Zone,Month)YY",
       dtg, true},
      {12, "DTG UTC", "DTG UTC" + group, FormatDTGUTC, false, "DTG UTC\n\rDDHHMM(Z=UTC,Month)YY",
       dtg, true},
  };
}

std::vector<RowSpec> ThirdPanel() {
  const std::string page = DateFormatsByCountryPage();
  const auto row = [&](int n, const char* caption, const char* hint, Notation notation) {
    return RowSpec{n, caption, hint, notation, false, caption, page, n >= 11};
  };
  return {
      row(1, "DMY", "Tag.Monat.Jahr", FormatDMYZone),
      row(2, "DMY", "Tag Monat Jahr", FormatDMonYZone),
      row(3, "DMY UTC", "Tag.Monat.Jahr UTC", FormatDMYUTC),
      row(4, "YMD", "Jahr-Monat-Tag", FormatYMDZone),
      row(5, "YMD", "Jahr Monat Tag", FormatYMonDZone),
      row(6, "YMD UTC", "Jahr-Monat-Tag UTC", FormatYMDUTC),
      row(7, "MDY", "Monat-Tag-Jahr", FormatMDYZone),
      row(8, "MDY", "Monat Tag Jahr", FormatMonDYZone),
      row(9, "MDY UTC", "Monat-Tag-Jahr UTC", FormatMDYUTC),
      row(10, "MDY 12h", "Monat/Tag/Jahr 12h (AM/PM)", FormatMDY12hZone),
      row(11, "MDY 12h", "Monat Tag Jahr 12h (AM/PM)", FormatMonDY12hZone),
      row(12, "MDY 12hUTC", "Monat/Tag/Jahr 12h (AM/PM) UTC", FormatMDY12hUTC),
  };
}

std::string Block(const std::string& name, const std::string& value) {
  return name + kEnd + value + kEnd + kDashes + kEnd;
}

}  // namespace

std::string DatePatternName(std::string_view pattern, const char* language) {
  std::string order;
  bool leadingZeros = false;
  for (std::size_t at = 0; at < pattern.size();) {
    const PatternWord* found = nullptr;
    for (const PatternWord& word : kPatternWords) {
      if (pattern.substr(at, word.token.size()) == word.token) {
        found = &word;
        break;
      }
    }
    if (!found) {
      ++at;
      continue;
    }
    if (!order.empty()) order += " ";
    order += found->word;
    leadingZeros = leadingZeros || found->token == "DD" || found->token == "MM";
    at += found->token.size();
  }
  const bool shortYear = pattern.find("YYYY") == std::string_view::npos;
  std::string name = order + (shortYear ? ", Jahr zweistellig" : ", Jahr vierstellig");
  if (language) return name + (leadingZeros ? ", Tag zweistellig, " : ", ") + language;
  if (!leadingZeros) name += ", ohne führende Nullen";
  return name + ", " + SeparatorWords(pattern);
}

std::string DateFormatsByCountryPage() {
  return SettingValue(Setting::EnglishEncyclopediaSite) + "/wiki/Date_format_by_country";
}

DatePanel NumericFormatsOf(std::string_view date) {
  DatePanel panel;
  panel.headings = {{{"Tag Monat Jahr", "DDMMYYYY"},
                     {"Jahr Monat Tag", "YYYYMMDD"},
                     {"Monat Tag Jahr", "MMDDYYYY"}}};
  const auto& patterns = NumericDatePatterns();
  for (std::size_t i = 0; i < patterns.size() && i < std::size(kNumericFields); ++i) {
    const int number = kNumericFields[i];
    panel.fields.push_back({number, FormatDatePattern(date, patterns[i]), kCopyHint, number == 7,
                            DatePatternName(patterns[i])});
  }
  SortByNumber(panel.fields);
  panel.resultText = NumericBlock(panel);
  return panel;
}

DatePanel AlphanumericFormatsOf(std::string_view date) {
  DatePanel panel;
  panel.headings = {{{"DDMMYYYY", "Tag Monat Jahr"},
                     {"YYYYMMDD", "Jahr Monat Tag"},
                     {"MMDDYYYY", "Monat Tag Jahr"}}};
  const auto& patterns = AlphanumericDatePatterns();
  for (std::size_t i = 0; i < patterns.size() && i < std::size(kAlphanumericFields); ++i) {
    const int number = kAlphanumericFields[i];
    const std::string value = FormatDatePattern(date, patterns[i].pattern, patterns[i].language);
    const std::string hint =
        value + "\n\r" + LanguageWord(patterns[i].language) + "\n\r" + kCopyHint;
    panel.fields.push_back(
        {number, value, hint, number == 1,
         DatePatternName(patterns[i].pattern, LanguageWord(patterns[i].language))});
  }
  SortByNumber(panel.fields);
  panel.resultText = AlphanumericBlock(panel);
  return panel;
}

ITPanels ITPanelsOf(std::string_view date, std::string_view time, std::string_view zone) {
  ITPanels it;
  it.panels[0] = RowsOf(FirstPanel(), date, time, zone);
  it.panels[1] = RowsOf(SecondPanel(), date, time, zone);
  it.panels[2] = RowsOf(ThirdPanel(), date, time, zone);
  for (int p = 0; p < 3; ++p) {
    for (const ITRow& row : it.panels[p]) {
      // The second panel names its day serials and groups by their captions' hints.
      const bool byCaption = p == 1 && row.number != 1;
      it.resultText += Block(FirstLine(byCaption ? row.captionHint : row.fieldHint), row.value);
    }
  }
  return it;
}

std::string ITZoneOffset(std::string_view sign, std::string_view amount) {
  return std::string(sign) + std::string(amount.substr(0, 5));
}

}  // namespace kal
