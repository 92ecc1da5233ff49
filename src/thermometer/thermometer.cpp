#include "thermometer/thermometer.h"

namespace quarn::thermometer {

std::expected<ThermometerData, std::string> get_temperature(const std::string&) {
  return std::unexpected(std::string("The thermometer is not available on this kiosk"));
}

}  // namespace quarn::thermometer
