// The serial port layer on a pseudo-terminal: line settings, exclusive use, the read time-out,
// and refusing paths that are not terminals.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>

#include "platform/serial_port.h"
#include "support.h"

namespace quarn::platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Opens a pseudo-terminal pair for each test and lets the test play the device: it writes and
// reads on the master side while open_serial_port opens the other side by its path. The fixture
// keeps its own descriptor of that side, through which the tests inspect the line settings and the
// exclusive flag from outside the port object. That descriptor also keeps the terminal in
// existence after the port is closed. Refused paths and the listing need no terminal and are
// tested without the fixture.
class PseudoTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[256] = {};
    ASSERT_EQ(::openpty(&master_, &slave_, name, nullptr, nullptr), 0);
    path_ = name;
  }
  void TearDown() override {
    ::close(master_);
    ::close(slave_);
  }
  // Stay at -1 if openpty fails; TearDown still runs then, and its close calls merely return an
  // error.
  int master_ = -1, slave_ = -1;
  std::string path_;
};

TEST_F(PseudoTerminal, OpensRaw9600EightNoneOneWithoutFlowControl) {
  auto port = open_serial_port(path_, {9600, 1000ms});
  ASSERT_TRUE(port.has_value()) << port.error().render();
  termios tio{};
  // Line settings belong to the terminal, not to a descriptor, so slave_ shows what the port set
  // through its own.
  ASSERT_EQ(::tcgetattr(slave_, &tio), 0);
  EXPECT_EQ(::cfgetospeed(&tio), B9600);
  EXPECT_EQ(::cfgetispeed(&tio), B9600);
  EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_FALSE(tio.c_cflag & PARENB);
  EXPECT_FALSE(tio.c_cflag & CSTOPB);
  EXPECT_FALSE(tio.c_cflag & CRTSCTS);
  // ICRNL would turn the carriage return of a reply into a line feed, and ISTRIP would cut the top
  // bit off each byte.
  EXPECT_FALSE(tio.c_iflag & (IXON | IXOFF | ICRNL | ISTRIP));
  // ICANON would hold a reply back until a line end, and ECHO would send it back to the device.
  EXPECT_FALSE(tio.c_lflag & (ICANON | ECHO | ISIG));
  EXPECT_FALSE(tio.c_oflag & OPOST);
}

TEST_F(PseudoTerminal, ExclusiveWhileOpenAndFreeAfterwards) {
  {
    auto first = open_serial_port(path_, {9600, 1000ms});
    ASSERT_TRUE(first.has_value());
    // Starts at the opposite of the expected value, so the check passes only if the call filled it
    // in. The same holds for the 1 further down.
    int excl = 0;
    ASSERT_EQ(::ioctl(slave_, TIOCGEXCL, &excl), 0);
    EXPECT_EQ(excl, 1);
    auto second = open_serial_port(path_, {9600, 1000ms});
    ASSERT_FALSE(second.has_value());
    EXPECT_EQ(second.error().kind, SerialErrorKind::Busy);
  }
  int excl = 1;
  ASSERT_EQ(::ioctl(slave_, TIOCGEXCL, &excl), 0);
  EXPECT_EQ(excl, 0);  // cleared on close although the terminal stays open elsewhere
  EXPECT_TRUE(open_serial_port(path_, {9600, 1000ms}).has_value());
}

TEST_F(PseudoTerminal, ReadReturnsWhatHasArrivedOrTimesOut) {
  auto port = open_serial_port(path_, {9600, 200ms});
  ASSERT_TRUE(port.has_value());
  std::array<std::byte, 100> buffer{};

  const auto t0 = Clock::now();
  auto none = (*port)->read_some(buffer);
  EXPECT_GE(Clock::now() - t0, 200ms);
  ASSERT_FALSE(none.has_value());
  EXPECT_EQ(none.error().kind, SerialErrorKind::TimedOut);
  EXPECT_EQ(none.error().description, "Operation timed out");

  ASSERT_EQ(::write(master_, "S 1\r\n", 5), 5);
  // Five bytes are enough to return although the buffer has room for 100: the read does not wait
  // to fill it.
  auto some = (*port)->read_some(buffer);
  ASSERT_TRUE(some.has_value());
  EXPECT_EQ(*some, 5u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data()), 5), "S 1\r\n");

  const std::array<std::byte, 4> request{std::byte{0x43}, std::byte{0x43}, std::byte{0}, std::byte{0}};
  ASSERT_TRUE((*port)->write_all(request).has_value());
  char received[4] = {};
  ASSERT_EQ(::read(master_, received, 4), 4);
  // The length is given because the text would otherwise end at the first zero byte; the zeros are
  // part of the request and must arrive too.
  EXPECT_EQ(std::string(received, 4), std::string("CC\0\0", 4));
}

TEST_F(PseudoTerminal, LateBytesFromBeforeTheOpenAreDropped) {
  ASSERT_EQ(::write(master_, "S 9\r\n", 5), 5);
  auto port = open_serial_port(path_, {9600, 100ms});
  ASSERT_TRUE(port.has_value());
  std::array<std::byte, 100> buffer{};
  // Without the discard on opening this read would return the old "S 9" as if it answered a new
  // request.
  EXPECT_FALSE((*port)->read_some(buffer).has_value());
}

TEST(OpenSerialPort, RefusesWhatIsNotATerminal) {
  quarn::scale::testing::TempSettings folder;
  const auto file = folder.dir() / "not-a-port";
  std::ofstream(file) << "keep";
  // A path that exists but is no terminal gives InvalidInput, a missing one NoDevice. COM1 is just
  // a file name here, and no such file exists.
  const std::pair<std::string, SerialErrorKind> cases[] = {
      {file.string(), SerialErrorKind::InvalidInput},
      {folder.dir().string(), SerialErrorKind::InvalidInput},
      {"/dev/null", SerialErrorKind::InvalidInput},  // a device, but no terminal
      {"/dev/ttyQUARN-none", SerialErrorKind::NoDevice},
      {"COM1", SerialErrorKind::NoDevice},
  };
  for (const auto& [path, kind] : cases) {
    auto port = open_serial_port(path, {9600, 1000ms});
    ASSERT_FALSE(port.has_value()) << path;
    EXPECT_EQ(port.error().kind, kind) << path << ": " << port.error().render();
  }
  std::ifstream in(file);
  std::string content((std::istreambuf_iterator<char>(in)), {});
  // The refused open must neither empty the file nor write to it.
  EXPECT_EQ(content, "keep");
}

TEST(ListSerialPorts, ListsWithoutFailing) {
  // This machine has no USB adapter; the listing still answers.
  auto ports = list_serial_ports();
  // An empty list passes too; only a failed listing or an entry without a name is an error.
  ASSERT_TRUE(ports.has_value()) << ports.error().render();
  for (const auto& p : *ports) EXPECT_FALSE(p.name.empty());
}

}  // namespace
}  // namespace quarn::platform
