#pragma once
// The steps of the scale link behind scale.h: port choice, opening, the serial exchange and the
// reply parsing. Kept apart so each can be exercised on its own.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serial_port.h"
#include "scale/scale.h"

namespace quarn::scale {

using PortListing = std::expected<std::vector<platform::SerialPortInfo>, platform::SerialError>;
using OpenPort = std::unique_ptr<platform::SerialPort>;

inline constexpr int kExchangeOpenAttempts = 3;
inline constexpr std::chrono::milliseconds kOpenRetryPause{200};
inline constexpr std::chrono::milliseconds kExchangeTimeout{1000};
inline constexpr std::chrono::milliseconds kProbeTimeout{500};
inline constexpr std::chrono::milliseconds kReplyWait{100};
inline constexpr std::chrono::milliseconds kDevelopmentWait{1500};
inline constexpr std::size_t kReplyBufferSize = 100;
// A scale that keeps answering without a number gives up after this many requests (~3 s).
inline constexpr int kMaxWeightRounds = 30;
inline constexpr const char* kDefaultPort = "COM1";

// Console: whole lines on standard output. Diagnostic lines only while scaleDebug is on, the
// setting looked up before each line (in the command's one reading of the settings file).
void write_console_line(const std::string& line);
void diagnostic(const std::string& line);

// Known adapter makers: by maker text, or by USB vendor id where no maker text is reported.
bool is_scale_manufacturer(std::string_view manufacturer);
bool is_scale_vendor(std::uint16_t usb_vendor_id);
// The first port of a known adapter maker, in listing order.
std::optional<std::string> find_known_adapter(const std::vector<platform::SerialPortInfo>& ports);
std::string configured_scale_port();
std::string find_scale_port(const PortListing& listing);
std::string find_scale_port();  // lists the ports now

std::expected<OpenPort, std::string> open_port_with_retries(const std::string& port, int attempts);
std::expected<OpenPort, std::string> open_scale_communication();

std::expected<WeightReading, std::string> read_weight(platform::SerialPort& port,
                                                      int max_rounds = kMaxWeightRounds);

// Reply text.
std::expected<std::string, std::string> decode_utf8(std::span<const std::byte> bytes);
bool is_weight_noise_char(char32_t c);
std::string trim_weight_text(std::string_view text);  // text must be valid UTF-8
std::optional<WeightReading> parse_weight_line(std::string_view text);
// Plain decimal, fewest digits that read back as the same value: "300", "1.25", "-0", "inf".
std::string format_weight(WeightReading w);
// A text quoted with its quotes, backslashes and control characters escaped.
std::string quote_text(std::string_view text);

}  // namespace quarn::scale
