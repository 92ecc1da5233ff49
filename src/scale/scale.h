#pragma once
// The weighing scale on a serial port. Every command opens and closes the port itself.
#include <expected>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace quarn::scale {

using WeightReading = float;

// Runs on a worker thread: blocks for the whole serial exchange.
std::expected<WeightReading, std::string> get_scale_weight(std::optional<bool> check_removed);
std::expected<WeightReading, std::string> tare_scale();
// One quick open-and-close of the chosen port; never fails.
bool is_scale_port_available();

// A reading as the page receives it: the shortest decimal that reads back as the same 32-bit
// value (1.7, not 1.7000000476837158); null when it is not finite.
nlohmann::json weight_json(WeightReading w);

}  // namespace quarn::scale
