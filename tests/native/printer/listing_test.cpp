// The printer listing through a stand-in `powershell` on PATH, and the launcher under it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>

#include "platform/process.h"
#include "printer/printer.h"
#include "support.h"

using nlohmann::json;
using namespace std::chrono_literals;

namespace {

// Records its arguments NUL-separated, prints the prepared output, floods standard error.
const char* fake_powershell = R"(#!/bin/sh
printf '%s\0' "$@" > "$QUARN_FAKE_RECORD"
cat "$QUARN_FAKE_OUTPUT"
head -c 2000000 /dev/zero | tr '\0' e >&2
exit "${QUARN_FAKE_EXIT:-0}"
)";

struct Listing : testing::Test {
  fixture::TempDir dir;
  std::filesystem::path bin = dir.path / "bin";
  std::optional<fixture::Env> path, record, output, backend;

  void SetUp() override {
    std::filesystem::create_directory(bin);
    fixture::write_file(bin / "powershell", fake_powershell);
    ::chmod((bin / "powershell").c_str(), 0755);
    // The script itself needs cat, head and tr, so the system's folders stay on PATH behind it.
    path.emplace("PATH", bin.string() + ":/usr/bin:/bin");
    record.emplace("QUARN_FAKE_RECORD", (dir.path / "args").string());
    output.emplace("QUARN_FAKE_OUTPUT", (dir.path / "out").string());
    // With this backend the printers are listed through powershell and not through CUPS.
    backend.emplace("QUARN_PRINTER_BACKEND", "share");
  }
  void output_is(const std::string& bytes) { fixture::write_file(dir.path / "out", bytes); }
  std::vector<std::string> arguments() {
    std::vector<std::string> args;
    std::string all = fixture::read_file(dir.path / "args");
    for (size_t start = 0; start < all.size();) {
      size_t end = all.find('\0', start);
      args.push_back(all.substr(start, end - start));
      start = end + 1;
    }
    return args;
  }
};

const std::string local_printer =
    R"({"id":"ZDesigner","shareName":null,"shared":false,"network":false,"server":"KIOSK7","name":"ZDesigner"})";
// Inside the raw string the backslashes are JSON escapes: the id stands for \\SERVER1\ETIQ2.
const std::string shared_printer =
    R"({"id":"\\\\SERVER1\\ETIQ2","shareName":"ETIQ2","shared":true,"network":true,"server":"SERVER1","name":"ETIQ2"})";

}  // namespace

TEST_F(Listing, PassesExactlyTheScript) {
  output_is("");
  ASSERT_TRUE(quarn::printer::list_printers());
  auto args = arguments();
  // The script travels as one argument, line feeds and quotes included.
  ASSERT_EQ(args.size(), 2u);
  EXPECT_EQ(args[0], "-Command");
  const std::string& script = args[1];
  // The length and the number of line feeds pin the whole text, so a change of a single space in
  // the script shows up here.
  EXPECT_EQ(script.size(), 444u);
  EXPECT_EQ(std::count(script.begin(), script.end(), '\n'), 11);
  EXPECT_TRUE(script.starts_with("\n        Get-WmiObject Win32_Printer | ForEach-Object {\n"));
  EXPECT_TRUE(script.ends_with("\n        }\n    "));
  // After the C++ escapes the pattern reads ^\\\\, which matches two leading backslashes:
  // \\SERVER1 becomes SERVER1.
  EXPECT_NE(script.find("\n                server    = ($_.SystemName -replace '^\\\\\\\\', '')\n"),
            std::string::npos);
  // This one also takes the host and the backslash after it, so \\SERVER1\ETIQ2 becomes ETIQ2.
  EXPECT_NE(script.find("\n                name      = ($_.Name -replace '^\\\\\\\\[^\\\\]+\\\\', '')\n"),
            std::string::npos);
  EXPECT_EQ(script.find_first_of("\r\t"), std::string::npos);
}

TEST_F(Listing, KeepsEveryLineThatIsJson) {
  output_is(local_printer + "\r\n" + "WARNING: the RPC server is unavailable\r\n" + "{\"id\": \"half\r\n" +
            "\r\n   \n" + shared_printer + "\n" + "[1,2]\n" +
            // Too deep to be a printer; a tree like it would end the kiosk when sent to the page.
            std::string(200000, '[') + std::string(200000, ']') + "\n" +
            R"({"id":"last","name":"no final line feed"})");
  auto list = quarn::printer::list_printers();
  ASSERT_TRUE(list) << list.error();
  // Kept are the local printer, the shared one, [1,2] and the last line. The warning, the half
  // object, the blank lines and the deep nesting are dropped without failing the listing.
  ASSERT_EQ(list->size(), 4u) << list->dump();
  EXPECT_EQ((*list)[0], json::parse(local_printer));
  EXPECT_TRUE((*list)[0]["shareName"].is_null());
  EXPECT_EQ((*list)[1]["id"], "\\\\SERVER1\\ETIQ2");
  EXPECT_EQ((*list)[1]["server"], "SERVER1");
  EXPECT_EQ((*list)[1]["name"], "ETIQ2");
  // A line is kept for being JSON, not for looking like a printer.
  EXPECT_EQ((*list)[2], json::parse("[1,2]"));
  EXPECT_EQ((*list)[3]["id"], "last");
}

