// print_zpl end to end: temporary file, share root stand-in, log lines, errors, overlapping prints.
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <set>
#include <thread>

#include "logging/logging.h"
#include "platform/spooler.h"
#include "printer/printer.h"
#include "printer/zpl.h"
#include "support.h"

using quarn::printer::print_zpl;
using quarn::printer::Printer;
namespace fs = std::filesystem;
namespace png = fixture::png;

namespace {

// Gives each test its own temporary folder, share root and log capture. dir comes first because
// tmp and root are built from it, and log_text comes before log_sink because the sink writes to
// that stream by reference.
struct Print : testing::Test {
  fixture::TempDir dir;
  fs::path tmp = dir.path / "tmp", root = dir.path / "shares";
  std::optional<fixture::Env> tmpdir, share_root, backend;
  std::ostringstream log_text;
  std::shared_ptr<spdlog::sinks::ostream_sink_mt> log_sink;

  void SetUp() override {
    fs::create_directories(tmp);
    fs::create_directories(root / "localhost");
    fs::create_directories(root / "SERVER1");
    // The share files have to exist before a print, since a missing one is a failure and is not
    // created.
    fixture::write_file(root / "localhost" / "ETIQ1", "");
    fixture::write_file(root / "SERVER1" / "ETIQ2", "");
    tmpdir.emplace("TMPDIR", tmp.string());
    share_root.emplace("QUARN_PRINTER_SHARE_ROOT", root.string());
    backend.emplace("QUARN_PRINTER_BACKEND", "share");
    // The _mt sink locks around each write, which the test with eight printing threads needs.
    log_sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(log_text);
    // Name, level and message without a time, as in "quarn_lib::printer|info|ZPL sent
    // successfully.", so whole lines can be compared.
    log_sink->set_pattern("%n|%l|%v");
    // The logger outlives the test and its list of sinks has no lock, so it is changed while no
    // print is running.
    quarn::logging::target("quarn_lib::printer")->sinks().push_back(log_sink);
  }
  void TearDown() override {
    auto& sinks = quarn::logging::target("quarn_lib::printer")->sinks();
    // Takes out this test's sink by pointer and leaves the others. Were it left in, later log
    // lines would go to a stream that no longer exists.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), log_sink), sinks.end());
  }
  std::vector<std::string> log_lines() {
    std::vector<std::string> lines;
    std::istringstream in(log_text.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // Everything below the test's folder except tmp, where prints leave label.zpl. A set is sorted,
  // so two snapshots compare equal whatever order the folders are walked in.
  std::set<fs::path> tree() {
    std::set<fs::path> all;
    for (auto& e : fs::recursive_directory_iterator(dir.path))
      if (!e.path().string().starts_with(tmp.string())) all.insert(e.path());
    return all;
  }
};

// The fields are id, name, server and network. This one goes to localhost although its server says
// KIOSK7, because network is false.
const Printer local{"ETIQ1", "ETIQ1", "KIOSK7", false};
const Printer remote{"\\\\SERVER1\\ETIQ2", "ETIQ2", "SERVER1", true};
// One row of ten pixels of value 0, which is black.
const std::string ten_black = png::grey(10, 1, std::vector<uint8_t>(10, 0));

}  // namespace

TEST_F(Print, LocalPrinterGoesToLocalhostShareAndLogsEveryStep) {
  auto result = print_zpl(local, fixture::base64(ten_black));
  ASSERT_TRUE(result) << result.error();
  // Ten set bits padded to 16 give FFC0. The whole text is 27 characters, the size the log line
  // below reports.
  const std::string zpl = "^XA^FO0,0^GFA,2,2,2,FFC0^XZ";
  EXPECT_EQ(fixture::read_file(root / "localhost" / "ETIQ1"), zpl);
  // The temporary file stays after a successful print and holds the same text as the share.
  EXPECT_EQ(fixture::read_file(tmp / "label.zpl"), zpl);
  const std::string p = "quarn_lib::printer|info|";
  // Comparing the whole list fixes the order of the steps and also rules out extra lines.
  EXPECT_EQ(log_lines(), (std::vector<std::string>{
                             p + "Starting print_zpl command for printer: ETIQ1",
                             p + "Base64 decoded. Size: " + std::to_string(ten_black.size()) + " bytes",
                             p + "Image dimensions: 10x1",
                             p + "Generated ZPL (27 bytes). Sending to printer...",
                             p + "Temp ZPL path: " + (tmp / "label.zpl").string(),
                             p + "Print command succeeded.",
                             p + "ZPL sent successfully.",
                         }));
}

TEST_F(Print, NetworkPrinterGoesToItsServer) {
  ASSERT_TRUE(print_zpl(remote, fixture::base64(ten_black)));
  EXPECT_EQ(fixture::read_file(root / "SERVER1" / "ETIQ2"), "^XA^FO0,0^GFA,2,2,2,FFC0^XZ");
  // The local share must stay empty, so the label was not sent to both.
  EXPECT_EQ(fixture::read_file(root / "localhost" / "ETIQ1"), "");
}

TEST_F(Print, KitTagLogsItsSize) {
  auto tag = png::grey(560, 280, std::vector<uint8_t>(560 * 280, 255));
  ASSERT_TRUE(print_zpl(local, fixture::base64(tag)));
  auto lines = log_lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "quarn_lib::printer|info|Image dimensions: 560x280"),
            lines.end());
  // 560 pixels are 70 bytes a row, times 280 rows 19600 bytes, or 39200 hexadecimal digits. The
  // commands around them add 32 characters. White rows are written out in full like any others.
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "quarn_lib::printer|info|Generated ZPL (39232 bytes). Sending to printer..."),
            lines.end());
  EXPECT_EQ(fixture::read_file(root / "localhost" / "ETIQ1").size(), 39232u);
}

