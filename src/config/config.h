#pragma once
// The kiosk settings file quarn/quarn.config.json under the per-user local data folder.
// It is placed there from outside and read anew at every lookup; the program never writes it.
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace quarn::config {

std::expected<std::filesystem::path, std::string> config_dir();
std::expected<nlohmann::json, std::string> load_config_file();
// Body of the command "read_quarn_config": the document unchanged.
std::expected<nlohmann::json, std::string> read_quarn_config();
// The value under a top-level key; no value when the file cannot be used or the key is absent.
std::optional<nlohmann::json> get_config_value(const std::string& key);
// True only for the JSON boolean true or the JSON text "true".
bool is_true_value(const std::optional<nlohmann::json>& value);
bool scale_debug_enabled();
bool update_enabled();
bool is_development_environment();

}  // namespace quarn::config
