// The logging facility: the line format in UTC, both outputs, and the 40000-byte rule at start.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <regex>

#include "../support/process.h"
#include "logging/logging.h"

using namespace quarn;

namespace {

// Used for the logs started inside this process and for the one the child program writes below
// LOCALAPPDATA, so the name here must stay equal to the one the program itself uses.
constexpr const char* kFile = "com.veloradesk.app.log";

// getline drops the line feed and yields nothing after the last one, so "a\nb\n" gives two entries
// and not three. The line counts in the tests rest on that.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(Logging, LineFormatInUtcOnBothOutputs) {
  setenv("TZ", "America/Sao_Paulo", 1);  // the lines must not follow the local zone
  // The C library takes up the changed TZ here. That zone is hours behind UTC, so a stamp in local
  // time would fall well outside the seconds checked below.
  tzset();
  test::TempDir dir;
  ASSERT_TRUE(logging::start(dir.path() / "logs", kFile));
  // The capture begins after the facility has started, so the console output has to reach whatever
  // standard output is at the time of the call.
  testing::internal::CaptureStdout();
  // The logger's clock: time() reads a coarser one that can still show the previous second.
  const auto now = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); };
  const std::time_t before = now();
  auto printer = logging::target("quarn_lib::printer");
  printer->info("Starting print_zpl command for printer: {}", "ZDesigner");
  printer->warn("w");
  printer->error("e");
  printer->debug("d");
  printer->trace("t");
  const std::time_t after = now();
  const std::string out = testing::internal::GetCapturedStdout();

  const auto file_lines = lines_of(test::read_file(dir.path() / "logs" / kFile));
  // All five calls must arrive, debug and trace included, so no level is filtered out. The file is
  // read while the logger is still running, so the lines must be there without a shutdown first.
  ASSERT_EQ(file_lines.size(), 5u);
  EXPECT_EQ(lines_of(out), file_lines);
  // Group 1 is the date, 2 the time, 3 the level and 4 the message. regex_match has to cover the
  // whole line, so text before or after this form fails too.
  const std::regex line(
      R"(\[(\d{4}-\d\d-\d\d)\]\[(\d\d:\d\d:\d\d)\]\[quarn_lib::printer\]\[([A-Z]+)\] (.*))");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(file_lines[0], m, line)) << file_lines[0];
  EXPECT_EQ(m[3], "INFO");
  EXPECT_EQ(m[4], "Starting print_zpl command for printer: ZDesigner");
  // The stamp is UTC: it equals one of the UTC seconds around the call.
  bool matched = false;
  // A second may tick over between the two clock readings. With before = 100 and after = 101 both
  // stamps are tried, and one match is enough.
  for (std::time_t t = before; t <= after; ++t) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::gmtime(&t));
    matched = matched || std::string(stamp) == m[1].str() + " " + m[2].str();
  }
  EXPECT_TRUE(matched) << file_lines[0];
  const std::vector<std::string> levels{"INFO", "WARN", "ERROR", "DEBUG", "TRACE"};
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // m is filled anew for each line; the stamp check above had to be finished with the first
    // line's groups before this.
    ASSERT_TRUE(std::regex_match(file_lines[i], m, line)) << file_lines[i];
    EXPECT_EQ(m[3], levels[i]);
  }
}

TEST(Logging, SizeRuleAtStart) {
  struct Case {
    std::size_t size;
    bool kept;
  };
  // 40000 is the largest size that is kept and 40001 the smallest that is emptied. For size 0 the
  // prefix test holds for any text, so that case checks the exit code and that the file exists.
  for (const auto& c : {Case{40000, true}, Case{40001, false}, Case{0, true}}) {
    SCOPED_TRACE(c.size);
    // One start per process: the facility starts once, so each size runs in a child program.
    test::TempDir home;
    const auto log = home.path() / "com.veloradesk.app" / "logs" / kFile;
    const std::string old(c.size, 'x');
    test::write_file(log, old);
    auto done = test::run(test::build_dir() / "quarn", {},
                          {{"LOCALAPPDATA", home.path().string()},
                           {"DISPLAY", std::nullopt},
                           {"WAYLAND_DISPLAY", std::nullopt}},
                          "");
    // The program is expected to fail its start without a display, yet the size rule must have
    // been applied to the log by then.
    EXPECT_EQ(done.exit_code, 101) << done.err;
    ASSERT_TRUE(std::filesystem::exists(log));
    const auto text = test::read_file(log);
    if (c.kept)
      EXPECT_TRUE(text.starts_with(old));
    else
      EXPECT_EQ(text.find('x'), std::string::npos);
  }
}

TEST(Logging, KeptFileIsAppendedTo) {
  test::TempDir dir;
  const std::string old(40000, 'x');
  test::write_file(dir.path() / kFile, old);
  ASSERT_TRUE(logging::start(dir.path(), kFile));
  logging::target("quarn_lib::printer")->info("ZPL sent successfully.");
  const auto text = test::read_file(dir.path() / kFile);
  // This has to stop the test on failure: the message below cuts the text at 40000, which throws
  // if the file is shorter.
  ASSERT_TRUE(text.starts_with(old));
  EXPECT_TRUE(text.ends_with("[quarn_lib::printer][INFO] ZPL sent successfully.\n")) << text.substr(40000);
}

TEST(Logging, StartCreatesTheLogFolder) {
  test::TempDir home;
  auto done = test::run(
      test::build_dir() / "quarn", {},
      {{"LOCALAPPDATA", home.path().string()}, {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}},
      "");
  EXPECT_EQ(done.exit_code, 101);
  const auto log = home.path() / "com.veloradesk.app" / "logs" / kFile;
  ASSERT_TRUE(std::filesystem::exists(log));
  // The failed start leaves no line in the file, so the log is made but stays empty.
  EXPECT_EQ(std::filesystem::file_size(log), 0u);
}

TEST(Logging, AFolderThatCannotBeMadeIsAStartFailure) {
  test::TempDir dir;
  // A plain file takes the folder's path, so the folder cannot be created there, whatever rights
  // the test runs with.
  test::write_file(dir.path() / "logs", "a file where the folder should be");
  auto started = logging::start(dir.path() / "logs", kFile);
  ASSERT_FALSE(started);
  EXPECT_NE(started.error().find("log folder"), std::string::npos) << started.error();
}

TEST(Logging, BuildFailureOfTheLogFacilityEndsTheProgramWith101) {
  test::TempDir home;
  test::write_file(home.path() / "com.veloradesk.app" / "logs", "not a folder");
  auto done = test::run(test::build_dir() / "quarn", {}, {{"LOCALAPPDATA", home.path().string()}}, "");
  EXPECT_EQ(done.exit_code, 101);
  // Exit code 101 is also what a start without a display gives above, so the code alone does not
  // tell the cause. The two texts do: the first must be present and the second absent.
  EXPECT_NE(done.err.find("error while running application: "), std::string::npos) << done.err;
  EXPECT_EQ(done.err.find("Failed to setup app"), std::string::npos) << done.err;
}

}  // namespace
