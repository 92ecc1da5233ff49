#pragma once
// The temperature and humidity data logger: the newest reading of the newest CSV file of its folder.
#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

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

// The logger folder's highest-numbered CSV file, its last line that holds a reading.
std::expected<ThermometerData, std::string> get_temperature(const std::string& file_path);

// One line of a logger file, its line end removed: the reading it holds, none (empty lines and
// lines without a reading), or the error that fails the whole read (not UTF-8, numbers that do
// not read as decimals). Safe to call from several threads.
std::expected<std::optional<ThermometerData>, std::string> parse_line(std::string_view line);

// The last line of the file at `path` that holds a reading, looked for from the end of the file
// in blocks of `block_size` bytes. Lines after it must still be text: one that is not UTF-8 fails
// the read, as it would reading from the start. A line longer than `longest_line` holds no
// reading and is passed over unread (a logger writes lines of some 40 bytes; a file of NUL bytes
// is one long line): the read never holds more than `longest_line` bytes of the file.
inline constexpr std::size_t read_block_size = 64 * 1024;
inline constexpr std::size_t longest_line = 64 * 1024;
std::expected<ThermometerData, std::string> last_reading(const std::string& path,
                                                         std::size_t block_size = read_block_size);

}  // namespace quarn::thermometer
