// The kiosk settings file: the whole document as read_quarn_config answers it (and as the bridge
// then writes it out), and the lookups, alone and within one reading. Whatever the file holds,
// each is an answer or a refusal, never an end of the program.
#include <cstdint>
#include <cstdlib>

#include "config/config.h"
#include "fuzz_support.h"

namespace {
std::filesystem::path file;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  file = quarn::fuzz::settings_home("{}");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quarn::fuzz::write(file, std::string_view(reinterpret_cast<const char*>(data), size));
  namespace config = quarn::config;
  const auto document = config::read_quarn_config();
  if (document) {
    (void)document->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  } else if (!document.error().starts_with("Failed to parse JSON: ") &&
             !document.error().starts_with("Failed to read file: ")) {
    std::abort();
  }
  const bool update = config::update_enabled();
  {
    const config::ScopedReading reading;
    (void)config::get_config_value("scalePort");
    (void)config::get_config_value("name");
    (void)config::scale_debug_enabled();
    (void)config::is_development_environment();
    if (config::update_enabled() != update) std::abort();  // the same file, read once more
  }
  return 0;
}
