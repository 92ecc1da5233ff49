#pragma once
// The weighing scale on a serial port. Every command opens and closes the port itself.
#include <expected>
#include <optional>
#include <string>

namespace quarn::scale {

using WeightReading = float;

// Runs on a worker thread: blocks for the whole serial exchange.
std::expected<WeightReading, std::string> get_scale_weight(std::optional<bool> check_removed);
std::expected<WeightReading, std::string> tare_scale();
// One quick open-and-close of the chosen port; never fails.
bool is_scale_port_available();

}  // namespace quarn::scale
