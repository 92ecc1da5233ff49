#include "config/config.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/folders.h"

namespace quarn::config {

namespace {

bool valid_utf8(const std::string& s) {
  size_t i = 0;
  const auto n = s.size();
  while (i < n) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t len;
    uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    }
    if ((c >> 5) == 0x6) {
      len = 2;
      cp = c & 0x1F;
    } else if ((c >> 4) == 0xE) {
      len = 3;
      cp = c & 0x0F;
    } else if ((c >> 3) == 0x1E) {
      len = 4;
      cp = c & 0x07;
    } else
      return false;
    if (i + len > n) return false;
    for (size_t k = 1; k < len; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 0x2) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
        (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
      return false;
    i += len;
  }
  return true;
}

}  // namespace

std::expected<std::filesystem::path, std::string> config_dir() {
  auto base = platform::local_data_dir();
  if (!base) return std::unexpected(std::string("Failed to get %AppData%\\Local directory"));
  return *base / "quarn";
}

std::expected<nlohmann::json, std::string> load_config_file() {
  auto dir = config_dir();
  if (!dir) return std::unexpected(dir.error());
  const auto path = *dir / "quarn.config.json";
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return std::unexpected("Config file not found: " + path.string());

  auto read_failure = [&](const std::string& cause) {
    return std::unexpected("Failed to read file: " + cause + " at " + path.string());
  };
  if (std::filesystem::is_directory(path, ec)) return read_failure("Is a directory (os error 21)");
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    const int err = errno;
    return read_failure(std::string(std::strerror(err)) + " (os error " + std::to_string(err) + ")");
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return read_failure("read error");
  const std::string text = buffer.str();
  if (!valid_utf8(text)) return read_failure("stream did not contain valid UTF-8");

  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    return std::unexpected(std::string("Failed to parse JSON: ") + e.what());
  }
}

std::expected<nlohmann::json, std::string> read_quarn_config() { return load_config_file(); }

std::optional<nlohmann::json> get_config_value(const std::string& key) {
  auto doc = load_config_file();
  if (!doc || !doc->is_object()) return std::nullopt;
  auto it = doc->find(key);
  if (it == doc->end()) return std::nullopt;
  return *it;
}

bool is_true_value(const std::optional<nlohmann::json>& value) {
  if (!value) return false;
  if (value->is_boolean()) return value->get<bool>();
  return value->is_string() && value->get_ref<const std::string&>() == "true";
}

bool scale_debug_enabled() { return is_true_value(get_config_value("scaleDebug")); }
bool update_enabled() { return is_true_value(get_config_value("tauriEnableUpdate")); }
bool is_development_environment() {
  auto v = get_config_value("scaleEnvironment");
  return v && v->is_string() && v->get_ref<const std::string&>() == "development";
}

}  // namespace quarn::config
