#pragma once
// Where label bytes go: a printer share path (the Windows kiosk's road, stood in on Linux by a
// share root folder) or a CUPS queue on a Linux kiosk.
#include <chrono>
#include <expected>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace quarn::platform::spooler {

enum class Backend { share, cups };

// QUARN_PRINTER_BACKEND=share|cups picks the backend; without it a kiosk with
// QUARN_PRINTER_SHARE_ROOT set uses the share backend, any other uses CUPS.
Backend backend();

// True when `component` can name a host or printer inside a share path: not empty, no path
// separator, no "..", no ":" and no control character.
bool valid_share_component(std::string_view component);

// A label is at most a few MiB: a printer that has not taken it in this time is not taking it.
inline constexpr std::chrono::milliseconds share_time_limit{std::chrono::seconds(20)};

// Opens \\host\name for writing, as a file that must already exist, and writes `bytes` whole
// within `time_limit`. On Linux the share is <QUARN_PRINTER_SHARE_ROOT>/<host>/<name>: an existing
// regular file or character device reached through no symbolic link below the root; nothing is
// created. The error is the system's message ("Connection timed out" past the limit).
std::expected<void, std::string> write_to_share(const std::string& host, const std::string& name,
                                                std::string_view bytes,
                                                std::chrono::milliseconds time_limit = share_time_limit);

// The CUPS queues as printer listing objects (id, shareName, shared, network, server, name).
std::expected<nlohmann::json, std::string> list_cups_queues();

// Sends `bytes` unchanged to the CUPS queue `queue` as one raw job and waits until it is queued.
std::expected<void, std::string> print_raw_to_cups(const std::string& queue, std::string_view bytes);

}  // namespace quarn::platform::spooler