TEST_F(Print, DecodeFailuresStopBeforeAnyFile) {
  struct Case {
    std::string base64, prefix;
    // How far the print got: 1 is the starting line alone, 2 adds the line for the decoded Base64.
    // Nothing more is logged before the error is returned.
    size_t logged;
  };
  for (const Case& c :
       {Case{"data:image/png;base64," + fixture::base64(ten_black), "Base64 decode error: ", 1},
        Case{fixture::base64(ten_black).insert(8, "\n"), "Base64 decode error: ", 1},
        Case{fixture::base64("plain text, not a picture\n"), "Image decode error: ", 2},
        // Headers without their pixels: nothing may be printed from bytes the file does not hold.
        Case{fixture::base64("P5\n4 4\n255\n"), "Image decode error: ", 2},
        Case{fixture::base64(ten_black.substr(0, ten_black.size() / 2)), "Image decode error: ", 2},
        Case{fixture::base64(fixture::bmp_header_only(64, 64)), "Image decode error: ", 2}}) {
    // Empties the capture so that the count below covers this case alone.
    log_text.str("");
    auto result = print_zpl(local, c.base64);
    ASSERT_FALSE(result);
    EXPECT_TRUE(result.error().starts_with(c.prefix)) << result.error();
    EXPECT_GT(result.error().size(), c.prefix.size());
    EXPECT_EQ(log_lines().size(), c.logged);
  }
  // Checked once after all the cases: had any of them got as far as writing, its file would still
  // be here.
  EXPECT_FALSE(fs::exists(tmp / "label.zpl"));
  EXPECT_EQ(fixture::read_file(root / "localhost" / "ETIQ1"), "");
}

TEST_F(Print, MissingShareFailsAndIsNeverCreated) {
  // The server's folder exists and the share is missing; the next one names a share that exists
  // elsewhere, on a server without a folder.
  const Printer elsewhere{"X", "ETIQ9", "SERVER1", true};
  const Printer unknown_server{"X", "ETIQ2", "SERVER2", true};
  for (const Printer& p : {elsewhere, unknown_server}) {
    auto result = print_zpl(p, fixture::base64(ten_black));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), "Printer command failed: " + std::system_category().message(ENOENT));
  }
  // An open that creates missing files would have left one here and reported success.
  EXPECT_FALSE(fs::exists(root / "SERVER1" / "ETIQ9"));
  EXPECT_FALSE(fs::exists(root / "SERVER2"));
  // The temporary file still holds the whole text.
  EXPECT_EQ(fixture::read_file(tmp / "label.zpl"), "^XA^FO0,0^GFA,2,2,2,FFC0^XZ");
}

