#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli/command.hpp"
#include "cli/pdf_output.hpp"
#include "core/services/clock.hpp"

namespace kal::cli {
namespace {

class KalJahr : public ::testing::Test {
 protected:
  // In a pipe without COLUMNS the year takes its full width.
  void SetUp() override {
    setenv("NO_COLOR", "1", 1);
    unsetenv("COLUMNS");
  }
  void TearDown() override {
    unsetenv("NO_COLOR");
    SetPdfRenderer(nullptr);
    SetFileWriter(nullptr);
  }
  ScopedClock clock_{{2026, 12, 15, 9, 0, 0, 0}};
};

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

std::string RightTrimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string TwoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

std::string YearText(int year) {
  std::string text = std::to_string(year);
  return std::string(4 - text.size(), '0') + text;
}

// Each month of the year view must be the sheet of `kal monat` for that month, in its place
// (four rows of three, 42 places apart), and the named days must be the months' in order.
TEST_F(KalJahr, MonthsAndNamedDaysAsKalMonatGivesThem) {
  const struct {
    int year;
    const char* region;
    bool julian;
    const char* title;
    const char* statistics;
  } cases[] = {
      {2025, "D-BY", false, "Kalender 2025, Bayern (D-BY)",
       "2025: 365 Tage, 301 Werktage, 250 Werktage ohne die Samstage, 12 Feiertage nicht auf "
       "Sonntag fallend"},
      // 2024 starts on a Monday: 52 Saturdays and Sundays; ten holidays, all Monday to Friday.
      {2024, "D-NI", false, "Kalender 2024, Niedersachsen (D-NI)",
       "2024: 366 Tage, 304 Werktage, 252 Werktage ohne die Samstage, 10 Feiertage nicht auf "
       "Sonntag fallend"},
      {1582, "D-BY", false, "Kalender 1582, Bayern (D-BY)", "Vor-Gregorianischer Kalender"},
      {1700, "D-NI", true, "Kalender 1700 (julianisch), Niedersachsen (D-NI)",
       "Julianischer Kalender"},
      {1, "D", true, "Kalender 1 (julianisch), Deutschland (D)", "Julianischer Kalender"},
      {3000, "A-W", false, "Kalender 3000, Wien (A-W)", nullptr},
  };
  for (const auto& c : cases) {
    Args args = {"jahr", std::to_string(c.year), "--land", c.region};
    if (c.julian) args.push_back("--julianisch");
    const Outcome year = RunKal(args);
    ASSERT_EQ(year.exitCode, 0) << year.err;
    const std::vector<std::string> lines = LinesOf(year.out);
    ASSERT_GT(lines.size(), 42u) << c.year;
    EXPECT_EQ(lines[0], c.title);
    std::string namedDays;
    for (int month = 1; month <= 12; ++month) {
      Args monthArgs = {"monat", TwoDigits(month) + "." + YearText(c.year), "--land", c.region};
      if (c.julian) monthArgs.push_back("--julianisch");
      const Outcome sheet = RunKal(monthArgs);
      ASSERT_EQ(sheet.exitCode, 0) << sheet.err;
      const std::vector<std::string> sheetLines = LinesOf(sheet.out);
      const std::size_t row = static_cast<std::size_t>((month - 1) / 3);
      const std::size_t column = static_cast<std::size_t>((month - 1) % 3) * 42;
      for (std::size_t i = 0; i < 8; ++i) {
        const std::string& line = lines[2 + row * 10 + 1 + i];
        const std::string piece = column < line.size() ? line.substr(column, 39) : "";
        EXPECT_EQ(RightTrimmed(piece), sheetLines[2 + i])
            << c.year << " month " << month << " line " << i;
      }
      // The named days of the month sheet: after the legend, up to the statistics.
      const std::size_t legend = sheet.out.find("anderer Monat\n");
      const std::size_t last = sheet.out.rfind("\n\n");
      if (legend + 14 < last) namedDays += sheet.out.substr(legend + 15, last - legend - 14);
    }
    EXPECT_NE(year.out.find("anderer Monat\n\n" + namedDays), std::string::npos) << c.year;
    if (c.statistics != nullptr) {
      EXPECT_EQ(lines.back(), c.statistics);
    }
  }
}

TEST_F(KalJahr, DefaultYearHelpAndRefusals) {
  EXPECT_EQ(RunKal({"jahr"}).out.rfind("Kalender 2026, Niedersachsen (D-NI)\n", 0), 0u);
  EXPECT_EQ(RunKal({"jahr"}).out, RunKal({"jahr", "2026"}).out);
  const Outcome help = RunKal({"jahr", "--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("Aufruf: kal jahr [JAHR]", 0), 0u);

  const struct {
    Args args;
    const char* message;
  } refused[] = {
      {{"0"}, "Ungültiges Jahr „0“: erwartet wird eine Jahreszahl von 1 bis 3000."},
      {{"3001"}, "Ungültiges Jahr „3001“"},
      {{"20.25"}, "Ungültiges Jahr „20.25“"},
      {{"zwei"}, "Ungültiges Jahr „zwei“"},
      {{"12345"}, "Ungültiges Jahr „12345“"},
      {{"2025", "2026"}, "höchstens ein Jahr"},
      {{"2025", "--land", "XX"}, "XX"},
      {{"2025", "--json", "--pdf", "x.pdf"}, "--pdf lässt sich nicht mit --json verbinden."},
      {{"2025", "--pdf"}, "Die Option --pdf verlangt einen Wert."},
      {{"2025", "--pfd", "x.pdf"}, "gemeint ist vielleicht --pdf"},
  };
  for (const auto& r : refused) {
    Args args = {"jahr"};
    args.insert(args.end(), r.args.begin(), r.args.end());
    const Outcome outcome = RunKal(args);
    EXPECT_EQ(outcome.exitCode, 2) << r.message;
    EXPECT_TRUE(outcome.out.empty());
    EXPECT_NE(outcome.err.find(r.message), std::string::npos) << outcome.err;
  }
}

TEST_F(KalJahr, JsonHoldsTheMonthSheetsAndTheNamedDays) {
  const Outcome year = RunKal({"jahr", "2025", "--land", "D-BY", "--json"});
  ASSERT_EQ(year.exitCode, 0) << year.err;
  EXPECT_EQ(year.out.rfind("{\"year\": 2025, \"region\": \"D-BY\", \"region_name\": \"Bayern\", "
                           "\"calendar\": \"G\", \"months\": [{\"month\": 1, ",
                           0),
            0u);
  for (int month = 1; month <= 12; ++month) {
    std::string sheet =
        RunKal({"monat", TwoDigits(month) + ".2025", "--land", "D-BY", "--json"}).out;
    sheet.pop_back();  // the line end
    EXPECT_NE(year.out.find(sheet), std::string::npos) << month;
  }
  std::string holidays = RunKal({"feiertage", "2025", "--land", "D-BY", "--json"}).out;
  const std::size_t days = holidays.find("\"days\": [");
  ASSERT_NE(days, std::string::npos);
  holidays = holidays.substr(days, holidays.size() - days - 2);  // up to the closing "}\n"
  EXPECT_NE(year.out.find(holidays), std::string::npos);
  EXPECT_NE(year.out.find("\"statistics\": {\"days\": 365, \"working_days\": 301, "
                          "\"working_days_without_saturdays\": 250, "
                          "\"holidays_not_on_sunday\": 12}"),
            std::string::npos);
  const Outcome julian = RunKal({"jahr", "1500", "--julianisch", "--json"});
  EXPECT_NE(julian.out.find("\"statistics\": null, \"statistics_text\": \"Julianischer Kalender\""),
            std::string::npos);
}

// The PDF goes through the renderer and the atomic writer; a renderer's failure writes
// nothing and is reported in German.
TEST_F(KalJahr, PdfRequestsAndFailures) {
  std::vector<PdfRequest> requests;
  std::vector<std::string> written;
  bool renderFails = false;
  SetPdfRenderer([&](const PdfRequest& request, std::string& pdf, std::string& error) {
    requests.push_back(request);
    if (renderFails) {
      error = "Das Druckmodul fehlt.";
      return false;
    }
    pdf = "%PDF-1.4 test";
    return true;
  });
  SetFileWriter([&](const std::string& path, std::string_view content, std::string&) {
    written.push_back(path + ":" + std::string(content));
    return true;
  });
  const struct {
    Args args;
    PdfRequest request;
  } cases[] = {
      {{"jahr", "2025", "--land", "d-by", "--pdf", "jahr.pdf"}, {true, 2025, 0, "D-BY", false}},
      {{"jahr", "1582", "--julianisch", "--pdf=j.pdf"}, {true, 1582, 0, "D-NI", true}},
      {{"monat", "12.2024", "--pdf", "monat.pdf"}, {false, 2024, 12, "D-NI", false}},
      {{"monat", "24.12.2024", "--land", "A-W", "--pdf", "m.pdf"}, {false, 2024, 12, "A-W", false}},
      {{"monat", "feb", "1000", "--julianisch", "--pdf", "m.pdf"}, {false, 1000, 2, "D-NI", true}},
  };
  for (const auto& c : cases) {
    requests.clear();
    written.clear();
    const Outcome outcome = RunKal(c.args);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_TRUE(outcome.out.empty());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].yearPlanner, c.request.yearPlanner);
    EXPECT_EQ(requests[0].year, c.request.year);
    EXPECT_EQ(requests[0].month, c.request.month);
    EXPECT_EQ(requests[0].region, c.request.region);
    EXPECT_EQ(requests[0].julian, c.request.julian);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].substr(written[0].find(':')), ":%PDF-1.4 test");
  }
  // "-" is standard output, not a file of that name.
  written.clear();
  for (const Args& args : {Args{"jahr", "2025", "--pdf", "-"}, Args{"monat", "12.2024", "--pdf=-"},
                           Args{"feiertage", "2024", "--ics", "-"}}) {
    const Outcome outcome = RunKal(args);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.out.substr(0, 5), args[0] == "feiertage" ? "BEGIN" : "%PDF-") << args[0];
  }
  EXPECT_TRUE(written.empty());
  renderFails = true;
  for (const Args& args :
       {Args{"jahr", "2025", "--pdf", "x.pdf"}, Args{"monat", "12.2024", "--pdf", "x.pdf"}}) {
    const Outcome outcome = RunKal(args);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.err, "kal: Das Druckmodul fehlt.\n");
  }
  EXPECT_TRUE(written.empty());
  // Bad input is refused before anything is drawn.
  requests.clear();
  EXPECT_EQ(RunKal({"jahr", "0", "--pdf", "x.pdf"}).exitCode, 2);
  EXPECT_EQ(RunKal({"monat", "13.2024", "--pdf", "x.pdf"}).exitCode, 2);
  EXPECT_TRUE(requests.empty());
}

}  // namespace
}  // namespace kal::cli
