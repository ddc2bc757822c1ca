#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kal::cli {

// A small JSON value for the command-line output; objects keep their key order.
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  Json() = default;  // null
  Json(std::nullptr_t) {}
  Json(bool value) : value_(value) {}
  Json(int value) : value_(static_cast<std::int64_t>(value)) {}
  Json(std::int64_t value) : value_(value) {}
  Json(double value) : value_(value) {}
  Json(long double value) : value_(static_cast<double>(value)) {}
  Json(const char* value) : value_(std::string(value)) {}
  Json(std::string value) : value_(std::move(value)) {}
  Json(Array value) : value_(std::move(value)) {}
  Json(Object value) : value_(std::move(value)) {}

  static Json OrNull(const std::string& text) { return text.empty() ? Json() : Json(text); }

  // The lines of a text that ends its lines with "\n\r" or "\r\n" (or "\n"), as an array
  // of strings without the line ends; a last line without an end counts too.
  static Json Lines(const std::string& text);
  // The names of a list joined with ", " ("Ostermontag, Muttertag"), as an array.
  static Json Names(const std::string& joined);

  std::string Dump() const;

 private:
  std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> value_ =
      nullptr;
};

std::string JsonEscape(const std::string& text);

// An amount both ways: `key` with the German text ("49,86") and `key`_value with the
// number (49.86), which is null where the text is empty.
void AddAmount(Json::Object& object, const std::string& key, const std::string& text,
               long double value);

}  // namespace kal::cli