TEST_F(Print, NamesThatWouldLeaveTheShareAreRefused) {
  // A file the page must never reach through the names.
  fixture::write_file(dir.path / "secret", "keep");
  fs::create_directories(root / "localhost" / "sub");
  fixture::write_file(root / "localhost" / "sub" / "x", "");
  // Taken after the test's own files are in place, so any difference later comes from the prints.
  const auto before = tree();
  // The cases with network false vary the name, the others mostly the server. From
  // shares/localhost, "../../secret" would lead to the file written above. "SERVER1/../localhost"
  // would end in a folder that exists, and is refused all the same.
  for (const Printer& p :
       {Printer{"a", "../../secret", "S", false}, Printer{"a", "..", "S", false},
        Printer{"a", "sub/x", "S", false}, Printer{"a", "sub\\x", "S", false}, Printer{"a", "", "S", false},
        Printer{"a", "C:x", "S", false}, Printer{"a", "ETIQ1\n", "S", false},
        Printer{"a", "ETIQ2", "..", true}, Printer{"a", "secret", "", true},
        Printer{"a", "ETIQ2", "SERVER1/../localhost", true}}) {
    auto result = print_zpl(p, fixture::base64(ten_black));
    ASSERT_FALSE(result) << p.name << " on " << p.server;
    EXPECT_TRUE(result.error().starts_with("Printer command failed: ")) << result.error();
  }
  // This compares names and so shows that nothing was created or removed. The contents are checked
  // separately below.
  EXPECT_EQ(tree(), before);
  EXPECT_EQ(fixture::read_file(dir.path / "secret"), "keep");
  EXPECT_EQ(fixture::read_file(root / "localhost" / "sub" / "x"), "");
  // The server of a local printer plays no part, whatever it holds.
  EXPECT_TRUE(print_zpl(Printer{"a", "ETIQ1", "../..", false}, fixture::base64(ten_black)));
}

TEST_F(Print, PlantedLinkInPlaceOfTheTemporaryFileIsNotFollowed) {
  // The victim lies outside tmp, and label is the fixed path a print uses for its temporary file.
  const fs::path victim = dir.path / "victim", label = tmp / "label.zpl";
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"symbolic link", [&] { fs::create_symlink(victim, label); }},
      {"hard link", [&] { fs::create_hard_link(victim, label); }},
      {"file of another user",
       [&] {
         // The copy is open to everybody, so writing to it would succeed; the refusal has to come
         // from whose file it is.
         fs::copy_file(victim, label);
         fs::permissions(label, fs::perms::all);
         if (::geteuid() == 0) {
           ASSERT_EQ(::chown(label.c_str(), 65534, 65534), 0);
         }
       }},
  };
  for (const auto& [what, plant] : cases) {
    SCOPED_TRACE(what);
    if (std::string_view(what) == "file of another user" && ::geteuid() != 0) continue;  // needs chown
    // Clears what the previous case planted, because creating a link fails on an existing path.
    // Removing a symbolic link leaves its target alone.
    fs::remove(label);
    fixture::write_file(victim, "untouched");
    plant();
    auto result = print_zpl(local, fixture::base64(ten_black));
    ASSERT_FALSE(result);
    EXPECT_TRUE(result.error().starts_with("Failed to create temp file: ")) << result.error();
    EXPECT_EQ(fixture::read_file(victim), "untouched");
    // For the two links this reads the victim through the label's path; for the copy it shows that
    // the planted file was not overwritten either.
    EXPECT_EQ(fixture::read_file(label), "untouched");
    // The print stopped at the temporary file, before anything was sent.
    EXPECT_EQ(fixture::read_file(root / "localhost" / "ETIQ1"), "");
  }
}

