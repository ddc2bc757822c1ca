#pragma once

// The settings table: every base address of an outside page and the other values that a
// deployment may want to change (names, notices, captions, pictures). One table per process,
// filled with defaults at start; the program or a test may replace values at run time.
// Nothing is read from or written to disk, so no value survives a run.
//
// Addresses: a "base" is the part in front of what the caller appends; its comment says what
// is appended and whether it ends in a path. A "page" is a complete address.
//
// Not synchronised, like the clock: set values before other threads read them.

#include <string>
#include <string_view>

namespace kal {

enum class Setting {
  // German-language encyclopedia; ends in "/wiki/", the article name is appended.
  EncyclopediaArticleBase,
  // English-language encyclopedia site without trailing slash; a "/wiki/..." path is appended.
  EnglishEncyclopediaSite,

  // Month sheet and its day and year menus.
  TravelCalendarBase,     // travel provider; code + "/reisekal.html#" + YYMMDD appended
  EngineQueryBase,        // knowledge engine; ends in "/input/?i=", the query is appended
  NewsArchiveBase,        // news magazine index; ends in "/index-", "YYYY-W.html" appended
  SchoolHolidayOverview,  // page: school holidays of the German states
  SchoolHolidayFileBase,  // ends in "/Ferienkalender/", the file name is appended
  MapServiceBase,         // map service site; "/maps?ll=..." is appended

  // Tool panel.
  MetasearchPage,           // page: the university metasearch start page
  FinancePortalBase,        // quote pages; "/q?d=v1&s=" + ISIN + "&m=a" is appended
  XmlSchemaDateTimePage,    // page: the dateTime section of XML Schema part 2
  SerialTypeDocumentation,  // page: the vendor documentation of the day serial type

  // Web search menu: sites without trailing slash; the menu's fixed path, if any, is appended.
  SearchNewsMagazine,
  SearchKnowledgeEngine,
  SearchEngine,
  SearchTranslation,
  MailLetterPortal,
  MailSuite,
  MailWebMail,
  NewspaperBerliner,
  NewspaperFrankfurter,
  NewspaperHannoversche,
  NewspaperNeuePresse,
  NewspaperReuters,
  NewspaperSueddeutsche,
  NewspaperWelt,
  NewspaperWestdeutsche,
  NewspaperZeit,
  RadioDeutschlandfunk,  // radio entries are complete pages
  RadioBayern3,
  RadioHessen3,
  RadioNdrInfo,
  RadioNdr1Niedersachsen,
  RadioNdr2,
  RadioSwr4,
  RadioWdr4,
  RadioFfn,
  RadioOldies,
  TvAlJazeera,
  TvArd,
  TvBbc,
  TvTagesschau,
  TvVoiceOfAmerica,
  TvZdf,
  TelephoneDirectory,
  BusinessDirectory,
  PostalCodeLookup,
  FlightTimetable,
  TrafficAutomobileClub,
  TrafficInfo,
  VideoPortal,
  OnlineShop,
  AuctionSite,
  TripPlannerRegional,
  RailwaySite,
  LongDistanceBus,
  StationDepartureBoard,  // page

  // The maker of the program: component, version label, interest window.
  RightsNotice,       // holds a year range "YYYY-YYYY"; the version label puts in the current year
  MakerWebPage,       // page
  MakerHost,          // host name without scheme
  MakerHomePage,      // page
  MakerAddressBlock,  // three lines joined by "\r\n"
  AboutText,          // the version label's about text ("0.0.4. " + rights notice)
  BottomLabelCaption,
  BottomLabelHint,
  BottomLabelPage,     // page
  CalculatorHelpPage,  // page: the interest calculator's description

  // Main window and the outside initiative for permanent standard time (also the clock's).
  InitiativeName,
  InitiativePage,
  SongFile,  // page or local file of the initiative's song
  SongTitle,
  SongSinger,
  ProgramDescriptionPage,
  PictureBackground1,  // image files of the main window's pictures; "builtin:..." or a
                       // file that does not load: the program's own drawing
  PictureBackground2,
  PictureEmblem,
  PictureSong,

  Count  // not a setting: the number of entries
};

inline constexpr int kSettingCount = static_cast<int>(Setting::Count);

// The current value; "" for Count or a value outside the enumeration.
std::string SettingValue(Setting setting);
void SetSetting(Setting setting, std::string value);

// The key a person reads in lists and messages ("encyclopedia_article_base"), the default.
std::string_view SettingKey(Setting setting);
std::string_view SettingDefault(Setting setting);

// The setting whose key is given; false when there is none.
bool SettingOfKey(std::string_view key, Setting& setting);

// Every setting back to its default.
void ResetSettings();

// Sets one value for the life of a scope (a test), then restores the value before it.
class ScopedSetting {
 public:
  ScopedSetting(Setting setting, std::string value);
  ~ScopedSetting();
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;

 private:
  Setting setting_;
  std::string previous_;
};

}  // namespace kal
