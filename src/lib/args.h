#pragma once
// Reading one argument of a call by its key. Errors are the whole rejection text:
// "invalid args `key` for command `cmd`: " and the reason.
#include <expected>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "lib/call.h"

namespace quarn {

// How a JSON value is named in a type message: "integer `5`", "string \"x\"", "null", ...
std::string describe_json(const nlohmann::json& value);

std::string invalid_args(const std::string& key, const std::string& command, const std::string& reason);

// The raw value under `key`, inside the call's body: null when absent (or when the body is not an
// object). Fails only for a byte body.
std::expected<const nlohmann::json*, std::string> arg_value(const CommandCall& call, const std::string& key);

std::expected<std::string, std::string> read_string_arg(const CommandCall& call, const std::string& key);
// Absent or null: no value.
std::expected<std::optional<bool>, std::string> read_optional_bool_arg(const CommandCall& call,
                                                                       const std::string& key);

}  // namespace quarn
