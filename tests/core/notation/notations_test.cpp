#include "core/notation/notations.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/notation/zone_offsets.hpp"
#include "core/numbers/separators.hpp"

namespace kal {
namespace {

using Notations = std::vector<std::pair<std::string, std::string>>;

std::string ValueOf(const Notations& all, const std::string& name) {
  for (const auto& [n, v] : all) {
    if (n == name) return v;
  }
  ADD_FAILURE() << "no notation " << name;
  return "?";
}

// The worked example of the panels: 05.03.2026 13:07:09 at +01:00, every notation in order.
TEST(AllNotations, WorkedExampleInEveryNotation) {
  const Notations expected = {
      {"DD-MM-YYYY", "05-03-2026"},
      {"DD-MM-YY", "05-03-26"},
      {"D-M-YY", "5-3-26"},
      {"DD/MM/YYYY", "05/03/2026"},
      {"DD/MM/YY", "05/03/26"},
      {"D/M/YY", "5/3/26"},
      {"DD.MM.YYYY", "05.03.2026"},
      {"DD.MM.YY", "05.03.26"},
      {"D.M.YY", "5.3.26"},
      {"YYYY-MM-DD", "2026-03-05"},
      {"YY-MM-DD", "26-03-05"},
      {"YY-M-D", "26-3-5"},
      {"YYYY/MM/DD", "2026/03/05"},
      {"YY/MM/DD", "26/03/05"},
      {"YY/M/D", "26/3/5"},
      {"YYYYMMDD", "20260305"},
      {"YYMMDD", "260305"},
      {"MM-DD-YYYY", "03-05-2026"},
      {"MM-DD-YY", "03-05-26"},
      {"M-D-YY", "3-5-26"},
      {"MM/DD/YYYY", "03/05/2026"},
      {"MM/DD/YY", "03/05/26"},
      {"M/D/YY", "3/5/26"},
      {"German D. Month YYYY", "5. März 2026"},
      {"German D. Month YY", "5. März 26"},
      {"German DD Mon YYYY", "05 Mrz 2026"},
      {"English D. Month YYYY", "5. March 2026"},
      {"English D. Month YY", "5. March 26"},
      {"English DD Mon YYYY", "05 Mar 2026"},
      {"English YYYY Month DD", "2026 March 05"},
      {"English YYYY Mon DD", "2026 Mar 05"},
      {"French D Month YYYY", "5 mars 2026"},
      {"French D Month YY", "5 mars 26"},
      {"Spanish D de Month de YYYY", "5 de marzo de 2026"},
      {"Spanish D de Month de YY", "5 de marzo de 26"},
      {"US Month DDth, YYYY", "March 05th, 2026"},
      {"US Month Dth, YY", "March 5th, 26"},
      {"US Mon DD YYYY", "Mar 05 2026"},
      {"US Mon. DD, YYYY", "Mar. 05, 2026"},
      {"XSDateTime", "2026-03-05T13:07:09+01:00"},
      {"XSDateTimeMSec", "2026-03-05T13:07:09.000+01:00"},
      {"XSDateTime UTC", "2026-03-05T12:07:09Z"},
      {"XSDateTimeMSec UTC", "2026-03-05T12:07:09.000Z"},
      {"Julianisches Datum", "2461105,00497"},
      {"JD Sec", "2461105s429"},
      {"JD MSec", "2461105m429000"},
      {"Modifiziertes Julianisches Datum", "61104,50497"},
      {"MJD Sec", "61104s43629"},
      {"MJD MSec", "61104m43629000"},
      {"UNIX Zeit", "1772712429"},
      {"TDateTime Zonetime", "46086,54664"},
      {"TDateTime UTC", "46086,50497"},
      {"Timestamp YYYYMMDDHHMMSSMMM Zone", "20260305130709000p0100"},
      {"Timestamp YYYYMMDDHHMMSSMMM UTC", "20260305120709000z"},
      {"DTG Zone", "051307Amar26"},
      {"DTG UTC", "051207Zmar26"},
      {"FormatDMYZone", "05.03.2026, 13:07:09, UTC+01:00"},
      {"FormatDMonYZone", "05 Mrz 2026 13:07:09 UTC+01:00"},
      {"FormatDMYUTC", "05.03.2026, 12:07:09, UTC"},
      {"FormatYMDZone", "2026-03-05 13:07:09 UTC+01:00"},
      {"FormatYMonDZone", "2026 Mar 05 13:07:09 UTC+01:00"},
      {"FormatYMDUTC", "2026-03-05 12:07:09 UTC"},
      {"FormatMDYZone", "03-05-2026 13:07:09 UTC+01:00"},
      {"FormatMonDYZone", "Mar 05 2026 13:07:09 UTC+01:00"},
      {"FormatMDYUTC", "03-05-2026 12:07:09 UTC"},
      {"FormatMDY12hZone", "03/05/2026 01:07:09 PM UTC+01:00"},
      {"FormatMonDY12hZone", "Mar 05 2026 01:07:09 PM UTC+01:00"},
      {"FormatMDY12hUTC", "03/05/2026 12:07:09 PM UTC"},
  };
  const Notations all = AllNotations("05.03.2026", "13:07:09", "+01:00");
  ASSERT_EQ(all.size(), expected.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].first, expected[i].first) << i;
    EXPECT_EQ(all[i].second, expected[i].second) << expected[i].first;
  }
  std::string utcDate, utcTime, combined;
  ASSERT_TRUE(ZoneToUTC("05.03.2026", "13:07:09", "+01:00", utcDate, utcTime, combined));
  EXPECT_EQ(combined, "05.03.2026, 12:07:09 UTC 00:00");
}

