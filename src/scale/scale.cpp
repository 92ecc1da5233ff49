/*
 * Carries out weighing and taring over a serial port, from choosing the port to turning the reply
 * into a number. A command takes one reading of the settings and answers with fixed values in a
 * development environment. Otherwise it picks a port, opens it with retries, sends a request,
 * pauses, and reads and parses the reply. Taring ends in an ordinary weight read on the same open
 * port. The first step that fails ends the command with its error text, and the port is released
 * when the owning pointer goes out of scope.
 */
#include "scale/scale.h"

#include <glib.h>
#include <locale.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "config/config.h"
#include "scale/scale_link.h"

namespace quarn::scale {

namespace {

// The requests are kept as hexadecimal text and decoded before each sending.
constexpr const char* kWeightRequestHex = "43430000";
constexpr const char* kTareRequestHex = "45420000";

std::vector<std::byte> decode_hex(std::string_view hex) {
  std::vector<std::byte> out;
  // Two digits make one byte, so eight digits give four bytes; an odd last digit is dropped. The
  // value restarts at zero for each pair because from_chars leaves it untouched when nothing
  // parses.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    unsigned value = 0;
    std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
    out.push_back(static_cast<std::byte>(value));
  }
  return out;
}

std::expected<void, std::string> send_request(platform::SerialPort& port, const char* hex) {
  const auto bytes = decode_hex(hex);
  if (auto r = port.write_all(bytes); !r)
    return std::unexpected("Failed to write command bytes to serial port: " + r.error().description);
  return {};
}

// One zero-filled read of the whole reply buffer, decoded as text.
std::expected<std::string, std::string> read_reply(platform::SerialPort& port, bool log_failure) {
  // The byte count of the read is not used: the whole buffer is decoded, so a short reply comes
  // back as 100 bytes with NULs at its end. Callers must allow for that tail. A multi-byte
  // character cut off by the read is followed by a NUL and fails the decoding.
  std::array<std::byte, kReplyBufferSize> buffer{};
  if (auto n = port.read_some(buffer); !n) {
    std::string text = "Failed to read from serial port: " + n.error().description;
    if (log_failure) diagnostic(text);
    return std::unexpected(std::move(text));
  }
  auto text = decode_utf8(buffer);
  if (!text) return std::unexpected("Failed to convert serial data to string: " + text.error());
  return text;
}

// Unicode numeric characters: decimal digits of every script, letter numbers, other numbers.
bool is_numeric(char32_t c) {
  switch (g_unichar_type(static_cast<gunichar>(c))) {
    case G_UNICODE_DECIMAL_NUMBER:
    case G_UNICODE_LETTER_NUMBER:
    case G_UNICODE_OTHER_NUMBER: return true;
    default: return false;
  }
}

// Decodes the code point at s[i] of valid UTF-8 and returns its length.
std::size_t next_code_point(std::string_view s, std::size_t i, char32_t& c) {
  // The lead byte gives the length and the top bits, and each continuation byte adds six: C2 BD
  // starts as 2 and becomes (2 << 6) | 0x3D = 0xBD. Continuation bytes are read without a bounds
  // check, hence the need for valid UTF-8.
  const auto b = static_cast<unsigned char>(s[i]);
  std::size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
  for (std::size_t k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return len;
}

// Decimal number: optional "-", digits with an optional "." and fraction (not both parts empty),
// optional exponent. ASCII digits only.
bool is_decimal_number(std::string_view s) {
  // "-.5", "5." and "1e3" pass; "-", ".", "1e" and "+5" do not. The final test for the end of the
  // text rejects anything left over.
  std::size_t i = 0;
  auto digits = [&] {
    const auto start = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i - start;
  };
  if (i < s.size() && s[i] == '-') ++i;
  auto whole = digits();
  std::size_t fraction = 0;
  if (i < s.size() && s[i] == '.') {
    ++i;
    fraction = digits();
  }
  if (whole + fraction == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == s.size();
}

locale_t c_locale() {
  // Made once and kept for the life of the process. It fixes "." as the decimal point whatever
  // locale the process runs in.
  static const locale_t loc = newlocale(LC_ALL_MASK, "C", nullptr);
  return loc;
}

}  // namespace

void write_console_line(const std::string& line) {
  static std::mutex mutex;
  // The lock covers text, line feed and flush together, so lines from different threads cannot
  // mix.
  std::lock_guard lock(mutex);
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void diagnostic(const std::string& line) {
  if (config::scale_debug_enabled()) write_console_line(line);
}

// ---- Port choice ----

bool is_scale_manufacturer(std::string_view manufacturer) {
  // WCH chips report their maker as the company's domain name.
  if (manufacturer.find("wch.cn") != std::string_view::npos) return true;
  const std::string text(manufacturer);
  // g_utf8_strdown needs valid UTF-8, so bad bytes are replaced first. Both calls return new
  // strings to be released with g_free, and the search must finish before that because its view
  // points into `lower`.
  gchar* valid = g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size()));
  gchar* lower = g_utf8_strdown(valid, -1);
  const bool prolific = std::string_view(lower).find("prolific") != std::string_view::npos;
  g_free(lower);
  g_free(valid);
  return prolific;
}

bool is_scale_vendor(std::uint16_t usb_vendor_id) {
  // WCH (CH340 family) and Prolific (PL2303 family).
  return usb_vendor_id == 0x1A86 || usb_vendor_id == 0x067B;
}

std::optional<std::string> find_known_adapter(const std::vector<platform::SerialPortInfo>& ports) {
  for (const auto& port : ports) {
    if (port.type != platform::SerialPortType::Usb) continue;
    // A maker text, when present, decides alone: a port with a known vendor id but an unknown
    // maker text is passed over.
    const bool known = port.manufacturer ? is_scale_manufacturer(*port.manufacturer)
                                         : port.usb_vendor_id && is_scale_vendor(*port.usb_vendor_id);
    if (known) return port.name;
  }
  return std::nullopt;
}

std::string configured_scale_port() {
  const auto value = config::get_config_value("scalePort");
  if (value && value->is_string() && !value->get_ref<const std::string&>().empty()) {
    const auto name = value->get<std::string>();
    diagnostic("Using port specified in config: " + name);
    return name;
  }
  diagnostic(std::string("No port specified in config, using default port: ") + kDefaultPort);
  return kDefaultPort;
}

std::string find_scale_port(const PortListing& listing) {
  if (!listing) {
    diagnostic("Error finding ports: " + listing.error().render());
    return configured_scale_port();
  }
  // A known adapter wins over the configured port, which counts only when none is found or the
  // listing fails.
  if (auto adapter = find_known_adapter(*listing)) return *adapter;
  return configured_scale_port();
}

std::string find_scale_port() { return find_scale_port(platform::list_serial_ports()); }

// ---- Opening ----

std::expected<OpenPort, std::string> open_port_with_retries(const std::string& port, int attempts) {
  // The pause follows each failed attempt, the last included, so three failures at 200 ms add 600
  // ms. With zero attempts the port is not tried and the error is returned at once.
  for (int n = 1; n <= attempts; ++n) {
    auto opened = platform::open_serial_port(port, {9600, kExchangeTimeout});
    if (opened) return std::move(*opened);
    diagnostic("Attempt " + std::to_string(n) + ": Failed to open port " + port + ": " +
               opened.error().render());
    std::this_thread::sleep_for(kOpenRetryPause);
  }
  return std::unexpected("Failed to open port " + port + " after " + std::to_string(attempts) + " attempts");
}

std::expected<OpenPort, std::string> open_scale_communication() {
  diagnostic("Opening scale communication...");
  const auto port = find_scale_port();
  auto opened = open_port_with_retries(port, kExchangeOpenAttempts);
  if (opened)
    diagnostic("Successfully opened port: " + port);
  else
    diagnostic("Failed to open port " + port + ": " + quote_text(opened.error()));
  diagnostic("Finished open_scale_communication.");
  // The detailed reason goes only to the diagnostic line above; the caller gets this short text.
  if (!opened) return std::unexpected(std::string("Failed to open port."));
  return opened;
}

// ---- Exchange ----

std::expected<WeightReading, std::string> read_weight(platform::SerialPort& port, int max_rounds) {
  // Only a reply without a weight leads to another round, and the request is sent afresh each
  // time. A failed write or read ends the loop at once. Thirty rounds spend 30 x 100 ms = 3 s in
  // the pauses alone, besides the time the reads take.
  for (int round = 0; round < max_rounds; ++round) {
    if (auto sent = send_request(port, kWeightRequestHex); !sent) return std::unexpected(sent.error());
    std::this_thread::sleep_for(kReplyWait);
    auto reply = read_reply(port, /*log_failure=*/true);
    if (!reply) return std::unexpected(reply.error());
    if (auto w = parse_weight_line(*reply)) {
      write_console_line("Weight: " + format_weight(*w));
      return *w;
    }
  }
  return std::unexpected("Failed to read weight: no weight in " + std::to_string(max_rounds) +
                         " scale replies");
}

std::expected<WeightReading, std::string> get_scale_weight(std::optional<bool> check_removed) {
  const config::ScopedReading settings;  // one reading for the port, the gate and every line
  if (config::is_development_environment()) {
    std::this_thread::sleep_for(kDevelopmentWait);
    // The flag matters only here: true gives an empty scale, false or absent gives 300.
    return check_removed.value_or(false) ? 0.0f : 300.0f;
  }
  auto port = open_scale_communication();
  if (!port) return std::unexpected(port.error());
  return read_weight(**port);
}

std::expected<WeightReading, std::string> tare_scale() {
  const config::ScopedReading settings;
  if (config::is_development_environment()) {
    std::this_thread::sleep_for(kDevelopmentWait);
    return 0.0f;
  }
  auto port = open_scale_communication();
  if (!port) return std::unexpected(port.error());
  if (auto sent = send_request(**port, kTareRequestHex); !sent) return std::unexpected(sent.error());
  std::this_thread::sleep_for(kReplyWait);
  auto reply = read_reply(**port, /*log_failure=*/false);
  if (!reply) return std::unexpected(reply.error());
  // The NUL tail of the reply buffer must go before the exact comparison, or "OK" would arrive as
  // "OK" plus 98 NULs and never match.
  std::string text = std::move(*reply);
  while (!text.empty() && text.back() == '\0') text.pop_back();
  if (text != "OK") return std::unexpected("Failed to tare scale, response: " + text);
  std::this_thread::sleep_for(kReplyWait);
  return read_weight(**port);
}

bool is_scale_port_available() {
  const config::ScopedReading settings;
  const auto port = find_scale_port();
  // A single attempt without retries. The opened port is a temporary, so it is released at the end
  // of this statement.
  return platform::open_serial_port(port, {9600, kProbeTimeout}).has_value();
}

// ---- Reply text ----

std::expected<std::string, std::string> decode_utf8(std::span<const std::byte> bytes) {
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char b = s[i];
    if (b < 0x80) {
      ++i;
      continue;
    }
    std::size_t len = 0;
    // These bounds apply to the second byte only. Raising `lo` after E0 or F0 shuts out overlong
    // forms, lowering `hi` after ED shuts out surrogates, and after F4 it stops at U+10FFFF. A
    // lead byte in none of the ranges, such as C0 or FF, leaves `len` at zero.
    unsigned char lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF)
      len = 2;
    else if (b >= 0xE0 && b <= 0xEF) {
      len = 3;
      if (b == 0xE0) lo = 0xA0;
      if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      len = 4;
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;
    }
    const auto invalid = [&](std::size_t count) {
      return std::unexpected("invalid utf-8 sequence of " + std::to_string(count) + " bytes from index " +
                             std::to_string(i));
    };
    if (len == 0) return invalid(1);
    for (std::size_t k = 1; k < len; ++k) {
      if (i + k >= n)
        return std::unexpected("incomplete utf-8 byte sequence from index " + std::to_string(i));
      const unsigned char c = s[i + k];
      const unsigned char min = k == 1 ? lo : 0x80, max = k == 1 ? hi : 0xBF;
      // The count is the number of bytes that were acceptable before the bad one: E2 82 41 fails
      // at k = 2 and reports 2 bytes.
      if (c < min || c > max) return invalid(k);
    }
    i += len;
  }
  return std::string(reinterpret_cast<const char*>(s), n);
}

