#include "cli/json.hpp"

#include <cmath>
#include <cstdio>

namespace kal::cli {

std::string JsonEscape(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned char>(c));
          out += buffer;
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

std::string Json::Dump() const {
  struct Visitor {
    std::string operator()(std::nullptr_t) const { return "null"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(std::int64_t i) const { return std::to_string(i); }
    std::string operator()(double d) const {
      if (!std::isfinite(d)) return "null";
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%.15g", d);
      return buffer;
    }
    std::string operator()(const std::string& s) const { return JsonEscape(s); }
    std::string operator()(const Array& a) const {
      std::string out = "[";
      for (std::size_t i = 0; i < a.size(); ++i) out += (i ? ", " : "") + a[i].Dump();
      return out + "]";
    }
    std::string operator()(const Object& o) const {
      std::string out = "{";
      for (std::size_t i = 0; i < o.size(); ++i) {
        out += (i ? ", " : "") + JsonEscape(o[i].first) + ": " + o[i].second.Dump();
      }
      return out + "}";
    }
  };
  return std::visit(Visitor{}, value_);
}

Json Json::Lines(const std::string& text) {
  Array lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool pair = i + 1 < text.size() && ((text[i] == '\n' && text[i + 1] == '\r') ||
                                              (text[i] == '\r' && text[i + 1] == '\n'));
    if (pair || text[i] == '\n') {
      lines.push_back(line);
      line.clear();
      if (pair) ++i;
    } else {
      line += text[i];
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

Json Json::Names(const std::string& joined) {
  Array names;
  std::size_t start = 0;
  while (start < joined.size()) {
    const std::size_t comma = joined.find(", ", start);
    const std::size_t end = comma == std::string::npos ? joined.size() : comma;
    if (end > start) names.push_back(joined.substr(start, end - start));
    start = comma == std::string::npos ? joined.size() : comma + 2;
  }
  return names;
}

void AddAmount(Json::Object& object, const std::string& key, const std::string& text,
               long double value) {
  object.emplace_back(key, text);
  object.emplace_back(key + "_value", text.empty() ? Json() : Json(value));
}

}  // namespace kal::cli
