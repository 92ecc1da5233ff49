#include "scale/scale.h"

namespace quarn::scale {

std::expected<WeightReading, std::string> get_scale_weight(std::optional<bool>) {
  return std::unexpected(std::string("The scale is not available on this kiosk"));
}
std::expected<WeightReading, std::string> tare_scale() {
  return std::unexpected(std::string("The scale is not available on this kiosk"));
}
bool is_scale_port_available() { return false; }

}  // namespace quarn::scale