TEST_F(Print, TemporaryFileThatCannotBeCreated) {
  // A folder cannot be opened for writing even by root, so the failure does not depend on who runs
  // the test.
  fs::create_directory(tmp / "label.zpl");
  auto result = print_zpl(local, fixture::base64(ten_black));
  ASSERT_FALSE(result);
  EXPECT_TRUE(result.error().starts_with("Failed to create temp file: ")) << result.error();
}

TEST_F(Print, OverlappingPrintsEachArriveWhole) {
  // Eight different labels at once: the share must receive eight whole texts, none mixed.
  std::vector<std::string> pictures, expected;
  for (int i = 0; i < 8; ++i) {
    std::vector<uint8_t> pixels(200 * 100, 255);
    // Picture i has its black line in row i * 10, from row 0 to row 70, so no two labels are
    // equal.
    for (int x = 0; x < 200; ++x) pixels[(i * 10) * 200 + x] = 0;
    pictures.push_back(png::grey(200, 100, pixels));
    // The text comes from the same conversion the print uses, so the comparison is about delivery
    // and not about the picture.
    expected.push_back(quarn::printer::zpl_from_picture(pictures.back())->text);
  }
  std::vector<std::thread> threads;
  // Sized before the threads start: each one writes its own element, so no lock is needed and
  // nothing is moved in memory.
  std::vector<std::string> errors(8);
  // i is captured by value, since the loop changes it while the threads are running.
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&, i] {
      auto r = print_zpl(local, fixture::base64(pictures[i]));
      if (!r) errors[i] = r.error();
    });
  // All threads must have ended before the errors, the share and the temporary file are read.
  for (auto& t : threads) t.join();
  for (const auto& e : errors) EXPECT_EQ(e, "");

  std::string arrived = fixture::read_file(root / "localhost" / "ETIQ1");
  std::multiset<std::string> labels;
  // The labels follow one another in the one share file, so it is cut after each ^XZ. Hexadecimal
  // digits hold no ^, so mixed writes would yield a piece that matches no expected label.
  for (size_t start = 0; start < arrived.size();) {
    size_t end = arrived.find("^XZ", start);
    ASSERT_NE(end, std::string::npos);
    labels.insert(arrived.substr(start, end + 3 - start));
    start = end + 3;
  }
  // The order of arrival is free, but a label that is missing or printed twice makes the multisets
  // differ.
  EXPECT_EQ(labels, std::multiset<std::string>(expected.begin(), expected.end()));
  // Whichever print came last, its temporary file must be one whole label. The count is 1 because
  // all eight differ.
  EXPECT_EQ(std::count(expected.begin(), expected.end(), fixture::read_file(tmp / "label.zpl")), 1);
}

namespace {
// A label far larger than a pipe's or a terminal's buffer.
std::string wide_label() { return png::grey(2000, 400, std::vector<uint8_t>(2000 * 400, 0)); }

// A pseudo-terminal whose other end nobody reads: a printer device that takes no more bytes
// once its buffer is full. Its file is /dev/pts/<number>.
struct StalledDevice {
  // This end stays open while the object lives. If it were closed, the device would hang up and a
  // write would fail at once where it should stall.
  int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  std::string number;
  // On any failure the number stays empty, and the test that uses the device asserts that it is
  // not.
  StalledDevice() {
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return;
    number = fs::path(::ptsname(master)).filename().string();
  }
  ~StalledDevice() {
    if (master >= 0) ::close(master);
  }
};
}  // namespace

