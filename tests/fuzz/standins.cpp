// The device bodies behind the command table, replaced for the bridge's fuzz target: they answer
// at once and touch no device, process or printer. What the bridge hands them is checked here.
#include <cstdlib>

#include "context/context.h"
#include "lib/context.h"
#include "platform/launcher.h"
#include "printer/printer.h"
#include "printer/zpl.h"
#include "scale/scale.h"
#include "thermometer/thermometer.h"

namespace quarn {

// The released program's answer: the fuzzed bridge shows no test page.
bool shows_test_page() { return false; }

namespace scale {
std::expected<WeightReading, std::string> get_scale_weight(std::optional<bool> check_removed) {
  return check_removed.value_or(false) ? 0.0f : 300.0f;
}
std::expected<WeightReading, std::string> tare_scale() { return 0.0f; }
bool is_scale_port_available() { return false; }
}  // namespace scale

namespace thermometer {
std::expected<ThermometerData, std::string> get_temperature(const std::string& file_path) {
  if (file_path.empty()) return std::unexpected(std::string("Failed to read directory: no path"));
  return ThermometerData{"2024-05-01 10:00:00", 23.5, 61.2};
}
}  // namespace thermometer

namespace printer {
std::expected<nlohmann::json, std::string> list_printers() {
  return nlohmann::json::array({{{"id", "ZDesigner"},
                                 {"shareName", nullptr},
                                 {"shared", false},
                                 {"network", false},
                                 {"server", "K"},
                                 {"name", "Z"}}});
}
// The picture is still decoded: only the printer is missing.
std::expected<void, std::string> print_zpl(const Printer&, const std::string& base64_image) {
  auto bytes = decode_base64(base64_image);
  if (!bytes) return std::unexpected("Base64 decode error: " + bytes.error());
  auto zpl = zpl_from_picture(*bytes);
  if (!zpl) return std::unexpected("Image decode error: " + zpl.error());
  return {};
}
}  // namespace printer

namespace platform {
// Reached only through the shell's gate: an address that gets here with a control character, or
// one the gate refuses, is a way around it.
std::expected<void, std::string> open_with_system(const std::string& address) {
  for (unsigned char c : address)
    if (c < 0x20 || c == 0x7F) std::abort();
  if (!context::shell_open_allowed(address)) std::abort();
  return {};
}
}  // namespace platform

}  // namespace quarn
