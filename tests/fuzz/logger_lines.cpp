// The data logger's newest CSV file, read line by line through get_temperature: whatever the
// file holds, the answer is the last reading or a refusal.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "thermometer/thermometer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto folder = quarn::fuzz::scratch() / "logger";
  quarn::fuzz::write(folder / "7.csv", std::string_view(reinterpret_cast<const char*>(data), size));
  auto reading = quarn::thermometer::get_temperature(folder.string());
  if (reading) {
    if (!std::isfinite(reading->temperature) || !std::isfinite(reading->humidity)) std::abort();
    (void)nlohmann::json(*reading).dump();
  } else if (reading.error().empty()) {
    std::abort();
  }
  return 0;
}
