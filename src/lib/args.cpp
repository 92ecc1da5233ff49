/*
 * Reads single arguments out of a command call and words each failure as the full rejection text.
 * The typed readers build on arg_value, which keeps three cases apart: an error for a byte body, a
 * null pointer for an absent key, and a pointer to the value. Each reader then decides whether
 * absence is acceptable and checks the type before converting.
 */
#include "lib/args.h"

namespace quarn {

std::string describe_json(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "boolean `" + value.dump() + "`";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "integer `" + value.dump() + "`";
    case nlohmann::json::value_t::number_float: return "floating point `" + value.dump() + "`";
    // dump already puts the string in quotes, so no backticks are added.
    case nlohmann::json::value_t::string: return "string " + value.dump();
    // Arrays and objects are named by kind alone, which keeps their contents out of the message.
    case nlohmann::json::value_t::array: return "sequence";
    case nlohmann::json::value_t::object: return "map";
    default: return "value";
  }
}

std::string invalid_args(const std::string& key, const std::string& command, const std::string& reason) {
  return "invalid args `" + key + "` for command `" + command + "`: " + reason;
}

// The pointer leads into the call's own body and is valid only as long as that body lives
// unchanged.
std::expected<const nlohmann::json*, std::string> arg_value(const CommandCall& call, const std::string& key) {
  const auto* json = std::get_if<nlohmann::json>(&call.body());
  if (json == nullptr)
    return std::unexpected(invalid_args(key, call.command(),
                                        "command " + call.command() + " expected a value for key " + key +
                                            " but the IPC call used a bytes payload"));
  if (!json->is_object()) return nullptr;
  auto it = json->find(key);
  if (it == json->end()) return nullptr;
  return &*it;
}

std::expected<std::string, std::string> read_string_arg(const CommandCall& call, const std::string& key) {
  auto value = arg_value(call, key);
  if (!value) return std::unexpected(value.error());
  // Only an absent key counts as missing. A JSON null goes on to the type test and is refused with
  // "invalid type: null, expected a string".
  if (!*value)
    return std::unexpected(
        invalid_args(key, call.command(), "command " + call.command() + " missing required key " + key));
  if (!(*value)->is_string())
    return std::unexpected(
        invalid_args(key, call.command(), "invalid type: " + describe_json(**value) + ", expected a string"));
  return (*value)->get<std::string>();
}

std::expected<std::optional<bool>, std::string> read_optional_bool_arg(const CommandCall& call,
                                                                       const std::string& key) {
  auto value = arg_value(call, key);
  if (!value) return std::unexpected(value.error());
  if (!*value || (*value)->is_null()) return std::optional<bool>{};
  // Nothing is converted: 1 is refused with "invalid type: integer `1`, expected a boolean".
  if (!(*value)->is_boolean())
    return std::unexpected(invalid_args(key, call.command(),
                                        "invalid type: " + describe_json(**value) + ", expected a boolean"));
  return std::optional<bool>{(*value)->get<bool>()};
}

}  // namespace quarn