// The Julian, serial and decimal texts follow the decimal separator setting.
TEST(AllNotations, DecimalSeparatorSetting) {
  const ScopedSeparators point('.', ',');
  const Notations all = AllNotations("05.03.2026", "13:07:09", "+01:00");
  EXPECT_EQ(ValueOf(all, "Julianisches Datum"), "2461105.00497");
  EXPECT_EQ(ValueOf(all, "Modifiziertes Julianisches Datum"), "61104.50497");
  EXPECT_EQ(ValueOf(all, "TDateTime Zonetime"), "46086.54664");
  EXPECT_EQ(ValueOf(all, "TDateTime UTC"), "46086.50497");
}

// The epochs of Unix time, the Modified Julian date and the day serial, each at UTC and
// half an hour on either side with a zone that moves the UTC day: 00:30 at +01:00 is the
// previous UTC day, 23:30 at -01:00 the next one. The numbers are worked out by hand from
// the day numbers 2440588 (01.01.1970), 2400001 (17.11.1858) and 2415019 (30.12.1899); the
// serial of the zone time adds the zone to the rounded UTC serial and rounds again.
struct EpochCase {
  const char* date;
  const char* time;
  const char* zone;
  const char* utcYmd;
  const char* utcTime;
  const char* jd;
  const char* jdSec;
  const char* mjd;
  const char* mjdSec;
  const char* unix;
  const char* serialZone;
  const char* serialUtc;
  const char* dtgZone;
  const char* dtgUtc;
};

const char* const kMjdMark = "<<<17.11.1858, 00:00 UTC";
const char* const kSerialMark = "<<<30.12.1899, 00:00 UTC";

