// The `printer` argument of a print.
#include "printer/printer.h"

#include <algorithm>
#include <array>

namespace quarn::printer {

namespace {

// The JSON reader's wording for a value that is not of the expected type.
std::string unexpected_value(const nlohmann::json& v) {
  switch (v.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean:
      return std::string("boolean `") + (v.get<bool>() ? "true" : "false") + "`";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "integer `" + v.dump() + "`";
    case nlohmann::json::value_t::number_float: return "floating point `" + v.dump() + "`";
    case nlohmann::json::value_t::string: return "string " + v.dump();
    case nlohmann::json::value_t::array: return "sequence";
    case nlohmann::json::value_t::object: return "map";
    default: return "value";
  }
}

// A null where text belongs gives "invalid type: null, expected a string". A string value appears
// quoted and escaped, as dump() writes it.
std::string invalid_type(const nlohmann::json& v, const std::string& expected) {
  return "invalid type: " + unexpected_value(v) + ", expected " + expected;
}

std::expected<std::string, std::string> read_text(const nlohmann::json& v) {
  if (!v.is_string()) return std::unexpected(invalid_type(v, "a string"));
  return v.get<std::string>();
}

std::expected<bool, std::string> read_flag(const nlohmann::json& v) {
  if (!v.is_boolean()) return std::unexpected(invalid_type(v, "a boolean"));
  return v.get<bool>();
}

}  // namespace

std::expected<Printer, std::string> read_printer(const nlohmann::json& value,
                                                 std::span<const std::string> duplicated_keys) {
  // A field's index here is both its place in the array form and the number assign switches on, so
  // a reordering must change both. It also sets the order in which object errors are reported.
  static const std::array<std::string, 4> fields = {"id", "name", "server", "network"};
  Printer printer;
  auto assign = [&](size_t field, const nlohmann::json& v) -> std::expected<void, std::string> {
    if (field == 3) {
      auto flag = read_flag(v);
      if (!flag) return std::unexpected(flag.error());
      printer.network = *flag;
      return {};
    }
    auto text = read_text(v);
    if (!text) return std::unexpected(text.error());
    (field == 0 ? printer.id : field == 1 ? printer.name : printer.server) = std::move(*text);
    return {};
  };

  if (value.is_array()) {
    // Elements are converted before the length is judged, so a wrong type wins over a wrong count:
    // [1] fails on the integer, while ["a", "b"] passes both conversions and then fails with
    // length 2. Both bounds matter, since a short array must not be indexed past its end and a
    // fifth element has no field.
    for (size_t i = 0; i < value.size() && i < fields.size(); ++i)
      if (auto r = assign(i, value[i]); !r) return std::unexpected(r.error());
    if (value.size() < fields.size())
      return std::unexpected("invalid length " + std::to_string(value.size()) +
                             ", expected struct Printer with 4 elements");
    if (value.size() > fields.size())
      return std::unexpected("invalid length " + std::to_string(value.size()) +
                             ", expected fewer elements in array");
    return printer;
  }
  if (!value.is_object()) return std::unexpected(invalid_type(value, "struct Printer"));

  // A repeated key fails before any value is looked at. Repeats of keys outside the four are
  // passed over.
  for (const auto& key : duplicated_keys)
    if (std::find(fields.begin(), fields.end(), key) != fields.end())
      return std::unexpected("duplicate field `" + key + "`");
  for (size_t i = 0; i < fields.size(); ++i) {
    auto it = value.find(fields[i]);
    // An absent key waits for the loop below, so a bad value under a present key is reported
    // first: {"network": 1} gives the type error, not the missing `id`.
    if (it == value.end()) continue;
    if (auto r = assign(i, *it); !r) return std::unexpected(r.error());
  }
  for (const auto& key : fields)
    if (!value.contains(key)) return std::unexpected("missing field `" + key + "`");
  return printer;
}

}  // namespace quarn::printer