TEST_F(Print, PrinterFileThatIsNoFileNorDeviceIsRefusedAtOnce) {
  const fs::path fifo = root / "localhost" / "FIFO";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(root / "localhost" / "DIR");
  // Both are local printers, so their names are looked up in the localhost folder made by SetUp.
  const Printer to_fifo{"FIFO", "FIFO", "KIOSK7", false}, to_dir{"DIR", "DIR", "KIOSK7", false};
  // Nobody reads the FIFO, then a reader that holds it open and never reads.
  for (bool reader : {false, true}) {
    SCOPED_TRACE(reader ? "FIFO with an idle reader" : "FIFO without a reader");
    // O_NONBLOCK lets this open return although nobody writes yet. -1 means that there is no
    // reader.
    const int idle = reader ? ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK) : -1;
    const auto started = std::chrono::steady_clock::now();
    // The label is larger than a pipe holds, so a print that did write to the FIFO would get stuck
    // behind the idle reader.
    auto result = print_zpl(to_fifo, fixture::base64(wide_label()));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    ASSERT_FALSE(result);
    // Without a reader a non-blocking open for writing fails with ENXIO. With one the open can
    // succeed, so the kind of file has to be checked to refuse it.
    EXPECT_EQ(result.error(),
              reader ? "Printer command failed: \\\\localhost\\FIFO is neither a file nor a printer device"
                     : "Printer command failed: " + std::system_category().message(ENXIO));
    if (idle >= 0) ::close(idle);
  }
  auto result = print_zpl(to_dir, fixture::base64(ten_black));
  ASSERT_FALSE(result);
  // The system refuses to open a folder for writing, and its reason is passed on.
  EXPECT_EQ(result.error(), "Printer command failed: " + std::system_category().message(EISDIR));
  // The next print goes through.
  EXPECT_TRUE(print_zpl(local, fixture::base64(ten_black)));
  // The refused prints hold nothing back: the label arrives whole and is the only text in the
  // share.
  EXPECT_EQ(fixture::read_file(root / "localhost" / "ETIQ1"), "^XA^FO0,0^GFA,2,2,2,FFC0^XZ");
}

TEST_F(Print, LinksInTheShareAreNotFollowed) {
  const fs::path victim = dir.path / "victim", elsewhere = dir.path / "elsewhere";
  fixture::write_file(victim, "untouched");
  fs::create_directory(elsewhere);
  fixture::write_file(elsewhere / "ETIQ2", "untouched");
  // Here the last part of the path is a link; in the next line it is the server's folder. Both
  // steps of the lookup must refuse links.
  fs::create_symlink(victim, root / "localhost" / "LINKED");
  fs::create_symlink(elsewhere, root / "SERVER2");
  for (const Printer& p : {Printer{"a", "LINKED", "S", false}, Printer{"a", "ETIQ2", "SERVER2", true}}) {
    SCOPED_TRACE(p.name + " on " + p.server);
    auto result = print_zpl(p, fixture::base64(ten_black));
    ASSERT_FALSE(result);
    EXPECT_TRUE(result.error().starts_with("Printer command failed: ")) << result.error();
  }
  // Both targets can be written by this process, so unchanged contents mean that the links were
  // not followed.
  EXPECT_EQ(fixture::read_file(victim), "untouched");
  EXPECT_EQ(fixture::read_file(elsewhere / "ETIQ2"), "untouched");
}

TEST_F(Print, CharacterDeviceTakesTheLabel) {
  // \\dev\null: a device file that takes everything.
  share_root.emplace("QUARN_PRINTER_SHARE_ROOT", "/");
  // With "/" as the root, server "dev" and name "null" lead to /dev/null. A character device is
  // accepted where a FIFO is not.
  auto result = print_zpl(Printer{"n", "null", "dev", true}, fixture::base64(wide_label()));
  EXPECT_TRUE(result) << result.error();
}

TEST(ShareWrite, DeviceThatStopsTakingBytesFailsWithinTheLimit) {
  StalledDevice device;
  ASSERT_FALSE(device.number.empty());
  fixture::Env share_root("QUARN_PRINTER_SHARE_ROOT", "/dev");
  // 4 MiB, far above what a terminal buffers, so the write cannot finish while nobody reads the
  // other end.
  const std::string label(4 << 20, 'F');
  const auto started = std::chrono::steady_clock::now();
  // Called directly and not through print_zpl, because the time limit can be given here and kept
  // short.
  auto written =
      quarn::platform::spooler::write_to_share("pts", device.number, label, std::chrono::milliseconds(300));
  const auto took = std::chrono::steady_clock::now() - started;
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error(), std::system_category().message(ETIMEDOUT));
  // The lower bound shows that the write waited out its 300 ms and did not give up at the first
  // full buffer. The upper one leaves room for a busy machine.
  EXPECT_GE(took, std::chrono::milliseconds(300));
  EXPECT_LT(took, std::chrono::seconds(10));
}