const EpochCase kEpochCases[] = {
    {"01.01.1970", "00:00:00", "+00:00", "1970-01-01", "00:00:00", "2440587,5", "2440587s43200",
     "40587,0", "40587s0", "0", "25569", "25569", "010000Zjan70", "010000Zjan70"},
    {"01.01.1970", "00:30:00", "+01:00", "1969-12-31", "23:30:00", "2440587,47917", "2440587s41400",
     "40586,97917", "40586s84600", "-1800", "25569,02084", "25568,97917", "010030Ajan70",
     "312330Zdec69"},
    {"31.12.1969", "23:30:00", "-01:00", "1970-01-01", "00:30:00", "2440587,52083", "2440587s45000",
     "40587,02083", "40587s1800", "1800", "25568,97916", "25569,02083", "312330Ndec69",
     "010030Zjan70"},
    {"17.11.1858", "00:00:00", "+00:00", "1858-11-17", "00:00:00", "2400000,5", "2400000s43200",
     "0,0", "0s0", "-3506716800", kSerialMark, kSerialMark, "170000Znov58", "170000Znov58"},
    {"17.11.1858", "00:30:00", "+01:00", "1858-11-16", "23:30:00", "2400000,47917", "2400000s41400",
     kMjdMark, "-1s84600", "-3506718600", kSerialMark, kSerialMark, "170030Anov58", "162330Znov58"},
    {"16.11.1858", "23:30:00", "-01:00", "1858-11-17", "00:30:00", "2400000,52083", "2400000s45000",
     "0,02083", "0s1800", "-3506715000", kSerialMark, kSerialMark, "162330Nnov58", "170030Znov58"},
    {"30.12.1899", "00:00:00", "+00:00", "1899-12-30", "00:00:00", "2415018,5", "2415018s43200",
     "15018,0", "15018s0", "-2209161600", "0", "0", "300000Zdec99", "300000Zdec99"},
    {"30.12.1899", "00:30:00", "+01:00", "1899-12-29", "23:30:00", "2415018,47917", "2415018s41400",
     "15017,97917", "15017s84600", "-2209163400", "0,02084", kSerialMark, "300030Adec99",
     "292330Zdec99"},
    {"29.12.1899", "23:30:00", "-01:00", "1899-12-30", "00:30:00", "2415018,52083", "2415018s45000",
     "15018,02083", "15018s1800", "-2209159800", kSerialMark, "0,02083", "292330Ndec99",
     "300030Zdec99"},
    // Noon UTC: the Julian date is a whole number and still shows its fraction.
    {"05.03.2026", "12:00:00", "+00:00", "2026-03-05", "12:00:00", "2461105,0", "2461105s0",
     "61104,5", "61104s43200", "1772712000", "46086,5", "46086,5", "051200Zmar26", "051200Zmar26"},
    // Across a leap day, with a half-hour zone.
    {"01.03.2024", "00:15:00", "+00:30", "2024-02-29", "23:45:00", "2460370,48958", "2460370s42300",
     "60369,98958", "60369s85500", "1709250300", "45352,01041", "45351,98958", "010015Z*mar24",
     "292345Zfeb24"},
};

std::string DmyOf(const std::string& ymd) {
  return ymd.substr(8, 2) + "." + ymd.substr(5, 2) + "." + ymd.substr(0, 4);
}

std::string MdyOf(const std::string& ymd, char sep) {
  return ymd.substr(5, 2) + sep + ymd.substr(8, 2) + sep + ymd.substr(0, 4);
}

