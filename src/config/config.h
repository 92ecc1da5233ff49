#pragma once
// The kiosk settings file quarn/quarn.config.json under the per-user local data folder.
// It is placed there from outside and read anew by every command (at every lookup made outside
// one); the program never writes it. Only a regular file of at most 1 MiB is read.
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace quarn::config {

std::expected<std::filesystem::path, std::string> config_dir();
// Every failure is a text: "Config file not found: ", "Failed to read file: ... at <path>" or
// "Failed to parse JSON: " and the reader's message.
std::expected<nlohmann::json, std::string> load_config_file();
// Body of the command "read_quarn_config": the document unchanged.
std::expected<nlohmann::json, std::string> read_quarn_config();
// One reading of the file, made when it is created: while it lives, the lookups and
// read_quarn_config on the same thread answer from it, so a command reads the file once however
// many lookups it makes. Scopes nest; the innermost answers.
class ScopedReading {
 public:
  ScopedReading();
  ~ScopedReading();
  ScopedReading(const ScopedReading&) = delete;
  ScopedReading& operator=(const ScopedReading&) = delete;

 private:
  std::expected<nlohmann::json, std::string> reading_;
  const std::expected<nlohmann::json, std::string>* outer_;
};

// The value under a top-level key; no value when the file cannot be used or the key is absent.
std::optional<nlohmann::json> get_config_value(const std::string& key);
// True only for the JSON boolean true or the JSON text "true".
bool is_true_value(const std::optional<nlohmann::json>& value);
// The device and update switches: the JSON boolean true, or the text "true" in any ASCII letter
// case (a hand-edited "True" counts).
bool is_true_flag(const std::optional<nlohmann::json>& value);
bool scale_debug_enabled();
bool update_enabled();
bool is_development_environment();

}  // namespace quarn::config
