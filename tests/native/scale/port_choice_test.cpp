// Which port the scale is on: known adapter makers in a listing first, then scalePort, then COM1,
// with the diagnostic lines that go with each choice.
#include <gtest/gtest.h>

#include "scale/scale_link.h"
#include "support.h"

namespace quarn::scale {
namespace {

using platform::SerialError;
using platform::SerialErrorKind;
using platform::SerialPortInfo;
using platform::SerialPortType;
using testing::console_lines_of;
using testing::TempSettings;
using Lines = std::vector<std::string>;

// Feeds hand-made port listings to find_scale_port and settings files to configured_scale_port,
// then compares the chosen name and the console lines; no port is opened. The first function looks
// through the listing for a known USB adapter and otherwise takes the configured port, so its
// fallback cases depend on the settings written at the start of each test. The helpers here build
// single listing entries.
SerialPortInfo usb(std::string name, std::optional<std::string> maker,
                   std::optional<std::uint16_t> vid = {}) {
  return {std::move(name), SerialPortType::Usb, std::move(maker), vid};
}
// The maker is required here, so that an entry can carry a known maker text and still be passed
// over because of its type.
SerialPortInfo other(std::string name, SerialPortType type, std::string maker) {
  return {std::move(name), type, std::move(maker), std::nullopt};
}

struct Choice {
  const char* what;
  PortListing listing;
  std::string expected;
};

TEST(FindScalePort, KnownAdapterWinsAndScalePortIsNotConsulted) {
  TempSettings settings;
  // A name that is in no listing, so an answer taken from the settings cannot be mistaken for one
  // from the listing.
  settings.write({{"scaleDebug", true}, {"scalePort", "/dev/ttyCONFIG"}});
  // One maker text is found anywhere inside a longer text, the other also in capitals. An entry
  // without maker text is recognised by its vendor id. In the last case the first entry is unknown
  // and skipped, and /dev/ttyUSB5 wins over the equally known /dev/ttyUSB6 because it is listed
  // earlier.
  const Choice cases[] = {
      {"WCH maker text", std::vector{usb("/dev/ttyUSB0", "wch.cn")}, "/dev/ttyUSB0"},
      {"WCH text inside a longer one", std::vector{usb("/dev/ttyUSB0", "Made by wch.cn")}, "/dev/ttyUSB0"},
      {"Prolific maker text", std::vector{usb("/dev/ttyUSB1", "Prolific Technology Inc.")}, "/dev/ttyUSB1"},
      {"Prolific in capitals", std::vector{usb("/dev/ttyUSB2", "PROLIFIC")}, "/dev/ttyUSB2"},
      {"WCH vendor id, no maker text", std::vector{usb("/dev/ttyUSB3", std::nullopt, 0x1A86)},
       "/dev/ttyUSB3"},
      {"Prolific vendor id, no maker text", std::vector{usb("/dev/ttyUSB4", std::nullopt, 0x067B)},
       "/dev/ttyUSB4"},
      {"first known adapter in listing order",
       std::vector{usb("/dev/ttyUSB0", "FTDI"), usb("/dev/ttyUSB5", "Prolific"),
                   usb("/dev/ttyUSB6", "wch.cn")},
       "/dev/ttyUSB5"},
  };
  for (const auto& c : cases) {
    std::string port;
    const auto lines = console_lines_of([&] { port = find_scale_port(c.listing); });
    EXPECT_EQ(port, c.expected) << c.what;
    // scaleDebug is on, so a look at scalePort would have written a line; none means it was not
    // consulted.
    EXPECT_EQ(lines, Lines{}) << c.what;
  }
}

TEST(FindScalePort, NoKnownAdapterFallsBackToScalePort) {
  TempSettings settings;
  settings.write({{"scaleDebug", true}, {"scalePort", "/dev/ttyCONFIG"}});
  // These entries each miss one condition. The first maker text must match in exact case, a vendor
  // id counts only when there is no maker text, so 0x1A86 does not help an entry with another
  // maker, and a port that is not USB is ignored whatever its maker.
  const Choice cases[] = {
      {"empty listing", std::vector<SerialPortInfo>{}, "/dev/ttyCONFIG"},
      {"WCH text in capitals", std::vector{usb("/dev/ttyUSB0", "WCH.CN")}, "/dev/ttyCONFIG"},
      {"other maker", std::vector{usb("/dev/ttyUSB0", "FTDI")}, "/dev/ttyCONFIG"},
      {"maker text wins over a known vendor id", std::vector{usb("/dev/ttyUSB0", "FTDI", 0x1A86)},
       "/dev/ttyCONFIG"},
      {"USB without maker text or known vendor", std::vector{usb("/dev/ttyUSB0", std::nullopt, 0x0403)},
       "/dev/ttyCONFIG"},
      {"USB without anything", std::vector{usb("/dev/ttyUSB0", std::nullopt)}, "/dev/ttyCONFIG"},
      {"known maker on a port that is not USB",
       std::vector{other("/dev/ttyS0", SerialPortType::Unknown, "wch.cn"),
                   other("/dev/rfcomm0", SerialPortType::Bluetooth, "Prolific"),
                   other("/dev/ttyS1", SerialPortType::Pci, "Prolific")},
       "/dev/ttyCONFIG"},
  };
  for (const auto& c : cases) {
    std::string port;
    const auto lines = console_lines_of([&] { port = find_scale_port(c.listing); });
    EXPECT_EQ(port, c.expected) << c.what;
    EXPECT_EQ(lines, Lines{"Using port specified in config: /dev/ttyCONFIG"}) << c.what;
  }
}

TEST(FindScalePort, ListingFailureIsReportedAndScalePortUsed) {
  TempSettings settings;
  settings.write({{"scaleDebug", true}, {"scalePort", "COM3"}});
  std::string port;
  const auto lines = console_lines_of([&] {
    // The description contains quotes on purpose: they must come out escaped in the console line.
    port = find_scale_port(std::unexpected(SerialError{SerialErrorKind::Unknown, "listing \"failed\""}));
  });
  EXPECT_EQ(port, "COM3");
  // A failed listing is not fatal. It is reported first, and the choice then goes on as with an
  // empty listing.
  EXPECT_EQ(
      lines,
      (Lines{"Error finding ports: SerialError { kind: Unknown, description: \"listing \\\"failed\\\"\" }",
             "Using port specified in config: COM3"}));
}

TEST(ConfiguredScalePort, OnlyANonEmptyTextIsUsedAndThenUnchanged) {
  TempSettings settings;
  const std::string default_line = "No port specified in config, using default port: COM1";
  struct Case {
    nlohmann::json settings;
    std::string port;
    Lines lines;
  };
  // An empty text, a number, null and a missing key all lead to COM1. Blanks are kept, hence the
  // two spaces before COM3 in the expected line. The last three cases differ only in scaleDebug
  // and show that it decides about the line, not about the port.
  const Case cases[] = {
      {{{"scaleDebug", true}, {"scalePort", "COM3"}}, "COM3", {"Using port specified in config: COM3"}},
      {{{"scaleDebug", true}, {"scalePort", " COM3 "}}, " COM3 ", {"Using port specified in config:  COM3 "}},
      {{{"scaleDebug", true}, {"scalePort", ""}}, "COM1", {default_line}},
      {{{"scaleDebug", true}, {"scalePort", 3}}, "COM1", {default_line}},
      {{{"scaleDebug", true}, {"scalePort", nullptr}}, "COM1", {default_line}},
      {{{"scaleDebug", true}}, "COM1", {default_line}},
      {{{"scaleDebug", "true"}, {"scalePort", "COM3"}}, "COM3", {"Using port specified in config: COM3"}},
      {{{"scaleDebug", false}, {"scalePort", "COM3"}}, "COM3", {}},
      {{{"scaleDebug", 1}, {"scalePort", "COM3"}}, "COM3", {}},
      {{{"scalePort", "COM3"}}, "COM3", {}},
  };
  // All cases share one folder; each write replaces the previous settings, and the next call must
  // already see them.
  for (const auto& c : cases) {
    settings.write(c.settings);
    std::string port;
    const auto lines = console_lines_of([&] { port = configured_scale_port(); });
    EXPECT_EQ(port, c.port) << c.settings.dump();
    EXPECT_EQ(lines, c.lines) << c.settings.dump();
  }
  // With no file at all both defaults apply together: COM1 is chosen, and the line about it is not
  // written.
  settings.remove();
  std::string port;
  EXPECT_EQ(console_lines_of([&] { port = configured_scale_port(); }), Lines{});
  EXPECT_EQ(port, "COM1");
}

}  // namespace
}  // namespace quarn::scale
