#include "thermometer/thermometer.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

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

// The data line's expression, compiled once for the process: matching only reads it.
struct Pattern {
  pcre2_code* code = nullptr;
  std::string error;  // why it did not compile
  int groups[5] = {};

  Pattern() {
    int error_code = 0;
    PCRE2_SIZE error_offset = 0;
    code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(data_line_pattern), PCRE2_ZERO_TERMINATED,
                         PCRE2_UTF | PCRE2_UCP, &error_code, &error_offset, nullptr);
    if (!code) {
      error = "Failed to compile regex: " + pcre2_message(error_code);
      return;
    }
    pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);  // only speed: without JIT it still matches
    const char* names[5] = {"datetime", "temp_int", "temp_dec", "hum_int", "hum_dec"};
    for (int i = 0; i < 5; ++i)
      groups[i] = pcre2_substring_number_from_name(code, reinterpret_cast<PCRE2_SPTR>(names[i]));
  }
  ~Pattern() {
    if (code) pcre2_code_free(code);
  }
};

const Pattern& pattern() {
  static const Pattern p;
  return p;
}

// Match data of one read, reused from line to line.
class LineReader {
 public:
  LineReader() {
    if (pattern().code) match_ = pcre2_match_data_create_from_pattern(pattern().code, nullptr);
  }
  ~LineReader() {
    if (match_) pcre2_match_data_free(match_);
  }
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  std::expected<std::optional<ThermometerData>, std::string> parse(std::string_view line) {
    const Pattern& p = pattern();
    if (!p.code) return std::unexpected(p.error);
    if (!match_) return std::unexpected(std::string("Failed to compile regex: out of memory"));
    if (line.empty()) return std::nullopt;
    // Most lines read from the end hold no reading: plain ASCII without the humidity unit can
    // neither match nor be invalid UTF-8, so it needs no match.
    if (line.find("%RH") == std::string_view::npos &&
        std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
      return std::nullopt;
    // The match checks the whole line's UTF-8 before searching it.
    int rc =
        pcre2_match(p.code, reinterpret_cast<PCRE2_SPTR>(line.data()), line.size(), 0, 0, match_, nullptr);
    if (rc == PCRE2_ERROR_NOMATCH) return std::nullopt;
    if (rc <= PCRE2_ERROR_UTF8_ERR1 && rc >= PCRE2_ERROR_UTF8_ERR21)
      return std::unexpected(std::string("Failed to read line: stream did not contain valid UTF-8"));
    if (rc < 0) return std::unexpected("Failed to read line: " + pcre2_message(rc));

    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(match_);
    auto group = [&](int which) {
      const int n = p.groups[which];
      return line.substr(ovector[2 * n], ovector[2 * n + 1] - ovector[2 * n]);
    };
    auto joined = [](std::string_view a, std::string_view b) {
      std::string text;
      text.reserve(a.size() + b.size() + 1);
      text.append(a).append(".").append(b);
      return text;
    };
    auto temperature = read_decimal(joined(group(1), group(2)));
    if (!temperature) return std::unexpected("Failed to parse temperature: " + temperature.error());
    auto humidity = read_decimal(joined(group(3), group(4)));
    if (!humidity) return std::unexpected("Failed to parse humidity: " + humidity.error());
    return ThermometerData{std::string(group(0)), *temperature, *humidity};
  }

 private:
  pcre2_match_data* match_ = nullptr;
};

struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

std::string system_message(int code) { return std::system_category().message(code); }

// Fills `out` with the `n` bytes at `offset`; the file may not have become shorter meanwhile.
std::expected<void, std::string> read_at(int fd, char* out, std::size_t n, off_t offset) {
  while (n > 0) {
    ssize_t got = ::pread(fd, out, n, offset);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::unexpected("Failed to read line: " + system_message(errno));
    }
    if (got == 0)
      return std::unexpected(std::string("Failed to read line: the file became shorter while it was read"));
    out += got;
    n -= static_cast<std::size_t>(got);
    offset += got;
  }
  return {};
}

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
  return last_reading(file_path + "/" + chosen_name);
}

