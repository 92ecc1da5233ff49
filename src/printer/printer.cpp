#include "printer/printer.h"

namespace quarn::printer {

std::expected<Printer, std::string> read_printer(const nlohmann::json& value,
                                                 std::span<const std::string>) {
  if (!value.is_object()) return std::unexpected(std::string("invalid type: expected struct Printer"));
  for (const char* key : {"id", "name", "server", "network"})
    if (!value.contains(key)) return std::unexpected(std::string("missing field `") + key + "`");
  try {
    return Printer{value.at("id").get<std::string>(), value.at("name").get<std::string>(),
                   value.at("server").get<std::string>(), value.at("network").get<bool>()};
  } catch (const nlohmann::json::exception& e) {
    return std::unexpected(std::string(e.what()));
  }
}

std::expected<nlohmann::json, std::string> list_printers() {
  return std::unexpected(std::string("Printers are not available on this kiosk"));
}

std::expected<void, std::string> print_zpl(const Printer&, const std::string&) {
  return std::unexpected(std::string("Printers are not available on this kiosk"));
}

}  // namespace quarn::printer
