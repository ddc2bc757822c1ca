#include "core/texts/ics.hpp"

#include <algorithm>
#include <utility>

#include "core/calendar/day_numbers.hpp"
#include "core/calendar/named_days.hpp"
#include "core/calendar/regions.hpp"

namespace kal {
namespace {

constexpr std::size_t kMaxLineOctets = 75;

bool IsUtf8Continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

void AppendDigits(std::string& out, int value, int width) {
  std::string digits(static_cast<std::size_t>(width), '0');
  for (int i = width - 1; i >= 0 && value > 0; --i, value /= 10) {
    digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
  }
  out += digits;
}

// YYYYMMDD of the Gregorian date of a day number.
std::string IcsDate(int jd) {
  const CivilDate date = GregorianDateOfJD(jd);
  std::string out;
  AppendDigits(out, date.year, 4);
  AppendDigits(out, date.month, 2);
  AppendDigits(out, date.day, 2);
  return out;
}

// UIDs stay ASCII letters, digits and "-", so every program keeps them as they are.
std::string UidPart(std::string_view text) {
  static constexpr std::pair<std::string_view, std::string_view> kSpelledOut[] = {
      {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"}, {"Ö", "Oe"}, {"Ü", "Ue"}, {"ß", "ss"},
  };
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool spelled = false;
    for (const auto& [from, to] : kSpelledOut) {
      if (text.substr(i, from.size()) == from) {
        out += to;
        i += from.size();
        spelled = true;
        break;
      }
    }
    if (spelled) continue;
    const char c = text[i++];
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (plain) {
      out += c;
    } else if (!out.empty() && out.back() != '-') {
      out += '-';
    }
  }
  while (!out.empty() && out.back() == '-') out.pop_back();
  return out;
}

std::string RegionName(std::string_view region) {
  std::string name = RegionNameOfCode(region);
  return name.empty() ? std::string(region) : name;
}

std::string YearsText(const HolidayIcsRequest& request) {
  std::string years = std::to_string(request.firstYear);
  if (request.lastYear != request.firstYear) {
    years += '-';
    years += std::to_string(request.lastYear);
  }
  return years;
}

void AppendEvent(std::string& out, const NamedDay& day, std::string_view region,
                 const std::string& stamp) {
  const std::string date = IcsDate(day.jd);
  out += "BEGIN:VEVENT\r\n";
  out += IcsContentLine("UID:" + date + "-" + UidPart(region) + "-" + UidPart(day.names) +
                        "@kalender");
  out += "DTSTAMP:" + stamp + "\r\n";
  out += "DTSTART;VALUE=DATE:" + date + "\r\n";
  out += "DTEND;VALUE=DATE:" + IcsDate(day.jd + 1) + "\r\n";
  out += IcsContentLine("SUMMARY:" + IcsEscapeText(day.names));
  out += "CATEGORIES:";
  out += IcsCategoryOf(day.kind);
  out += "\r\nTRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
}

}  // namespace

std::string IcsCategoryOf(HolidayKind kind) {
  switch (kind) {
    case HolidayKind::kLegal:
      return kIcsLegalCategory;
    case HolidayKind::kLegalInPart:
      return "Gesetzlicher Feiertag in Teilen des Landes";
    case HolidayKind::kNamed:
      return kIcsOtherCategory;
    default:
      return HolidayKindMark(kind, "");  // "Landesfeiertag", "Bankfeiertag"
  }
}

std::string IcsEscapeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\' || c == ';' || c == ',') {
      out += '\\';
      out += c;
    } else if (c == '\r' || c == '\n') {
      // "\r\n", "\n\r" and either alone are one line break.
      const char pair = c == '\r' ? '\n' : '\r';
      if (i + 1 < text.size() && text[i + 1] == pair) ++i;
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

std::string IcsContentLine(std::string_view line) {
  std::string out;
  std::size_t room = kMaxLineOctets;
  while (line.size() > room) {
    std::size_t cut = room;
    while (cut > 0 && IsUtf8Continuation(line[cut])) --cut;
    if (cut == 0) cut = room;  // no character start in reach: not UTF-8, cut where it is
    out.append(line.substr(0, cut));
    out += "\r\n ";
    line.remove_prefix(cut);
    room = kMaxLineOctets - 1;  // the leading blank of a continuation counts
  }
  out.append(line);
  out += "\r\n";
  return out;
}

std::string IcsStampOf(const LocalDateTime& local) {
  const int jd = GregorianJD(local.year, local.month, local.day);
  long long seconds = static_cast<long long>(jd) * 86400 + local.hour * 3600 + local.minute * 60 +
                      local.second - local.utcOffsetSeconds;
  const CivilDate date = GregorianDateOfJD(static_cast<int>(seconds / 86400));
  seconds %= 86400;
  std::string out;
  AppendDigits(out, date.year, 4);
  AppendDigits(out, date.month, 2);
  AppendDigits(out, date.day, 2);
  out += 'T';
  AppendDigits(out, static_cast<int>(seconds / 3600), 2);
  AppendDigits(out, static_cast<int>(seconds / 60 % 60), 2);
  AppendDigits(out, static_cast<int>(seconds % 60), 2);
  out += 'Z';
  return out;
}

std::string HolidayIcsTitle(const HolidayIcsRequest& request) {
  std::string title = request.legalOnly ? "Gesetzliche Feiertage " : "Feiertage ";
  title += RegionName(request.region) + " " + YearsText(request);
  if (request.calendar == kJulian) title += " (julianisch)";
  return title;
}

std::string HolidayIcsFileName(const HolidayIcsRequest& request) {
  std::string name = "Feiertage_" + UidPart(request.region) + "_" + YearsText(request);
  if (request.calendar == kJulian) name += "_julianisch";
  return name + ".ics";
}

std::string HolidayIcs(const HolidayIcsRequest& request) {
  const std::string stamp = IcsStampOf(LocalNow());
  std::string out;
  out.reserve(static_cast<std::size_t>(std::max(0, request.lastYear - request.firstYear + 1)) *
              12000);
  out += "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
  out += IcsContentLine(std::string("PRODID:") + kIcsProductId);
  out += "CALSCALE:GREGORIAN\r\n";
  out += IcsContentLine("X-WR-CALNAME:" + IcsEscapeText(HolidayIcsTitle(request)));
  for (int year = request.firstYear; year <= request.lastYear; ++year) {
    for (const NamedDay& day : NamedDaysOfYear(year, request.region, request.calendar)) {
      // A day legal in part of the region is legal for someone; its category says where.
      if (request.legalOnly && day.kind != HolidayKind::kLegal &&
          day.kind != HolidayKind::kLegalInPart) {
        continue;
      }
      AppendEvent(out, day, request.region, stamp);
    }
  }
  out += "END:VCALENDAR\r\n";
  return out;
}

}  // namespace kal