bool is_weight_noise_char(char32_t c) { return !(c == '.' || c == '-' || is_numeric(c)); }

std::string trim_weight_text(std::string_view text) {
  // Only the ends are trimmed: "  1.25 kg" gives "1.25", but "1 2" keeps its blank and is later
  // refused as a number. `last_end` lies past the whole last kept character, so a multi-byte one
  // is not split.
  std::size_t first = std::string_view::npos, last_end = 0;
  for (std::size_t i = 0; i < text.size();) {
    char32_t c;
    const auto len = next_code_point(text, i, c);
    if (!is_weight_noise_char(c)) {
      if (first == std::string_view::npos) first = i;
      last_end = i + len;
    }
    i += len;
  }
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, last_end - first));
}

std::optional<WeightReading> parse_weight_line(std::string_view text) {
  if (text.empty() || text.front() != 'S') return std::nullopt;
  const auto number = trim_weight_text(text.substr(1));
  if (!is_decimal_number(number)) return std::nullopt;
  // strtof_l gives the nearest value and infinity past the range; the grammar above has already
  // ruled out its other forms (hex, inf, nan, blanks).
  const float value = strtof_l(number.c_str(), nullptr, c_locale());
  // A number beyond the 32-bit range is no reading a scale can give.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::string format_weight(WeightReading w) {
  if (std::isnan(w)) return "NaN";
  if (std::isinf(w)) return w < 0 ? "-inf" : "inf";
  // Fixed notation of a 32-bit float takes about fifty characters at most, so to_chars cannot run
  // out of room.
  std::array<char, 64> buf{};
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), w, std::chars_format::fixed);
  return std::string(buf.data(), r.ptr);
}

std::string quote_text(std::string_view text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char esc[12];
          std::snprintf(esc, sizeof esc, "\\u{%x}", c);
          out += esc;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

nlohmann::json weight_json(WeightReading w) {
  if (!std::isfinite(w)) return nullptr;
  // Widening the float directly would expose its binary error: 0.1f becomes 0.10000000149011612.
  // Going through the shortest text "0.1" yields the double nearest to 0.1, which JSON writes as
  // 0.1.
  std::array<char, 64> buf{};
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), w);
  double shortest = 0;
  std::from_chars(buf.data(), r.ptr, shortest);
  return shortest;
}

}  // namespace quarn::scale
