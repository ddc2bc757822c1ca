#include "core/services/settings.hpp"

#include <array>
#include <utility>

namespace kal {
namespace {

struct Entry {
  Setting setting;
  const char* key;
  const char* default_value;
};

// Defaults are real public addresses. The maker has no site of its own yet, so the maker's
// entries point at the encyclopedia's calendar article until one exists.
constexpr std::array<Entry, kSettingCount> kEntries = {{
    {Setting::EncyclopediaArticleBase, "encyclopedia_article_base",
     "https://de.wikipedia.org/wiki/"},
    {Setting::EnglishEncyclopediaSite, "english_encyclopedia_site", "https://en.wikipedia.org"},

    {Setting::TravelCalendarBase, "travel_calendar_base", "https://www.tui.com/"},
    {Setting::EngineQueryBase, "engine_query_base", "https://www.wolframalpha.com/input/?i="},
    {Setting::NewsArchiveBase, "news_archive_base", "https://www.spiegel.de/spiegel/print/index-"},
    {Setting::SchoolHolidayOverview, "school_holiday_overview",
     "https://www.kmk.org/service/ferien.html"},
    {Setting::SchoolHolidayFileBase, "school_holiday_file_base",
     "https://www.kmk.org/fileadmin/Dateien/pdf/Ferienkalender/"},
    {Setting::MapServiceBase, "map_service_base", "https://maps.google.de"},

    {Setting::MetasearchPage, "metasearch_page", "https://metager.de/"},
    {Setting::FinancePortalBase, "finance_portal_base", "https://de.finance.yahoo.com"},
    {Setting::XmlSchemaDateTimePage, "xml_schema_datetime_page",
     "https://www.w3.org/TR/2004/REC-xmlschema-2-20041028/#dateTime"},
    {Setting::SerialTypeDocumentation, "serial_type_documentation",
     "https://docwiki.embarcadero.com/Libraries/en/System.TDateTime"},

    {Setting::SearchNewsMagazine, "search_news_magazine", "https://www.spiegel.de"},
    {Setting::SearchKnowledgeEngine, "search_knowledge_engine", "https://www.wolframalpha.com"},
    {Setting::SearchEngine, "search_engine", "https://www.google.de"},
    {Setting::SearchTranslation, "search_translation", "https://translate.google.de"},
    {Setting::MailLetterPortal, "mail_letter_portal", "https://portal.epost.de"},
    {Setting::MailSuite, "mail_suite", "https://webmail.eurodns.com"},
    {Setting::MailWebMail, "mail_web_mail", "https://mail.aol.com"},
    {Setting::NewspaperBerliner, "newspaper_berliner", "https://www.berliner-zeitung.de"},
    {Setting::NewspaperFrankfurter, "newspaper_frankfurter", "https://www.faz.net"},
    {Setting::NewspaperHannoversche, "newspaper_hannoversche", "https://www.haz.de"},
    {Setting::NewspaperNeuePresse, "newspaper_neue_presse", "https://www.neuepresse.de"},
    {Setting::NewspaperReuters, "newspaper_reuters", "https://www.reuters.com/world/europe"},
    {Setting::NewspaperSueddeutsche, "newspaper_sueddeutsche", "https://www.sueddeutsche.de"},
    {Setting::NewspaperWelt, "newspaper_welt", "https://www.welt.de"},
    {Setting::NewspaperWestdeutsche, "newspaper_westdeutsche", "https://www.waz.de"},
    {Setting::NewspaperZeit, "newspaper_zeit", "https://www.zeit.de"},
    {Setting::RadioDeutschlandfunk, "radio_deutschlandfunk", "https://www.deutschlandfunk.de"},
    {Setting::RadioBayern3, "radio_bayern3", "https://www.bayern3.de"},
    {Setting::RadioHessen3, "radio_hessen3", "https://www.hr3.de"},
    {Setting::RadioNdrInfo, "radio_ndr_info", "https://www.ndr.de/info"},
    {Setting::RadioNdr1Niedersachsen, "radio_ndr1_niedersachsen",
     "https://www.ndr.de/radiondr1niedersachsen"},
    {Setting::RadioNdr2, "radio_ndr2", "https://www.ndr.de/ndr2"},
    {Setting::RadioSwr4, "radio_swr4", "https://www.swr.de/swr4"},
    {Setting::RadioWdr4, "radio_wdr4", "https://www1.wdr.de/radio/wdr4"},
    {Setting::RadioFfn, "radio_ffn", "https://www.ffn.de"},
    {Setting::RadioOldies, "radio_oldies", "https://www.radio.de"},
    {Setting::TvAlJazeera, "tv_al_jazeera", "https://www.aljazeera.com"},
    {Setting::TvArd, "tv_ard", "https://www.ard.de"},
    {Setting::TvBbc, "tv_bbc", "https://www.bbc.com"},
    {Setting::TvTagesschau, "tv_tagesschau", "https://www.tagesschau.de"},
    {Setting::TvVoiceOfAmerica, "tv_voice_of_america", "https://www.voanews.com"},
    {Setting::TvZdf, "tv_zdf", "https://www.zdf.de"},
    {Setting::TelephoneDirectory, "telephone_directory", "https://www.dastelefonbuch.de"},
    {Setting::BusinessDirectory, "business_directory", "https://www.gelbeseiten.de"},
    {Setting::PostalCodeLookup, "postal_code_lookup", "https://www.postdirekt.de"},
    {Setting::FlightTimetable, "flight_timetable", "https://www.flugplandaten.de"},
    {Setting::TrafficAutomobileClub, "traffic_automobile_club", "https://www.adac.de"},
    {Setting::TrafficInfo, "traffic_info", "https://www.verkehrsinfo.de"},
    {Setting::VideoPortal, "video_portal", "https://www.youtube.com"},
    {Setting::OnlineShop, "online_shop", "https://www.amazon.de"},
    {Setting::AuctionSite, "auction_site", "https://www.ebay.de"},
    {Setting::TripPlannerRegional, "trip_planner_regional", "https://www.efa.de"},
    {Setting::RailwaySite, "railway_site", "https://www.bahn.de"},
    {Setting::LongDistanceBus, "long_distance_bus", "https://www.busliniensuche.de"},
    {Setting::StationDepartureBoard, "station_departure_board",
     "https://reiseauskunft.bahn.de/bin/bhftafel.exe/dn"},

    {Setting::RightsNotice, "rights_notice", "© 2024-2026 Kalender-Projekt"},
    {Setting::MakerWebPage, "maker_web_page", "https://de.wikipedia.org/wiki/Kalender"},
    {Setting::MakerHost, "maker_host", "de.wikipedia.org"},
    {Setting::MakerHomePage, "maker_home_page", "https://de.wikipedia.org/wiki/Kalender"},
    {Setting::MakerAddressBlock, "maker_address_block",
     "Kalender-Projekt\r\nfreie Software\r\nohne Gewähr"},
    {Setting::AboutText, "about_text", "0.0.4. © 2024-2026 Kalender-Projekt"},
    {Setting::BottomLabelCaption, "bottom_label_caption", "Kalender"},
    {Setting::BottomLabelHint, "bottom_label_hint", "Kalender-Projekt"},
    {Setting::BottomLabelPage, "bottom_label_page", "https://de.wikipedia.org/wiki/Kalender"},
    {Setting::CalculatorHelpPage, "calculator_help_page",
     "https://de.wikipedia.org/wiki/Zinsrechnung"},

    {Setting::InitiativeName, "initiative_name", "Initiative Normalzeit"},
    {Setting::InitiativePage, "initiative_page", "https://de.wikipedia.org/wiki/Sommerzeit"},
    {Setting::SongFile, "song_file", "https://de.wikipedia.org/wiki/Carl_Loewe"},
    {Setting::SongTitle, "song_title", "Die Uhr"},
    {Setting::SongSinger, "song_singer", "Carl Loewe"},
    {Setting::ProgramDescriptionPage, "program_description_page",
     "https://de.wikipedia.org/wiki/Sommerzeit"},
    {Setting::PictureBackground1, "picture_background_1", "builtin:background_1"},
    {Setting::PictureBackground2, "picture_background_2", "builtin:background_2"},
    {Setting::PictureEmblem, "picture_emblem", "builtin:emblem"},
    {Setting::PictureSong, "picture_song", "builtin:song"},
}};

constexpr bool EntriesFollowTheEnumeration() {
  for (int i = 0; i < kSettingCount; ++i) {
    if (static_cast<int>(kEntries[i].setting) != i) return false;
  }
  return true;
}
static_assert(EntriesFollowTheEnumeration(), "one entry per setting, in enumeration order");

std::array<std::string, kSettingCount> Defaults() {
  std::array<std::string, kSettingCount> values;
  for (int i = 0; i < kSettingCount; ++i) values[i] = kEntries[i].default_value;
  return values;
}

std::array<std::string, kSettingCount>& Values() {
  static std::array<std::string, kSettingCount> values = Defaults();
  return values;
}

bool Valid(Setting setting) {
  const int index = static_cast<int>(setting);
  return index >= 0 && index < kSettingCount;
}

}  // namespace

std::string SettingValue(Setting setting) {
  return Valid(setting) ? Values()[static_cast<int>(setting)] : std::string();
}

void SetSetting(Setting setting, std::string value) {
  if (Valid(setting)) Values()[static_cast<int>(setting)] = std::move(value);
}

std::string_view SettingKey(Setting setting) {
  return Valid(setting) ? kEntries[static_cast<int>(setting)].key : "";
}

std::string_view SettingDefault(Setting setting) {
  return Valid(setting) ? kEntries[static_cast<int>(setting)].default_value : "";
}

bool SettingOfKey(std::string_view key, Setting& setting) {
  for (const Entry& entry : kEntries) {
    if (key == entry.key) {
      setting = entry.setting;
      return true;
    }
  }
  return false;
}

void ResetSettings() {
  Values() = Defaults();
}

ScopedSetting::ScopedSetting(Setting setting, std::string value)
    : setting_(setting), previous_(SettingValue(setting)) {
  SetSetting(setting, std::move(value));
}

ScopedSetting::~ScopedSetting() {
  SetSetting(setting_, std::move(previous_));
}

}  // namespace kal
