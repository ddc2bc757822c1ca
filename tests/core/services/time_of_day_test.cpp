#include "core/services/time_of_day.hpp"
#include "core/numbers/separators.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/clock.hpp"

namespace kal {
namespace {

TEST(CheckTimeText, FillsClampsAndRefuses) {
  struct Case {
    std::string text;
    bool valid;
    const char* normalised;
  };
  const Case cases[] = {
      {"12:30", true, "12:30:00.000"},
      {"12:30:15", true, "12:30:15.000"},
      {"12:30:15.250", true, "12:30:15.250"},
      {"25:10:10", true, "24:00:00.000"},
      {"24:30:30.000", true, "24:00:00.000"},
      {"12:75:00", true, "12:59:00.000"},
      {"12:00:60", true, "12:00:59.000"},
      {"-07:05", true, "07:05:00.000"},
      // A sign does not cost the full form its last millisecond digit.
      {"+12:30:15.250", true, "12:30:15.250"},
      {"12.30.15,250", true, "12:30:15.250"},
      {"12:30:15.250 und mehr", true, "12:30:15.250"},
      {"1230", false, ""},
      {"7:05", false, ""},
      {"12", false, ""},
      {"", false, ""},
      {"+", false, ""},
      {"-", false, ""},
      {"+-", false, ""},
      {"ab:cd:ef", false, ""},
      {"12:30:15.25", false, ""},
      {"12:30:15.12x", false, ""},
      {"12:3O", false, ""},
  };
  for (const Case& c : cases) {
    std::string normalised = "stale";
    EXPECT_EQ(CheckTimeText(c.text, normalised), c.valid) << c.text;
    EXPECT_EQ(normalised, c.normalised) << c.text;
  }
}

TEST(NormalizeTimeText, KeepsTheSignAndReadsFixedFields) {
  struct Case {
    std::string text;
    const char* normalised;
  };
  const Case cases[] = {
      {"-07:05", "-07:05:00.000"},
      {"+01:00", "+01:00:00.000"},
      {"12:30:15", "12:30:15.000"},
      {" 7:05", "07:05:00.000"},
      {"24:00", "23:00:00.000"},
      {"99:99:99.999", "23:59:59.999"},
      {"-23:59:59.999 und Rest", "-23:59:59.999"},
      {"7:05", ""},
      {"1230", ""},
      {"12-30", ""},
      {"12:3x", ""},
      {"12:-3", ""},
      {"", ""},
      {"+", ""},
      {"--", ""},
      {"abc", ""},
      {std::string(500, '9'), ""},
      {std::string(500, ':'), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalizeTimeText(c.text), c.normalised) << c.text;
}

TEST(OffsetHead, OnlyOfAValidTime) {
  EXPECT_EQ(OffsetHead("+01:00:00"), "+01:00");
  EXPECT_EQ(OffsetHead("-05:30"), "-05:30");
  EXPECT_EQ(OffsetHead("+1:00"), "");
  EXPECT_EQ(OffsetHead(""), "");
  EXPECT_EQ(OffsetHead("+x"), "");
}

TEST(SignedTime, FieldsAndSecondsCarryTheSign) {
  struct Case {
    const char* text;
    bool valid;
    int hours, minutes, seconds;
    long long total;
  };
  const Case cases[] = {
      {"+01:30:15", true, 1, 30, 15, 5415},
      {"-01:30:15", true, -1, -30, -15, -5415},
      {"02:00", true, 2, 0, 0, 7200},
      {"-00:00:01", true, 0, 0, -1, -1},
      {"x", false, 0, 0, 0, 0},
      {"", false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    int h = 9, m = 9, s = 9;
    long long total = 9;
    EXPECT_EQ(SplitSignedTime(c.text, h, m, s), c.valid) << c.text;
    EXPECT_EQ(h, c.hours) << c.text;
    EXPECT_EQ(m, c.minutes) << c.text;
    EXPECT_EQ(s, c.seconds) << c.text;
    EXPECT_EQ(SignedSeconds(c.text, total), c.valid) << c.text;
    EXPECT_EQ(total, c.total) << c.text;
  }
}

TEST(SecondsToText, DayCarryAndSign) {
  struct Case {
    long long seconds;
    const char* carry;
    const char* time;
  };
  const Case cases[] = {
      {0, "0", "+00:00:00"},       {1800, "0", "+00:30:00"},     {86399, "0", "+23:59:59"},
      {86400, "1", "+00:00:00"},   {88200, "1", "+00:30:00"},    {-1, "-1", "-00:00:01"},
      {-84600, "-1", "-23:30:00"}, {-200000, "-1", "-07:33:20"}, {172800 + 3661, "2", "+01:01:01"},
  };
  for (const Case& c : cases) {
    std::string carry, time;
    SecondsToText(c.seconds, carry, time);
    EXPECT_EQ(carry, c.carry) << c.seconds;
    EXPECT_EQ(time, c.time) << c.seconds;
  }
}

TEST(ShiftTime, WrapsAroundMidnightAndKeepsMilliseconds) {
  struct Case {
    std::string time;
    std::string offset;
    bool valid;
    const char* carry;
    const char* shifted;
  };
  const Case cases[] = {
      {"23:30:00", "+01:00:00", true, "1", "+00:30:00"},
      {"00:30:00", "-01:00:00", true, "-1", "-23:30:00"},
      {"12:00:00", "+01:00", true, "0", "+13:00:00"},
      {"12:00:00", "01:00", true, "0", "+13:00:00"},
      {"12:00:00", "-12:00:00", true, "0", "+00:00:00"},
      {"-12:00:00", "+02:30:00", true, "0", "+14:30:00"},
      {"12:00", "+00:00:30", true, "0", "+12:00:30"},
      {"23:59:59.999", "+00:00:01", true, "1", "+00:00:00.999"},
      {"00:00:00.250", "-00:00:01", true, "-1", "-23:59:59.250"},
      {"10:00:00.000", "+01:00", true, "0", "+11:00:00.000"},
      {"x", "+01:00", false, "", ""},
      {"12:00:00", "", false, "", ""},
      {"12:00:00", "+1:00", false, "", ""},
      {"", "", false, "", ""},
      // A second sign is no time (it once shifted "-12:00" read with the sign as a digit).
      {"+-12:00", "+01:00", false, "", ""},
      {"-+12:00:00.500", "+01:00:00", false, "", ""},
  };
  for (const Case& c : cases) {
    std::string carry = "stale", shifted = "stale";
    EXPECT_EQ(ShiftTime(c.time, c.offset, carry, shifted), c.valid) << c.time << c.offset;
    EXPECT_EQ(carry, c.carry) << c.time << " " << c.offset;
    EXPECT_EQ(shifted, c.shifted) << c.time << " " << c.offset;
  }
}

TEST(ShiftTime, PlusAndMinusHoursStayOnTheClockFace) {
  using Shift = std::string (*)(std::string_view);
  struct Case {
    Shift shift;
    const char* time;
    const char* expected;
  };
  const Case cases[] = {
      {PlusHours1, "23:30:00", "+00:30:00"},
      {PlusHours2, "10:00:00", "+12:00:00"},
      {PlusHours3, "22:15:00", "+01:15:00"},
      {PlusHours4, "21:00:00", "+01:00:00"},
      {MinusHours1, "00:30:00", "+23:30:00"},
      {MinusHours1, "05:30:00", "+04:30:00"},
      {MinusHours2, "01:00:00", "+23:00:00"},
      {MinusHours3, "02:59:59", "+23:59:59"},
      {MinusHours4, "04:00:00", "+00:00:00"},
      {MinusHours4, "03:59:59", "+23:59:59"},
      {PlusHours1, "", ""},
      {MinusHours1, "zwölf", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.shift(c.time), c.expected) << c.time;
}

TEST(TimeArithmetic, DifferenceAndSumModuloADay) {
  struct Case {
    const char* a;
    const char* b;
    int differenceStatus;
    const char* difference;  // b - a
    const char* sum;
  };
  const Case cases[] = {
      {"22:00:00", "06:00:00", 1, "08:00:00", "04:00:00"},
      {"23:00:00", "02:30:00", 1, "03:30:00", "01:30:00"},
      {"10:20:30", "10:20:30", 1, "00:00:00", "20:41:00"},
      {"00:00:01", "00:00:00", 1, "23:59:59", "00:00:01"},
      {"12:00", "13:45:10", 1, "01:45:10", "01:45:10"},
      {"-01:00:00", "01:00:00", 1, "02:00:00", "00:00:00"},
      {"xx", "01:00:00", 0, "", ""},
      {"01:00:00", "", 0, "", ""},
  };
  for (const Case& c : cases) {
    std::string difference = "stale", sum = "stale";
    EXPECT_EQ(TimeDifference(c.a, c.b, difference), c.differenceStatus) << c.a << c.b;
    EXPECT_EQ(difference, c.difference) << c.a << " " << c.b;
    EXPECT_EQ(TimeSum(c.a, c.b, sum), c.differenceStatus) << c.a << c.b;
    EXPECT_EQ(sum, c.sum) << c.a << " " << c.b;
  }
}

TEST(Time12h, KeepsTheFormOfTheInput) {
  struct Case {
    std::string text;
    const char* twelve;
  };
  const Case cases[] = {
      {"00:15", "12:15 AM"},
      {"13:05:09", "01:05:09 PM"},
      {"12:00:00.000", "12:00:00.000 PM"},
      {"11:59:59", "11:59:59 AM"},
      {"23:59", "11:59 PM"},
      {"-13:05", "01:05 PM"},
      {"12:30:00.000 und mehr", ""},
      {"7:05", ""},
      {"", ""},
      {"-", ""},
      {"PM", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Time12h(c.text), c.twelve) << c.text;
}

TEST(TimeParts, FieldsOrZeros) {
  struct Case {
    const char* text;
    int h, m, s, ms;
  };
  const Case cases[] = {
      {"13:05:09.250", 13, 5, 9, 250},
      {"-07:05", 7, 5, 0, 0},
      {"junk", 0, 0, 0, 0},
      {"", 0, 0, 0, 0},
      {"+-12:00", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    int h = 9, m = 9, s = 9, ms = 9;
    TimeParts(c.text, h, m, s, ms);
    EXPECT_EQ(h, c.h) << c.text;
    EXPECT_EQ(m, c.m) << c.text;
    EXPECT_EQ(s, c.s) << c.text;
    EXPECT_EQ(ms, c.ms) << c.text;
  }
}

TEST(DayFraction, ValueAndPlainText) {
  struct Case {
    int h, m, s, ms;
    long double value;
    const char* text;
  };
  const Case cases[] = {
      {12, 0, 0, 0, 0.5L, "0,5"},
      {6, 0, 0, 0, 0.25L, "0,25"},
      {0, 0, 0, 0, 0, "0"},
      {-18, 0, 0, 0, 0.75L, "0,75"},
      {0, 0, 0, 1, 1.0L / 86400000, "0,0000000115740740740741"},
      {24, 0, 0, 0, 0, "0"},
      {0, 60, 0, 0, 0, "0"},
      {0, 0, 60, 0, 0, "0"},
      {0, 0, 0, 1000, 0, "0"},
      {-2147483647 - 1, 0, 0, 0, 0, "0"},
  };
  for (const Case& c : cases) {
    std::string text;
    EXPECT_NEAR(static_cast<double>(DayFraction(c.h, c.m, c.s, c.ms, text)),
                static_cast<double>(c.value), 1e-18)
        << c.h << ":" << c.m;
    EXPECT_EQ(text, c.text) << c.h << ":" << c.m;
  }
  ScopedSeparators point('.', ',');
  std::string text;
  DayFraction(18, 0, 0, 0, text);
  EXPECT_EQ(text, "0.75");
}

TEST(TimeConversions, CutTowardZero) {
  EXPECT_EQ(SecondsOfHours(1.5L), 5400);
  EXPECT_EQ(SecondsOfHours(-0.0001L), 0);
  EXPECT_EQ(SecondsOfHours(-1.00042L), -3601);
  EXPECT_EQ(SecondsOfMinutes(1.99L), 119);
  EXPECT_EQ(SecondsOfMinutes(-16.51L), -990);
  EXPECT_EQ(SecondsOfHours(1e30L), 0);
  EXPECT_DOUBLE_EQ(static_cast<double>(HoursOfSeconds(5400)), 1.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(MjdToSerial(60000)), 44982);
}

TEST(NoonSeconds, CountsFromNoon) {
  const long long cases[][2] = {{0, 43200},     {43200, 0},     {86400, 0},   {-1, 0},
                                {43199, 86399}, {86399, 43199}, {3600, 46800}};
  for (const auto& c : cases) EXPECT_EQ(NoonSeconds(c[0]), c[1]) << c[0];
}

TEST(PadDigits, ZerosOnTheLeft) {
  EXPECT_EQ(TwoDigits("7"), "07");
  EXPECT_EQ(TwoDigits(""), "00");
  EXPECT_EQ(TwoDigits("123"), "123");
  EXPECT_EQ(PadDigits("5", 3), "005");
  EXPECT_EQ(PadDigits("5", -1), "5");
}

TEST(NowText, ReadsTheClockService) {
  ScopedClock clock({2026, 12, 15, 7, 4, 9, 56});
  EXPECT_EQ(NowText(), "07:04:09");
  EXPECT_EQ(NowTextMs(), "07:04:09.056");
}

}  // namespace
}  // namespace kal

namespace kal {
namespace {

// The shape of a normalised time: HH:MM:SS.mmm with hours up to `maxHours`.
bool IsClockText(std::string_view text, int maxHours) {
  if (text.size() != 12 || text[2] != ':' || text[5] != ':' || text[8] != '.') return false;
  for (const std::size_t pos : {0, 1, 3, 4, 6, 7, 9, 10, 11}) {
    if (text[pos] < '0' || text[pos] > '9') return false;
  }
  const int hours = (text[0] - '0') * 10 + (text[1] - '0');
  return hours <= maxHours && text[3] <= '5' && text[6] <= '5';
}

// Every text of up to four characters from an alphabet of digits, separators, signs,
// blanks and letters, and every full time with one character replaced: each function
// answers with a well-formed result or an empty / invalid one.
TEST(TimeTexts, GarbageGivesEmptyOrInvalidResults) {
  const std::string alphabet = "0125:.+- a";
  std::vector<std::string> texts = {std::string(100, '1'), std::string(13, '+'), "+-12:00:00",
                                    "12:00:00.000" + std::string(50, 'x')};
  std::vector<std::string> current = {""};
  for (int length = 0; length <= 4; ++length) {
    std::vector<std::string> next;
    for (const std::string& text : current) {
      texts.push_back(text);
      for (const char c : alphabet) next.push_back(text + c);
    }
    current = std::move(next);
  }
  for (const std::string base : {"12:34:56.789", "+23:59:59.999"}) {
    for (std::size_t pos = 0; pos < base.size(); ++pos) {
      for (const char c : alphabet + "xZ") {
        std::string text = base;
        text[pos] = c;
        texts.push_back(text);
      }
    }
  }
  for (const std::string& text : texts) {
    std::string checked;
    const bool valid = CheckTimeText(text, checked);
    EXPECT_EQ(valid, !checked.empty()) << text;
    if (!checked.empty()) {
      EXPECT_TRUE(IsClockText(checked, 24)) << text << " " << checked;
    }

    const std::string normal = NormalizeTimeText(text);
    if (!normal.empty()) {
      const bool sign = normal[0] == '+' || normal[0] == '-';
      EXPECT_TRUE(IsClockText(std::string_view(normal).substr(sign ? 1 : 0), 23))
          << text << " " << normal;
    }
    std::string carry, shifted;
    if (ShiftTime(text, "+01:00", carry, shifted)) {
      EXPECT_FALSE(carry.empty()) << text;
      EXPECT_TRUE(shifted[0] == '+' || shifted[0] == '-') << text;
    } else {
      EXPECT_EQ(carry + shifted, "") << text;
    }
    EXPECT_FALSE(ShiftTime("12:00", text, carry, shifted) && normal.empty()) << text;

    const std::string twelve = Time12h(text);
    if (!twelve.empty()) {
      EXPECT_TRUE(twelve.size() >= 8 && (twelve.substr(twelve.size() - 3) == " AM" ||
                                         twelve.substr(twelve.size() - 3) == " PM"))
          << text << " " << twelve;
    }
    std::string difference;
    EXPECT_EQ(TimeDifference(text, "12:00", difference) == 1, !normal.empty()) << text;
    EXPECT_EQ(OffsetHead(text).empty(), normal.empty()) << text;
  }
}

}  // namespace
}  // namespace kal
