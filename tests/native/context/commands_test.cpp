/*
 * Runs app, window and shell commands through invoke_plugin, which checks window and origin before
 * the command runs, and reads back either a value or an error text. The address gate is tried as a
 * plain function, then through plugin:shell|open with a fake xdg-open that a fixture puts at the
 * front of PATH. That script writes a record file, so a launch is proved by the file's content and
 * a refusal by its absence.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "context/context.h"

using namespace quarn::context;
namespace fs = std::filesystem;

TEST(AppCommands, IdentityAndVersion) {
  EXPECT_EQ(invoke_plugin("plugin:app|version", {}, "main", true).value(), "3.0.138");
  EXPECT_EQ(invoke_plugin("plugin:app|name", nullptr, "main", true).value(), "com.veloradesk.app");
  EXPECT_EQ(invoke_plugin("plugin:app|identifier", {}, "main", true).value(), "com.veloradesk.app");
  auto fw = invoke_plugin("plugin:app|framework_version", {}, "main", true);
  ASSERT_TRUE(fw.has_value());
  ASSERT_TRUE(fw->is_string());
  // The conversion to std::string throws for JSON of another type, hence the is_string assertion
  // before it. Only the shape with two dots, as in 1.2.3, is fixed, not the number.
  const std::string v = *fw;
  EXPECT_EQ(std::count(v.begin(), v.end(), '.'), 2) << v;
}

TEST(AppCommands, RefusedBeforeTheyRun) {
  auto r = invoke_plugin("plugin:app|version", {}, "other", true);
  ASSERT_FALSE(r.has_value());
  EXPECT_TRUE(r.error().starts_with("plugin:app|version not allowed on window \"other\"")) << r.error();
  EXPECT_FALSE(invoke_plugin("plugin:app|version", {}, "main", false).has_value());
  EXPECT_FALSE(invoke_plugin("plugin:app|app_hide", {}, "main", true).has_value());
}

// title passes the check for the local main window, so the error comes from looking up the command
// and says not found instead of not allowed.
TEST(AppCommands, PermittedButNotProvidedIsNotFound) {
  auto r = invoke_plugin("plugin:window|title", {}, "main", true);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error(), "Command plugin:window|title not found");
}

// The pattern wants a word character after the prefix and at least one more character: the host ex
// passes as e plus x, the host e leaves nothing for the second part. It is case-sensitive and
// anchored at the start, so capitals, a leading space or a leading option are refused. U+009F is
// still refused as a control character, U+00A0 is not.
TEST(ShellOpen, Gate) {
  struct C {
    const char* address;
    bool allowed;
  } cases[] = {
      {"https://example.org/help", true},
      {"http://intranet/page", true},
      {"mailto:support@example.org", true},
      {"tel:5511999999999", true},
      {"https://ex", true},
      {"https://e", false},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://host/file", false},
      {"-e https://x.org", false},
      {"HTTPS://example.org", false},
      {" https://example.org", false},
      {"https://çedilha.br/x", true},
      {"", false},
      // Control characters, wherever they are.
      {"https://ok.example\nfile:///etc/passwd", false},
      {"https://ok.example/\r", false},
      {"https://ok.example/a\tb", false},
      {"mailto:a\x01@example.org", false},
      {"tel:5511\x7f", false},
      {"https://ok.example/\u0085", false},
      {"https://ok.example/\u009f", false},
      {"https://ok.example/\u00a0", true},
  };
  for (const auto& c : cases) EXPECT_EQ(shell_open_allowed(c.address), c.allowed) << c.address;
  // The explicit length keeps the NUL inside the view: 18 characters of address, the NUL and the
  // slash make 20. A plain C string would end at the NUL and leave an address that passes.
  EXPECT_FALSE(shell_open_allowed(std::string_view("https://ok.example\0/x", 20)));
}

// A fake xdg-open first on PATH records what it was handed.
class ShellOpenLaunch : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so the template must be a writable array.
    char tmpl[] = "/tmp/quarn-open-XXXXXX";
    dir_ = mkdtemp(tmpl);
    record_ = dir_ / "opened";
    std::ofstream s(dir_ / "xdg-open");
    // Writes to a temporary name and renames it at the end, so once the record file exists it is
    // complete.
    s << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '" << record_.string()
      << ".tmp'\nmv '" << record_.string() << ".tmp' '" << record_.string() << "'\n";
    // The script must be flushed and closed before it is executed.
    s.close();
    fs::permissions(dir_ / "xdg-open", fs::perms::owner_all);
    // Copied into a string, because the setenv below may invalidate the pointer getenv returned.
    old_path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (dir_.string() + ":" + old_path_).c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", old_path_.c_str(), 1);
    fs::remove_all(dir_);
  }
  std::string recorded() {
    // The handler runs in its own process, so this polls for up to 500 times 10 ms, 5 seconds. If
    // no record appears, the result is an empty string.
    for (int i = 0; i < 500 && !fs::exists(record_); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_, record_;
  std::string old_path_;
};

TEST_F(ShellOpenLaunch, HandsTheAddressAsOneArgumentWithoutAShell) {
  // The space, semicolon, $( ), ampersand and quotes would split or run in a shell. The fake
  // handler prints one line per argument, so the address followed by a single newline proves that
  // it arrived whole.
  const std::string address = "https://example.org/a b;touch /tmp/x$(id)&c='d'";
  auto r = invoke_plugin("plugin:shell|open", {{"path", address}}, "main", true);
  ASSERT_TRUE(r.has_value()) << r.error();
  EXPECT_TRUE(r->is_null());
  EXPECT_EQ(recorded(), address + "\n");
}

TEST_F(ShellOpenLaunch, AddressOutsideTheGateIsRefusedAndNothingStarts) {
  auto r = invoke_plugin("plugin:shell|open", {{"path", "file:///etc/passwd"}}, "main", true);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error(),
            "invalid args `path` for command `open`: the address does not match "
            "^((mailto:\\w+)|(tel:\\w+)|(https?://\\w+)).+");
  // Both addresses begin with text the pattern accepts, so it is the control character that gets
  // them refused, with its own message.
  for (const char* address : {"https://ok.example\nfile:///etc/passwd", "https://ok.example\r\n-x"}) {
    auto broken = invoke_plugin("plugin:shell|open", {{"path", address}}, "main", true);
    ASSERT_FALSE(broken.has_value());
    EXPECT_EQ(broken.error(),
              "invalid args `path` for command `open`: the address contains a control character");
  }
  auto missing = invoke_plugin("plugin:shell|open", {{"with", "firefox"}}, "main", true);
  ASSERT_FALSE(missing.has_value());
  EXPECT_EQ(missing.error(),
            "invalid args `path` for command `open`: command open missing required key path");
  auto typed = invoke_plugin("plugin:shell|open", {{"path", 5}}, "main", true);
  ASSERT_FALSE(typed.has_value());
  EXPECT_TRUE(typed.error().starts_with("invalid args `path` for command `open`: invalid type: number"));
  // Gives a handler started by one of the calls above time to leave its record before the absence
  // is checked.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(fs::exists(record_));
}
