#include "core/texts/version_label.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/services/settings.hpp"

namespace kal {
namespace {

TEST(VersionLabel, RightsNoticeEndsWithTheYearGiven) {
  struct Case {
    const char* notice;
    const char* year;
    const char* result;
  };
  const Case cases[] = {
      {"© 2024-2026 Kalender-Projekt", "2031", "© 2024-2031 Kalender-Projekt"},
      {"© 2024-2026 Kalender-Projekt", "2026", "© 2024-2026 Kalender-Projekt"},
      {"© 2024-2026 Kalender-Projekt", "2025", "© 2024-2025 Kalender-Projekt"},
      {"© 2024-2026 Kalender-Projekt", "2024", "© 2024-2026 Kalender-Projekt"},  // set back
      {"© 2024-2026 Kalender-Projekt", "2023", "© 2024-2026 Kalender-Projekt"},
      {"© 2024 Kalender-Projekt", "2026", "© 2024-2026 Kalender-Projekt"},
      {"© 2024 Kalender-Projekt", "2024", "© 2024 Kalender-Projekt"},
      {"(c) 1999-2003, 2024", "2030", "(c) 1999-2030, 2024"},  // only the first range
      {"1999-2003-2005", "2030", "1999-2030-2005"},
      {"1999-20035", "2030", "1999-2030-20035"},  // 20035 is no year
      {"2020-2022", "2026", "2020-2026"},
      {"Kalender-Projekt", "2026", "Kalender-Projekt"},
      {"PLZ 30159, © 2024", "2030", "PLZ 30159, © 2024-2030"},  // 30159 is no year
      {"© 2024-2026", "", "© 2024-2026"},
      {"© 2024-2026", "20x6", "© 2024-2026"},
      {"© 2024-2026", "20266", "© 2024-2026"},
      {"", "2026", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RightsNoticeUpTo(c.notice, c.year), c.result) << c.notice << " / " << c.year;
  }
}

TEST(VersionLabel, CaptionAndPages) {
  EXPECT_EQ(VersionCaption("0.1.0.0"), "version: 0.1.0.0");
  EXPECT_EQ(VersionCaption(""), "version: ");
  ScopedSetting home(Setting::MakerHomePage, "https://example.org/start");
  EXPECT_EQ(VersionLabelPage(true, "example.com"), "http://example.com");
  EXPECT_EQ(VersionLabelPage(false, "example.com"), "https://example.org/start");
}

}  // namespace
}  // namespace kal
