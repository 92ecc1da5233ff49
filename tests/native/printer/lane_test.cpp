// The print lane through quarn-invoke: a print that cannot be written ends with its error and the
// next print goes through.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "../support/process.h"
#include "support.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// One end of a pseudo-terminal pair; its device is /dev/pts/<number>.
struct Terminal {
  // O_NOCTTY keeps the terminal from becoming this process's controlling one, and O_CLOEXEC keeps
  // the started program from inheriting this end.
  int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  std::string number;
  // The device can be opened only after grantpt and unlockpt. A path such as /dev/pts/7 gives "7";
  // if any step fails the number stays empty, which the test asserts against.
  Terminal() {
    if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0)
      number = fs::path(::ptsname(master)).filename().string();
  }
  ~Terminal() {
    if (master >= 0) ::close(master);
  }
};

// With /dev as the share root, server "pts" and name "7" lead to /dev/pts/7. network must be true,
// because a local printer's server is ignored in favour of localhost.
json print_request(const std::string& name, const std::string& picture) {
  return {{"cmd", "print_zpl"},
          {"args",
           {{"printer",
             {{"id", name}, {"shareName", name}, {"server", "pts"}, {"network", true}, {"name", name}}},
            {"base64Image", fixture::base64(picture)}}}};
}

}  // namespace

TEST(PrintLane, StalledPrinterFailsInTimeAndTheNextPrintGoesThrough) {
  Terminal stalled, taking;
  ASSERT_FALSE(stalled.number.empty());
  ASSERT_FALSE(taking.number.empty());
  // The second printer's end is read all along.
  std::atomic<bool> stop = false;
  std::atomic<size_t> received = 0;
  // Draining this terminal keeps its buffer from filling, so the second print can finish. The
  // stalled one has no such reader.
  std::thread reader([&] {
    char buffer[65536];
    while (!stop) {
      pollfd ready{taking.master, POLLIN, 0};
      // The 50 ms limit lets the loop look at stop again; a plain read could block for ever once
      // the printing is over.
      if (::poll(&ready, 1, 50) > 0) {
        ssize_t n = ::read(taking.master, buffer, sizeof buffer);
        // A failed read gives -1, which would turn into a huge number if it were added as a
        // size_t.
        if (n > 0) received += static_cast<size_t>(n);
      }
    }
  });

  fixture::TempDir dir;
  fs::create_directories(dir.path / "tmp");
  // All black, this becomes 2 x 250 x 400 = 200000 hexadecimal digits, far more than a terminal
  // buffers, so the print to the unread one must stall.
  const std::string label = fixture::png::grey(2000, 400, std::vector<uint8_t>(2000 * 400, 0));
  // One request to a line. Both are in the input from the start, so the second waits behind the
  // stalled print.
  const std::string input =
      print_request(stalled.number, label).dump() + "\n" + print_request(taking.number, label).dump() + "\n";
  const auto started = std::chrono::steady_clock::now();
  // The 90 seconds are longer than the 60 checked below, so a lane that is merely slow fails on
  // the measured time.
  auto done = quarn::test::run(quarn::test::build_dir() / "quarn-invoke", {},
                               {{"LOCALAPPDATA", dir.path.string()},
                                {"TMPDIR", (dir.path / "tmp").string()},
                                {"QUARN_PRINTER_BACKEND", "share"},
                                {"QUARN_PRINTER_SHARE_ROOT", "/dev"}},
                               input, std::chrono::seconds(90));
  const auto took = std::chrono::steady_clock::now() - started;
  // stop must be set before the join, or the reader would not end. Both come before the
  // assertions, since leaving the test with the thread still joinable would end the whole process.
  stop = true;
  reader.join();

  ASSERT_EQ(done.exit_code, 0) << done.err;
  std::istringstream out(done.out);
  std::vector<json> replies;
  for (std::string line; std::getline(out, line);) replies.push_back(json::parse(line));
  ASSERT_EQ(replies.size(), 2u) << done.out;
  // Replies come in the order of the requests: the stalled print's error first, then the success
  // of the one behind it.
  EXPECT_EQ(replies[0],
            (json{{"ok", false},
                  {"error", "Printer command failed: " + std::system_category().message(ETIMEDOUT)}}));
  EXPECT_EQ(replies[1], (json{{"ok", true}, {"value", nullptr}}));
  EXPECT_LT(took, std::chrono::seconds(60));
  // 2000 x 400 pixels: 250 bytes a row, as hexadecimal, within the label's frame.
  EXPECT_GT(received.load(), 2u * 250 * 400);
}
