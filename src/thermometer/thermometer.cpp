#include "thermometer/thermometer.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

namespace quarn::thermometer {

namespace {

const char* const data_line_pattern =
    "(?P<datetime>\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}),(?P<temp_int>\\d+),(?P<temp_dec>\\d+)\u2103,"
    "(?P<hum_int>\\d+),(?P<hum_dec>\\d+)%RH";

// A logger file's stem: an unsigned 32-bit decimal, one optional "+", leading zeros allowed.
std::optional<uint32_t> logger_number(std::string_view stem) {
  if (!stem.empty() && stem.front() == '+') stem.remove_prefix(1);
  if (stem.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : stem) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
    if (value > UINT32_MAX) return std::nullopt;
  }
  return static_cast<uint32_t>(value);
}

std::string pcre2_message(int code) {
  PCRE2_UCHAR buffer[256];
  if (pcre2_get_error_message(code, buffer, sizeof buffer) < 0) return "error " + std::to_string(code);
  return reinterpret_cast<const char*>(buffer);
}

std::expected<double, std::string> read_decimal(const std::string& text) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (ec == std::errc::result_out_of_range) return std::unexpected(std::string("number too large"));
  if (ec != std::errc() || end != text.data() + text.size())
    return std::unexpected(std::string("invalid float literal"));
  return value;
}

struct Code {
  pcre2_code* code = nullptr;
  pcre2_match_data* match = nullptr;
  ~Code() {
    if (match) pcre2_match_data_free(match);
    if (code) pcre2_code_free(code);
  }
};

struct File {
  FILE* f = nullptr;
  char* line = nullptr;
  ~File() {
    free(line);
    if (f) fclose(f);
  }
};

}  // namespace

std::expected<ThermometerData, std::string> get_temperature(const std::string& file_path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::directory_iterator it(fs::path(file_path), ec);
  if (ec) return std::unexpected("Failed to read directory: " + ec.message());

  std::optional<uint32_t> highest;
  std::string chosen_name;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return std::unexpected("Failed to read entry: " + ec.message());
    const std::string name = it->path().filename().string();
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0 || name.compare(dot + 1, std::string::npos, "csv") != 0)
      continue;
    auto number = logger_number(std::string_view(name).substr(0, dot));
    if (!number) continue;
    std::error_code status_ec;
    if (!it->is_regular_file(status_ec) || status_ec) continue;
    // One number may be written several ways (7, 007, +7): its plain spelling wins, else the first seen.
    const std::string plain = std::to_string(*number) + ".csv";
    if (!highest || *number > *highest || (*number == *highest && name == plain)) {
      highest = number;
      chosen_name = name;
    }
  }
  if (ec) return std::unexpected("Failed to read entry: " + ec.message());
  if (!highest) return std::unexpected(std::string("No CSV files found in the directory"));

  // The entry that was chosen is the one opened, so a zero-padded name reads its own file.
  const std::string path = file_path + "/" + chosen_name;
  File file;
  file.f = std::fopen(path.c_str(), "rbe");
  if (!file.f) return std::unexpected("Failed to open file: " + std::system_category().message(errno));

  Code re;
  int error_code = 0;
  PCRE2_SIZE error_offset = 0;
  re.code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(data_line_pattern), PCRE2_ZERO_TERMINATED,
                          PCRE2_UTF | PCRE2_UCP, &error_code, &error_offset, nullptr);
  if (!re.code) return std::unexpected("Failed to compile regex: " + pcre2_message(error_code));
  pcre2_jit_compile(re.code, PCRE2_JIT_COMPLETE);  // only speed: without JIT it still matches
  re.match = pcre2_match_data_create_from_pattern(re.code, nullptr);
  if (!re.match) return std::unexpected(std::string("Failed to compile regex: out of memory"));

  int groups[5];
  const char* names[5] = {"datetime", "temp_int", "temp_dec", "hum_int", "hum_dec"};
  for (int i = 0; i < 5; ++i)
    groups[i] = pcre2_substring_number_from_name(re.code, reinterpret_cast<PCRE2_SPTR>(names[i]));
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(re.match);
  auto group = [&](int which) {
    const int n = groups[which];
    return std::string_view(file.line + ovector[2 * n], ovector[2 * n + 1] - ovector[2 * n]);
  };
  auto joined = [](std::string_view a, std::string_view b) {
    std::string text;
    text.reserve(a.size() + b.size() + 1);
    text.append(a).append(".").append(b);
    return text;
  };

  std::optional<ThermometerData> latest;
  size_t capacity = 0;
  for (;;) {
    errno = 0;
    ssize_t got = ::getline(&file.line, &capacity, file.f);
    if (got < 0) {
      if (std::ferror(file.f))
        return std::unexpected("Failed to read line: " + std::system_category().message(errno));
      break;
    }
    size_t length = static_cast<size_t>(got);
    if (length > 0 && file.line[length - 1] == '\n') {
      --length;
      if (length > 0 && file.line[length - 1] == '\r') --length;
    }
    if (length == 0) continue;
    // The match checks the whole line's UTF-8 before searching it.
    int rc = pcre2_match(re.code, reinterpret_cast<PCRE2_SPTR>(file.line), length, 0, 0, re.match, nullptr);
    if (rc == PCRE2_ERROR_NOMATCH) continue;
    if (rc <= PCRE2_ERROR_UTF8_ERR1 && rc >= PCRE2_ERROR_UTF8_ERR21)
      return std::unexpected(std::string("Failed to read line: stream did not contain valid UTF-8"));
    if (rc < 0) return std::unexpected("Failed to read line: " + pcre2_message(rc));

    auto temperature = read_decimal(joined(group(1), group(2)));
    if (!temperature) return std::unexpected("Failed to parse temperature: " + temperature.error());
    auto humidity = read_decimal(joined(group(3), group(4)));
    if (!humidity) return std::unexpected("Failed to parse humidity: " + humidity.error());
    latest = ThermometerData{std::string(group(0)), *temperature, *humidity};
  }
  if (!latest) return std::unexpected(std::string("No valid data found in the CSV file"));
  return *latest;
}

}  // namespace quarn::thermometer
