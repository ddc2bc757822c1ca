#include "core/services/search_menu.hpp"

#include "core/services/text_services.hpp"

namespace kal {
namespace {

using Kind = SearchMenuItem::Kind;

SearchMenuItem Go(const char* name, std::string caption, Setting setting, const char* path = "") {
  return {Kind::Destination, name, std::move(caption), setting, path, false, {}};
}

SearchMenuItem Host(const char* name, Setting setting) {
  return Go(name, HostOfAddress(SettingValue(setting)), setting);
}

SearchMenuItem Line(const char* name) {
  return {Kind::Separator, name, "", Setting::Count, "", false, {}};
}

SearchMenuItem Sub(const char* name, std::string caption, std::vector<SearchMenuItem> items) {
  return {Kind::Submenu, name, std::move(caption), Setting::Count, "", false, std::move(items)};
}

}  // namespace

std::string HostOfAddress(std::string_view address) {
  const auto scheme = address.find("://");
  if (scheme == std::string_view::npos) return std::string(address);
  std::string_view host = address.substr(scheme + 3);
  host = host.substr(0, host.find_first_of("/?#"));
  if (host.substr(0, 4) == "www.") host.remove_prefix(4);
  return std::string(host);
}

std::vector<SearchMenuItem> SearchMenuItems() {
  SearchMenuItem wikipedia = Go("SearchMenu1", "Wikipedia", Setting::EncyclopediaArticleBase,
                                "/wiki/Wikipedia:Hauptseite");
  wikipedia.encyclopedia = true;
  return {
      {Kind::Programs, "SearchMenu_1", "weitere", Setting::Count, "", false, {}},
      Line("SearchMenu_1a"),
      Go("SearchMenu0", "MetaGer UNI Hannover", Setting::MetasearchPage),
      wikipedia,
      Go("SearchMenu2", "DER SPIEGEL", Setting::SearchNewsMagazine),
      Go("SearchMenu2a", "Wolfram Alpha", Setting::SearchKnowledgeEngine),
      Host("SearchMenu3", Setting::SearchEngine),
      Go("SearchMenu3a1", "Übersetzungen", Setting::SearchTranslation),
      Line("SearchMenu3a"),
      Sub("SearchMenuW", "Mail",
          {Go("SearchMenuW1", "Deutsche Post AG, EPost", Setting::MailLetterPortal,
              "/mui/login?company=0"),
           Go("SearchMenuW2", "EuroDNS", Setting::MailSuite, "/appsuite"),
           Go("SearchMenuW3", "AOL mail", Setting::MailWebMail)}),
      Line("SearchMenu3b"),
      Sub("SearchMenuG2", "Zeitungen",
          {Go("SearchMenuZ1", "Berliner Zeitung", Setting::NewspaperBerliner, "/berliner-zeitung/"),
           Go("SearchMenuZ2", "Frankfurter Allgemeine", Setting::NewspaperFrankfurter),
           Go("SearchMenuZ3", "Hannoversche Allgemeine", Setting::NewspaperHannoversche),
           Go("SearchMenuZ3a", "Neue Presse", Setting::NewspaperNeuePresse),
           Go("SearchMenuZ4", "Reuters", Setting::NewspaperReuters),
           Go("SearchMenuZ5", "Süddeutsche Zeitung", Setting::NewspaperSueddeutsche),
           Go("SearchMenu9", "Welt", Setting::NewspaperWelt),
           Go("SearchMenuZ7", "Westdeutsche Allgemeine", Setting::NewspaperWestdeutsche),
           Go("SearchMenuZ8", "Zeit", Setting::NewspaperZeit)}),
      Line("SearchMenuR"),
      Sub("SearchMenuG3", "Radio",
          {Go("SearchMenuR0", "Deutschlandfunk", Setting::RadioDeutschlandfunk),
           Go("SearchMenuR1", "Bayern 3", Setting::RadioBayern3),
           Go("SearchMenuR2", "Hessen 3", Setting::RadioHessen3),
           Go("SearchMenuR3", "NDR Info", Setting::RadioNdrInfo),
           Go("SearchMenuR4", "NDR 1 Niedersachsen", Setting::RadioNdr1Niedersachsen),
           Go("SearchMenuR5", "NDR 2", Setting::RadioNdr2),
           Go("SearchMenuR6", "SWR 4 Baden-Württemberg", Setting::RadioSwr4),
           Go("SearchMenuR7", "WDR 4", Setting::RadioWdr4),
           Go("SearchMenuR8", "FFN", Setting::RadioFfn),
           Go("SearchMenuR9", "Oldies", Setting::RadioOldies)}),
      Line("SearchMenuFEa"),
      Sub("SearchMenuFE", "Fernsehen",
          {Go("SearchMenuZ9", "Al Jazeera", Setting::TvAlJazeera),
           Go("SearchMenuN1", "ARD", Setting::TvArd), Go("SearchMenuN2", "BBC", Setting::TvBbc),
           Go("SearchMenuN3", "Tagesschau", Setting::TvTagesschau),
           Go("SearchMenuN4", "Voice of America", Setting::TvVoiceOfAmerica, "/english/index.cfm"),
           Go("SearchMenuN5", "ZDF", Setting::TvZdf)}),
      Line("SearchMenuFEe"),
      Go("SearchMenuA0", "Das Telefonbuch", Setting::TelephoneDirectory),
      Go("SearchMenuA1", "Gelbe Seiten", Setting::BusinessDirectory, "/yp/quick.yp"),
      Go("SearchMenuA2", "Postleitzahlen", Setting::PostalCodeLookup, "/plzserver/"),
      Line("SearchMenuF"),
      Sub("SearchMenuG4", "Fahrpläne:",
          {Go("SearchMenuF3", "   EFA Niedersachsen/Bremen", Setting::TripPlannerRegional,
              "/gvh/XSLT_TRIP_REQUEST2?language=de&sessionID=0"),
           Go("SearchMenuF4", "   Eisenbahn", Setting::RailwaySite),
           Go("SearchMenuF5", "   Fernbuslinien", Setting::LongDistanceBus),
           Go("SearchMenuF6", "   Verbindungen ab Bahnhof", Setting::StationDepartureBoard)}),
      Line("SearchMenuG4end"),
      Go("SearchMenuF1", "Flugplandaten", Setting::FlightTimetable,
         "/html/europa/deutschland/deutschland.htm"),
      Line("SearchMenuM"),
      Go("SearchMenuM0", "Verkehrslage ADAC", Setting::TrafficAutomobileClub,
         "/Verkehr/Verkehrsmeldungen/default.asp?TL=2"),
      Go("SearchMenuM1", "Verkehrsinfo", Setting::TrafficInfo),
      Line("SearchMenuV"),
      Host("SearchMenuV0", Setting::VideoPortal),
      Host("SearchMenuV1", Setting::OnlineShop),
      Host("SearchMenuV2", Setting::AuctionSite),
  };
}

std::string SearchMenuAddress(const SearchMenuItem& item) {
  if (item.kind != Kind::Destination) return "";
  if (item.encyclopedia) return EncyclopediaAddress(item.path);
  return SettingValue(item.setting) + item.path;
}

const SearchMenuItem* FindSearchMenuItem(const std::vector<SearchMenuItem>& items,
                                         std::string_view name) {
  for (const SearchMenuItem& item : items) {
    if (item.name == name) return &item;
    if (const SearchMenuItem* inner = FindSearchMenuItem(item.items, name)) return inner;
  }
  return nullptr;
}

}  // namespace kal
