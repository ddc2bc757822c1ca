#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kal {

// Order of German names as a reader expects it in a list: case-insensitive, umlauts with
// their base letters (Ö with O), ß as ss. Equal keys fall back to the plain byte order so
// the order is total.
bool GermanLess(std::string_view a, std::string_view b);
void SortGerman(std::vector<std::string>& names);

}  // namespace kal
