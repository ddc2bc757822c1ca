#pragma once

// The web search menu of the tool panel as data: its items in order, with their component
// names, captions, submenus and destinations. Every destination's base address is a setting;
// the fixed path of an item is appended to it.

#include <string>
#include <string_view>
#include <vector>

#include "core/services/settings.hpp"

namespace kal {

struct SearchMenuItem {
  enum class Kind { Destination, Separator, Submenu, Programs };
  Kind kind;
  const char* name;                   // component name ("SearchMenu0")
  std::string caption;                // "" for a separator
  Setting setting = Setting::Count;   // a destination's base address
  const char* path = "";              // appended to the base address
  bool encyclopedia = false;          // the path lies on the encyclopedia's site
  std::vector<SearchMenuItem> items;  // a submenu's items
};

// The whole menu, top level in order; captions that name a host are read from the current
// settings.
std::vector<SearchMenuItem> SearchMenuItems();

// The address an item opens; "" for an item without a destination.
std::string SearchMenuAddress(const SearchMenuItem& item);

// The host of an address without "www." ("google.de" of "https://www.google.de/x"); the
// address itself when it has no scheme.
std::string HostOfAddress(std::string_view address);

// The item with the component name anywhere in the menu; nullptr when there is none.
const SearchMenuItem* FindSearchMenuItem(const std::vector<SearchMenuItem>& items,
                                         std::string_view name);

}  // namespace kal