std::string Digits(const std::string& text) {
  std::string digits;
  for (const char c : text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits;
}

// "2440587s43200" -> "2440587m43200000": the seconds and three millisecond digits.
std::string MillisFromSeconds(const std::string& secondsText) {
  std::string millis = secondsText + "000";
  millis[secondsText.find('s')] = 'm';
  return millis;
}

std::string Twelve(const std::string& time) {
  const int hours = std::stoi(time.substr(0, 2));
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", hours % 12 == 0 ? 12 : hours % 12);
  return buffer + time.substr(2) + (hours < 12 ? " AM" : " PM");
}

TEST(AllNotations, EpochsAndMidnightWithZonesThatMoveTheUtcDay) {
  for (const EpochCase& c : kEpochCases) {
    SCOPED_TRACE(std::string(c.date) + " " + c.time + " " + c.zone);
    const Notations all = AllNotations(c.date, c.time, c.zone);
    const std::string ymd = std::string(c.date).substr(6, 4) + "-" +
                            std::string(c.date).substr(3, 2) + "-" +
                            std::string(c.date).substr(0, 2);
    const std::string utc = std::string(c.utcYmd) + "T" + c.utcTime;
    const std::string zoneDigits = std::string(c.zone[0] == '+' ? "p" : "m") + Digits(c.zone);
    EXPECT_EQ(ValueOf(all, "XSDateTime"), ymd + "T" + c.time + c.zone);
    EXPECT_EQ(ValueOf(all, "XSDateTimeMSec"), ymd + "T" + c.time + ".000" + c.zone);
    EXPECT_EQ(ValueOf(all, "XSDateTime UTC"), utc + "Z");
    EXPECT_EQ(ValueOf(all, "XSDateTimeMSec UTC"), utc + ".000Z");
    EXPECT_EQ(ValueOf(all, "Julianisches Datum"), c.jd);
    EXPECT_EQ(ValueOf(all, "JD Sec"), c.jdSec);
    EXPECT_EQ(ValueOf(all, "JD MSec"), MillisFromSeconds(c.jdSec));
    EXPECT_EQ(ValueOf(all, "Modifiziertes Julianisches Datum"), c.mjd);
    EXPECT_EQ(ValueOf(all, "MJD Sec"), c.mjdSec);
    EXPECT_EQ(ValueOf(all, "MJD MSec"), MillisFromSeconds(c.mjdSec));
    EXPECT_EQ(ValueOf(all, "UNIX Zeit"), c.unix);
    EXPECT_EQ(ValueOf(all, "TDateTime Zonetime"), c.serialZone);
    EXPECT_EQ(ValueOf(all, "TDateTime UTC"), c.serialUtc);
    EXPECT_EQ(ValueOf(all, "Timestamp YYYYMMDDHHMMSSMMM Zone"),
              Digits(ymd) + Digits(c.time) + "000" + zoneDigits);
    EXPECT_EQ(ValueOf(all, "Timestamp YYYYMMDDHHMMSSMMM UTC"), Digits(utc) + "000z");
    EXPECT_EQ(ValueOf(all, "DTG Zone"), c.dtgZone);
    EXPECT_EQ(ValueOf(all, "DTG UTC"), c.dtgUtc);
    EXPECT_EQ(ValueOf(all, "FormatDMYZone"),
              std::string(c.date) + ", " + c.time + ", UTC" + c.zone);
    EXPECT_EQ(ValueOf(all, "FormatDMYUTC"), DmyOf(c.utcYmd) + ", " + c.utcTime + ", UTC");
    EXPECT_EQ(ValueOf(all, "FormatYMDZone"), ymd + " " + c.time + " UTC" + c.zone);
    EXPECT_EQ(ValueOf(all, "FormatYMDUTC"), std::string(c.utcYmd) + " " + c.utcTime + " UTC");
    EXPECT_EQ(ValueOf(all, "FormatMDYZone"), MdyOf(ymd, '-') + " " + c.time + " UTC" + c.zone);
    EXPECT_EQ(ValueOf(all, "FormatMDYUTC"), MdyOf(c.utcYmd, '-') + " " + c.utcTime + " UTC");
    EXPECT_EQ(ValueOf(all, "FormatMDY12hZone"),
              MdyOf(ymd, '/') + " " + Twelve(c.time) + " UTC" + c.zone);
    EXPECT_EQ(ValueOf(all, "FormatMDY12hUTC"),
              MdyOf(c.utcYmd, '/') + " " + Twelve(c.utcTime) + " UTC");
    std::string utcDate, utcTime, combined;
    EXPECT_TRUE(ZoneToUTC(c.date, c.time, c.zone, utcDate, utcTime, combined));
    EXPECT_EQ(combined, DmyOf(c.utcYmd) + ", " + c.utcTime + " UTC 00:00");
  }
}

TEST(AllNotations, SerialNumberBeforeDayZeroIsMinusOne) {
  EXPECT_EQ(ZoneDateTimeToSerial("29.12.1899", "23:30:00", "-01:00"), -1.0L);
  EXPECT_EQ(ZoneDateTimeToSerial("01.01.1800", "12:00:00", "+00:00"), -1.0L);
  EXPECT_EQ(ZoneDateTimeToSerial("30.12.1899", "18:00:00", "+00:00"), 0.75L);
  EXPECT_EQ(ZoneDateTimeToSerial("kein Datum", "18:00:00", "+00:00"), -1.0L);
}

// Milliseconds reach the millisecond notations; a shorter fraction is a decimal fraction
// (".5" is 500 ms), and the time stands unchanged in the local texts.
TEST(AllNotations, MillisecondsOfTheTime) {
  struct Case {
    const char* time;
    const char* xs;
    const char* jdMSec;
    const char* mjdMSec;
    const char* stamp;
  };
  const Case cases[] = {
      {"13:07:09.250", "2026-03-05T13:07:09.250+01:00", "2461105m429250", "61104m43629250",
       "20260305130709250p0100"},
      {"13:07:09.5", "2026-03-05T13:07:09.5+01:00", "2461105m429500", "61104m43629500",
       "202603051307095p0100"},
      {"12:00:00.007", "2026-03-05T12:00:00.007+01:00", "2461104m82800007", "61104m39600007",
       "20260305120000007p0100"},
      // Noon UTC: no seconds since noon, then the millisecond digits.
      {"13:00:00.123", "2026-03-05T13:00:00.123+01:00", "2461105m0123", "61104m43200123",
       "20260305130000123p0100"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatXSDateTime("05.03.2026", c.time, "+01:00"), c.xs);
    EXPECT_EQ(FormatJDMSec("05.03.2026", c.time, "+01:00"), c.jdMSec) << c.time;
    EXPECT_EQ(FormatMJDMSec("05.03.2026", c.time, "+01:00"), c.mjdMSec) << c.time;
    EXPECT_EQ(ZoneDateTimeMToYYYYMMDD_HHMMSSMMM("05.03.2026", c.time, "+01:00"), c.stamp);
  }
  EXPECT_EQ(WithMilliseconds("13:07:09"), "13:07:09.000");
  EXPECT_EQ(WithMilliseconds("13:07:09.250"), "13:07:09.250");
}

// A zone that is no offset counts as no zone: the local texts carry none and the moment is
// taken as UTC. The letter of such a zone is J, local time.
TEST(AllNotations, ZoneThatIsNoOffset) {
  for (const char* zone : {"", "+1:00", "+24:00", "01:00", "+01:60", "Z", "+01:00x"}) {
    SCOPED_TRACE(zone);
    EXPECT_EQ(FormatXSDateTime("05.03.2026", "13:07:09", zone), "2026-03-05T13:07:09");
    EXPECT_EQ(FormatXSDateTimeUTC("05.03.2026", "13:07:09", zone), "2026-03-05T13:07:09Z");
    EXPECT_EQ(ZoneDateTimeMToYYYYMMDD_HHMMSSMMM("05.03.2026", "13:07:09.000", zone),
              "20260305130709000");
    EXPECT_EQ(FormatDTG("05.03.2026", "13:07:09", zone), "051307Jmar26");
    EXPECT_EQ(FormatDMYZone("05.03.2026", "13:07:09", zone), "05.03.2026, 13:07:09, UTC");
  }
  // A longer valid signed time counts with its first six characters.
  EXPECT_EQ(FormatXSDateTime("05.03.2026", "13:07:09", "+05:30:00"), "2026-03-05T13:07:09+05:30");
  EXPECT_EQ(FormatDTG("05.03.2026", "13:07:09", "+05:30:00"), "051307E*mar26");
}

// The moment notations need a date and a time; the local texts copy by position.
TEST(AllNotations, UnreadableMomentGivesEmptyMomentNotations) {
  const std::pair<const char*, const char*> inputs[] = {
      {"31.02.2026", "13:07:09"},
      {"05.03.2026", "24:00:00"},
      {"05.03.2026", "13:07"},
      {"5.3.2026", "13:07:09"},
      {"05.03.0000", "13:07:09"},
      {"05.03.2026", "13:07:09.1234"},
      {"", ""},
      {"05.03.2026", "13:60:00"},
      {"05.03.2026", "13:07:09,250"},
      // The UTC day would fall before the year 1.
      {"01.01.0001", "00:30:00"},
  };
  for (const auto& [date, time] : inputs) {
    SCOPED_TRACE(std::string(date) + " " + time);
    const Notations all = AllNotations(date, time, "+01:00");
    for (const char* name :
         {"XSDateTime UTC", "Julianisches Datum", "JD Sec", "JD MSec",
          "Modifiziertes Julianisches Datum", "MJD Sec", "MJD MSec", "UNIX Zeit",
          "TDateTime Zonetime", "TDateTime UTC", "Timestamp YYYYMMDDHHMMSSMMM UTC", "DTG UTC",
          "FormatDMYUTC", "FormatYMDUTC", "FormatMDYUTC", "FormatMDY12hUTC"}) {
      EXPECT_EQ(ValueOf(all, name), "") << name;
    }
    std::string utcDate = "x", utcTime = "x", combined = "x";
    EXPECT_FALSE(ZoneToUTC(date, time, "+01:00", utcDate, utcTime, combined));
    EXPECT_EQ(utcDate + utcTime + combined, "");
  }
  // The DTG checks the local moment only, so the first day of the range still has one.
  EXPECT_EQ(FormatDTG("01.01.0001", "00:30:00", "+01:00"), "010030Ajan01");
  EXPECT_EQ(FormatDTG("31.02.2026", "13:07:09", "+01:00"), "");
  EXPECT_EQ(FormatXSDateTime("ab.cd.efgh", "xx", "+01:00"), "efgh-cd-abTxx+01:00");
}

// Every zone of whole and half hours on a whole range of moments: the UTC notations agree with
// an independent computation in std::chrono, and the XML Schema text reads back as itself.
std::string Two(long long value) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%02lld", value);
  return buffer;
}

