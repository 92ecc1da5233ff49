#pragma once
// Label printers: the listing and printing a label picture as a ZPL graphic.
#include <expected>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

namespace quarn::printer {

struct Printer {
  std::string id;
  std::string name;
  std::string server;
  bool network = false;
};

// Reads the `printer` argument: an object with all four keys (others ignored) or an array of
// the four values in order. `duplicated_keys` lists the keys the page's JSON text gave twice
// at the top level of this value (JSON objects cannot hold them once parsed).
// The error is the text that follows the bridge's invalid-arguments prefix.
std::expected<Printer, std::string> read_printer(const nlohmann::json& value,
                                                 std::span<const std::string> duplicated_keys = {});

// A JSON array of the printer listing objects.
std::expected<nlohmann::json, std::string> list_printers();
// Runs on a worker thread until the copy to the printer has ended.
std::expected<void, std::string> print_zpl(const Printer& printer, const std::string& base64_image);

}  // namespace quarn::printer