TEST_F(Listing, NoPrintersIsAnEmptyArrayAndOneIsStillAnArray) {
  output_is("");
  auto none = quarn::printer::list_printers();
  ASSERT_TRUE(none);
  // No output must give an empty array and not null, so the caller can walk the result in either
  // case.
  EXPECT_EQ(*none, json::array());
  output_is(local_printer + "\n");
  auto one = quarn::printer::list_printers();
  ASSERT_TRUE(one);
  EXPECT_TRUE(one->is_array());
  EXPECT_EQ(one->size(), 1u);
}

TEST_F(Listing, BytesOutsideUtf8BecomeReplacementCharacters) {
  // "Etiqueta" with an e-acute in code page 1252 (0xE9), not UTF-8.
  output_is("{\"id\":\"Etiq\xe9ta\",\"name\":\"Etiq\xe9ta\",\"server\":\"K\",\"network\":false}\n");
  auto list = quarn::printer::list_printers();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 1u);
  // EF BF BD is U+FFFD in UTF-8. The one bad byte becomes one such character, and the letters
  // after it stay.
  EXPECT_EQ((*list)[0]["id"], "Etiq\xef\xbf\xbdta");
  EXPECT_EQ((*list)[0]["name"], "Etiq\xef\xbf\xbdta");
}

TEST_F(Listing, FailingRunStillAnswersWhatItWrote) {
  fixture::Env exit_code("QUARN_FAKE_EXIT", "3");
  output_is(local_printer + "\n" + shared_printer + "\n");
  auto list = quarn::printer::list_printers();
  ASSERT_TRUE(list) << list.error();
  EXPECT_EQ(list->size(), 2u);
}

TEST_F(Listing, MissingPowershellFailsWithTheSystemsReason) {
  fixture::TempDir empty;
  fixture::Env no_powershell("PATH", empty.path.string());
  auto list = quarn::printer::list_printers();
  ASSERT_FALSE(list);
  EXPECT_EQ(list.error(), std::system_category().message(ENOENT));
}

TEST(Launcher, StandardInputIsClosed) {
  // cat would wait for ever on an inherited terminal or pipe.
  auto run = quarn::platform::run_program("cat", {}, 10s);
  ASSERT_TRUE(run) << run.error();
  EXPECT_EQ(run->exit_code, 0);
  EXPECT_EQ(run->out, "");
}

TEST(Launcher, ArgumentsReachTheProgramAsTheyAre) {
  // printf repeats its format for each argument left, so every value ends in a bar. $HOME and the
  // semicolon come back untouched because no shell reads them, and the empty argument shows as the
  // last bar.
  auto run = quarn::platform::run_program("printf", {"%s|", "a b", "$HOME", "x;rm -rf y", ""}, 10s);
  ASSERT_TRUE(run) << run.error();
  EXPECT_EQ(run->out, "a b|$HOME|x;rm -rf y||");
}

TEST(Launcher, TimeLimitEndsAHungProgram) {
  // exec replaces the shell, so the sleeping program is the launcher's own child. In the second
  // case both outputs reach their end at once, so the limit must also cover the wait for the exit
  // and not just the reading.
  const std::pair<const char*, const char*> cases[] = {
      {"outputs open", "echo partial; exec sleep 30"},
      {"outputs closed, still running", "echo partial; exec >&- 2>&-; exec sleep 30"},
  };
  for (const auto& [what, script] : cases) {
    SCOPED_TRACE(what);
    auto started = std::chrono::steady_clock::now();
    auto run = quarn::platform::run_program("sh", {"-c", script}, 300ms);
    // Running out of time is not an error result: the run comes back with timed_out set and with
    // what was written until then.
    ASSERT_TRUE(run) << run.error();
    EXPECT_TRUE(run->timed_out);
    EXPECT_EQ(run->out, "partial\n");
    // 10 seconds lie well below the sleep of 30, so the program was ended and not waited for.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
  }
}

TEST(Launcher, ExitStatusIsReported) {
  auto run = quarn::platform::run_program("sh", {"-c", "echo oops >&2; exit 7"}, 10s);
  ASSERT_TRUE(run);
  // A non-zero exit is likewise an ordinary result, and the launcher leaves judging it to its
  // caller.
  EXPECT_EQ(run->exit_code, 7);
  EXPECT_EQ(run->err, "oops\n");
}