struct Civil {
  std::string date;  // DD.MM.YYYY
  std::string ymd;   // YYYY-MM-DD
  std::string time;  // HH:MM:SS
};

Civil CivilOf(std::chrono::sys_seconds moment) {
  using namespace std::chrono;
  const sys_days day = floor<days>(moment);
  const year_month_day ymd(day);
  const hh_mm_ss<seconds> hms(moment - day);
  char year[8];
  std::snprintf(year, sizeof year, "%04d", static_cast<int>(ymd.year()));
  const std::string mm = Two(static_cast<unsigned>(ymd.month()));
  const std::string dd = Two(static_cast<unsigned>(ymd.day()));
  return {dd + "." + mm + "." + year, std::string(year) + "-" + mm + "-" + dd,
          Two(hms.hours().count()) + ":" + Two(hms.minutes().count()) + ":" +
              Two(hms.seconds().count())};
}

TEST(FormatUnixTime, AgreesWithChronoForRandomMomentsFrom1583To3000) {
  using namespace std::chrono;
  const long long first = sys_seconds(sys_days(year{1583} / 1 / 2)).time_since_epoch().count();
  const long long last = sys_seconds(sys_days(year{3000} / 12 / 30)).time_since_epoch().count();
  std::mt19937_64 random(20260305);
  std::uniform_int_distribution<long long> moments(first, last);
  std::uniform_int_distribution<int> quarterHours(-23 * 4 - 3, 23 * 4 + 3);
  for (int i = 0; i < 4000; ++i) {
    const sys_seconds utc{seconds{moments(random)}};
    const int quarters = quarterHours(random);
    const int offsetMinutes = quarters * 15;
    const std::string zone = std::string(offsetMinutes < 0 ? "-" : "+") +
                             Two(std::abs(offsetMinutes) / 60) + ":" +
                             Two(std::abs(offsetMinutes) % 60);
    const Civil local = CivilOf(utc + minutes{offsetMinutes});
    const Civil expectedUtc = CivilOf(utc);
    const std::string unix = std::to_string(utc.time_since_epoch().count());
    ASSERT_EQ(FormatUnixTime(local.date, local.time, zone), unix)
        << local.date << " " << local.time << " " << zone;
    ASSERT_EQ(FormatXSDateTimeUTC(local.date, local.time, zone),
              expectedUtc.ymd + "T" + expectedUtc.time + "Z");
    // Days since 17.11.1858 and seconds since midnight, straight from the epoch count.
    const long long mjdDay = floor<days>(utc).time_since_epoch().count() + 40587;
    const long long secondOfDay = (utc - floor<days>(utc)).count();
    ASSERT_EQ(FormatMJDSec(local.date, local.time, zone),
              std::to_string(mjdDay) + "s" + std::to_string(secondOfDay));
    std::string date, time, readZone, combined;
    ASSERT_TRUE(ReadXSDateTime(FormatXSDateTime(local.date, local.time, zone), date, time, readZone,
                               combined));
    EXPECT_EQ(date, local.date);
    EXPECT_EQ(time, local.time);
    EXPECT_EQ(FormatUnixTime(date, time, readZone == "00:00" ? "+00:00" : readZone), unix);
  }
}

