#pragma once
// Serial ports: listing with the USB maker data, and an open port for one exchange.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quarn::platform {

enum class SerialErrorKind { NoDevice, InvalidInput, Busy, TimedOut, Io, Unknown };

struct SerialError {
  SerialErrorKind kind = SerialErrorKind::Unknown;
  std::string description;
  // Kind and description on one line, e.g. `SerialError { kind: Busy, description: "..." }`.
  std::string render() const;
};

std::string kind_name(SerialErrorKind kind);

enum class SerialPortType { Usb, Pci, Bluetooth, Unknown };

struct SerialPortInfo {
  std::string name;
  SerialPortType type = SerialPortType::Unknown;
  // Only for USB ports: the maker text the adapter reports, and its USB vendor id.
  std::optional<std::string> manufacturer;
  std::optional<std::uint16_t> usb_vendor_id;
};

std::expected<std::vector<SerialPortInfo>, SerialError> list_serial_ports();

struct SerialSettings {
  unsigned baud_rate = 9600;
  std::chrono::milliseconds timeout{1000};
};

// An open port, held for exclusive use until destroyed. 8 data bits, no parity, 1 stop bit,
// no flow control, raw.
class SerialPort {
 public:
  virtual ~SerialPort() = default;
  // Writes every byte or fails (a time-out counts as a failure).
  virtual std::expected<void, SerialError> write_all(std::span<const std::byte> bytes) = 0;
  // One read: returns as soon as at least one byte is there, with what has arrived (at most
  // buffer.size()); fails with "Operation timed out" when nothing comes within the time-out.
  virtual std::expected<std::size_t, SerialError> read_some(std::span<std::byte> buffer) = 0;
};

std::expected<std::unique_ptr<SerialPort>, SerialError> open_serial_port(const std::string& name,
                                                                         const SerialSettings& settings);

}  // namespace quarn::platform
