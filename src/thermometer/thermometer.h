#pragma once
// The temperature and humidity data logger: reads the newest CSV file of its folder.
#include <expected>
#include <string>

#include <nlohmann/json.hpp>

namespace quarn::thermometer {

struct ThermometerData {
  std::string datetime;
  double temperature = 0;
  double humidity = 0;
};

inline void to_json(nlohmann::json& j, const ThermometerData& d) {
  j = nlohmann::json{{"datetime", d.datetime}, {"temperature", d.temperature}, {"humidity", d.humidity}};
}

std::expected<ThermometerData, std::string> get_temperature(const std::string& file_path);

}  // namespace quarn::thermometer