TEST(ReadXSDateTime, ReadsDateTimeAndZone) {
  struct Case {
    const char* text;
    bool read;
    const char* date;
    const char* time;
    const char* zone;
    const char* combined;
  };
  const Case cases[] = {
      {"2026-03-05T13:07:09+01:00", true, "05.03.2026", "13:07:09", "+01:00",
       "05.03.2026, 13:07:09 UTC+01:00"},
      {"2026-03-05T12:07:09Z", true, "05.03.2026", "12:07:09", "00:00",
       "05.03.2026, 12:07:09 UTC 00:00"},
      {"2026-03-05T13:07:09.123-05:30", true, "05.03.2026", "13:07:09.123", "-05:30",
       "05.03.2026, 13:07:09.123 UTC-05:30"},
      {"2026-03-05T13:07:09+0100", true, "05.03.2026", "13:07:09", "+01:00",
       "05.03.2026, 13:07:09 UTC+01:00"},
      {"2026-03-05T13:07:09-00:00", true, "05.03.2026", "13:07:09", "00:00",
       "05.03.2026, 13:07:09 UTC 00:00"},
      {"2026-03-05T13:07:09+00:00", true, "05.03.2026", "13:07:09", "00:00",
       "05.03.2026, 13:07:09 UTC 00:00"},
      {"2026-03-05T 13:07:09 +01:00 ", true, "05.03.2026", "13:07:09", "+01:00",
       "05.03.2026, 13:07:09 UTC+01:00"},
      {"0001-01-01T00:00:00Z", true, "01.01.0001", "00:00:00", "00:00",
       "01.01.0001, 00:00:00 UTC 00:00"},
      // Without an offset only the date is read; so it is with a bad time or offset.
      {"2026-03-05T13:07:09", false, "05.03.2026", "", "", ""},
      {"2026-03-05T25:07:09Z", false, "05.03.2026", "", "", ""},
      {"2026-03-05T13:07:09.1234Z", false, "05.03.2026", "", "", ""},
      {"2026-03-05T13:07:09+25:00", false, "05.03.2026", "", "", ""},
      {"2026-03-05T13:07:09+01:00:00", false, "05.03.2026", "", "", ""},
      {"2026-03-05T13:07:09+01", false, "05.03.2026", "", "", ""},
      {"2026-03-05T13:07:09Zjunk", false, "05.03.2026", "", "", ""},
      {"2026-03-05Tx", false, "05.03.2026", "", "", ""},
      // Without a date nothing is read.
      {"2026-02-30T13:07:09Z", false, "", "", "", ""},
      {"0000-01-01T00:00:00Z", false, "", "", "", ""},
      {"2026-13-05T13:07:09Z", false, "", "", "", ""},
      {"2026-3-05T13:07:09Z", false, "", "", "", ""},
      {"2026-03-05 13:07:09Z", false, "", "", "", ""},
      {"2026-03-05T", false, "", "", "", ""},
      {"+026-03-05T13:07:09Z", false, "", "", "", ""},
      {"", false, "", "", "", ""},
      {"T", false, "", "", "", ""},
      {"----------T--------", false, "", "", "", ""},
  };
  for (const Case& c : cases) {
    std::string date = "stale", time = "stale", zone = "stale", combined = "stale";
    EXPECT_EQ(ReadXSDateTime(c.text, date, time, zone, combined), c.read) << c.text;
    EXPECT_EQ(date, c.date) << c.text;
    EXPECT_EQ(time, c.time) << c.text;
    EXPECT_EQ(zone, c.zone) << c.text;
    EXPECT_EQ(combined, c.combined) << c.text;
  }
}