std::expected<std::optional<ThermometerData>, std::string> parse_line(std::string_view line) {
  LineReader reader;
  return reader.parse(line);
}

std::expected<ThermometerData, std::string> last_reading(const std::string& path, std::size_t block_size) {
  Descriptor file;
  file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file.fd < 0) return std::unexpected("Failed to open file: " + system_message(errno));
  struct stat status {};
  if (::fstat(file.fd, &status) != 0) return std::unexpected("Failed to read line: " + system_message(errno));
  LineReader reader;
  if (auto ready = reader.parse({}); !ready) return std::unexpected(ready.error());

  // buffer[low, high) holds the file's bytes from `start` on that are not yet looked at; the last
  // of their lines ends at `high`, followed by a line feed unless it ends the file. The buffer
  // never grows past the longest line a reading may have.
  block_size = std::clamp<std::size_t>(block_size, 1, longest_line);
  std::vector<char> buffer(static_cast<std::size_t>(std::min<off_t>(status.st_size, longest_line)));
  std::size_t low = buffer.size(), high = buffer.size();
  off_t start = status.st_size;
  bool line_feed_follows = false;
  // Moves the held bytes to the buffer's end, so that the block before them fits in front.
  auto make_room = [&] {
    if (high == buffer.size()) return;
    std::memmove(buffer.data() + buffer.size() - (high - low), buffer.data() + low, high - low);
    low = buffer.size() - (high - low);
    high = buffer.size();
  };
  for (;;) {
    const char* feed =
        high > low ? static_cast<const char*>(::memrchr(buffer.data() + low, '\n', high - low)) : nullptr;
    if (!feed && start > 0 && high - low < longest_line) {
      // The line begins in an earlier block: put that block in front.
      if (low == 0) make_room();
      const std::size_t n =
          static_cast<std::size_t>(std::min<off_t>(start, static_cast<off_t>(std::min(block_size, low))));
      low -= n;
      start -= static_cast<off_t>(n);
      if (auto read = read_at(file.fd, buffer.data() + low, n, start); !read)
        return std::unexpected(read.error());
      continue;
    }
    if (!feed && start > 0) {
      // A whole buffer without a line feed: unless a feed comes right before it, the line is
      // longer than a reading can be, and is passed over up to its beginning unread.
      char before = 0;
      if (auto read = read_at(file.fd, &before, 1, start - 1); !read) return std::unexpected(read.error());
      if (before != '\n') {
        const char* found = nullptr;
        std::size_t n = 0;
        while (!found && start > 0) {
          n = static_cast<std::size_t>(std::min<off_t>(start, static_cast<off_t>(buffer.size())));
          start -= static_cast<off_t>(n);
          if (auto read = read_at(file.fd, buffer.data(), n, start); !read)
            return std::unexpected(read.error());
          found = static_cast<const char*>(::memrchr(buffer.data(), '\n', n));
        }
        if (!found) break;  // the long line was the file's first
        low = 0;
        high = static_cast<std::size_t>(found - buffer.data());
        line_feed_follows = true;
        continue;
      }
    }
    const std::size_t begin = feed ? static_cast<std::size_t>(feed - buffer.data()) + 1 : low;
    std::string_view line(buffer.data() + begin, high - begin);
    if (line_feed_follows && line.ends_with('\r')) line.remove_suffix(1);
    auto reading = reader.parse(line);
    if (!reading) return std::unexpected(reading.error());
    if (*reading) return std::move(**reading);
    if (feed) {
      high = begin - 1;
    } else if (start > 0) {
      // The line filled the buffer and the byte before it is its line feed.
      start -= 1;
      low = high = buffer.size();
    } else {
      break;  // that was the file's first line
    }
    line_feed_follows = true;
  }
  return std::unexpected(std::string("No valid data found in the CSV file"));
}

}  // namespace quarn::thermometer