TEST(XSDateToDate, FirstTenCharactersAsDateString) {
  const std::pair<const char*, const char*> cases[] = {
      {"2026-03-05", "05.03.2026"}, {"2024-02-29T00:00:00Z", "29.02.2024"},
      {"9999-12-31", "31.12.9999"}, {"2023-02-29", ""},
      {"0000-01-01", ""},           {"2026-00-05", ""},
      {"2026-03-00", ""},           {"2026-03-5", ""},
      {"2026/03/05", ""},           {"", ""},
      {"20 6-03-05", ""},
  };
  for (const auto& [text, date] : cases) EXPECT_EQ(XSDateToDate(text), date) << text;
}

// Valid dateTimes with a few characters replaced, inserted or dropped: nothing crashes, a
// failed read leaves the time, zone and combined text empty, and what is read is a moment
// that writes back as itself.
TEST(ReadXSDateTime, GarbageGivesEmptyResults) {
  const std::string alphabet = std::string("0123456789-+:.TZ \xff") + '\0';
  const std::string bases[] = {"2026-03-05T13:07:09+01:00", "2024-02-29T23:59:59.999Z",
                               "0001-01-01T00:00:00-05:30", "9999-12-31T23:59:59+0100"};
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> edits(0, 3);
  int read = 0, refused = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string text = bases[static_cast<std::size_t>(i) % 4];
    for (int n = edits(random); n > 0 && !text.empty(); --n) {
      const std::size_t at = random() % text.size();
      const char c = alphabet[pick(random)];
      switch (random() % 3) {
        case 0:
          text[at] = c;
          break;
        case 1:
          text.insert(at, 1, c);
          break;
        default:
          text.erase(at, 1);
      }
    }
    std::string date, time, zone, combined;
    if (!ReadXSDateTime(text, date, time, zone, combined)) {
      ++refused;
      ASSERT_EQ(time + zone + combined, "") << text;
      continue;
    }
    ++read;
    ASSERT_TRUE(IsNotationTime(time)) << text;
    const std::string written = FormatXSDateTime(date, time, zone == "00:00" ? "+00:00" : zone);
    std::string date2, time2, zone2, combined2;
    ASSERT_TRUE(ReadXSDateTime(written, date2, time2, zone2, combined2)) << text;
    ASSERT_EQ(date2 + time2 + zone2, date + time + zone) << text;
    EXPECT_NE(FormatDTG(date, time, zone), "") << text;
  }
  EXPECT_GT(read, 1000);
  EXPECT_GT(refused, 1000);
  for (const std::string& text :
       {std::string(2, '\0'), std::string("2026-03-05T\xff"), std::string(300, 'T')}) {
    std::string date, time, zone, combined;
    EXPECT_FALSE(ReadXSDateTime(text, date, time, zone, combined));
    EXPECT_EQ(FormatDTG(text, text, text), "");
    EXPECT_EQ(MilitaryZoneLetter(text), "J");
    EXPECT_FALSE(IsZoneOffset(text));
  }
}

}  // namespace
}  // namespace kal
