// The kiosk settings file: where it is looked for, its failures, and the lookups' truthiness.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <thread>
#include <tuple>

#include "../support/process.h"
#include "config/config.h"

using nlohmann::json;
using namespace quarn;

namespace {

// Each test gets a fresh object, so `home` is a new folder every time, while environment variables
// belong to the whole process. Tests unset or replace them without restoring them, which works
// because SetUp sets the one that is looked at first again before every test.
class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument makes setenv overwrite, since an earlier test leaves this variable
    // pointing at its own folder.
    setenv("LOCALAPPDATA", home.path().c_str(), 1);
    // Only the path is composed here. A test has no settings file until it calls write().
    file = home.path() / "quarn" / "quarn.config.json";
  }
  // Also called right after the quarn folder was removed, so it relies on write_file creating the
  // parent folder.
  void write(const std::string& text) { test::write_file(file, text); }
  test::TempDir home;
  std::filesystem::path file;
};

// Removes the variables one by one, so that each step uncovers the next source: LOCALAPPDATA wins
// over XDG_DATA_HOME, which wins over HOME.
TEST_F(Settings, FolderComesFromLocalAppDataThenTheXdgFolders) {
  EXPECT_EQ(*config::config_dir(), home.path() / "quarn");
  unsetenv("LOCALAPPDATA");
  setenv("XDG_DATA_HOME", "/xdg/data", 1);
  EXPECT_EQ(*config::config_dir(), std::filesystem::path("/xdg/data/quarn"));
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/home/kiosk", 1);
  // HOME is not a data folder itself, so `.local/share` goes in between, while the other two
  // variables get only `quarn` appended.
  EXPECT_EQ(*config::config_dir(), std::filesystem::path("/home/kiosk/.local/share/quarn"));
}

TEST_F(Settings, MissingFolderVariable) {
  // All three have to go: any one left set would supply a folder and hide the error.
  unsetenv("LOCALAPPDATA");
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  EXPECT_EQ(config::config_dir().error(), "Failed to get %AppData%\\Local directory");
  // The reader passes the folder's error on unchanged, while the lookups turn it into no value or
  // false, so their callers need no error handling.
  EXPECT_EQ(config::read_quarn_config().error(), "Failed to get %AppData%\\Local directory");
  EXPECT_FALSE(config::get_config_value("name"));
  EXPECT_FALSE(config::update_enabled());
}

// Every case begins without the quarn folder, lets `arrange` put one obstacle in place, then
// expects the same error from both readers and an empty or false answer from each lookup called.
TEST_F(Settings, FailuresOfTheFile) {
  const std::string path = file.string();
  struct Case {
    std::string name;
    std::function<void()> arrange;
    std::string error_prefix;
    // True compares the whole message. False is for errors that end in the JSON parser's own
    // wording: only the prefix is fixed, but some detail must follow it.
    bool exact;
  };
  const std::vector<Case> cases{
      {"no file", [] {}, "Config file not found: " + path, true},
      {"a folder in the file's place", [&] { std::filesystem::create_directories(file); },
       "Failed to read file: Is a directory (os error 21) at " + path, true},
      {"bytes that are not UTF-8", [&] { write("{\"name\":\"\xff\"}"); },
       "Failed to read file: stream did not contain valid UTF-8 at " + path, true},
      {"not JSON", [&] { write("{\"name\": "); }, "Failed to parse JSON: ", false},
      {"empty file", [&] { write(""); }, "Failed to parse JSON: ", false},
      {"two documents", [&] { write("{} {}"); }, "Failed to parse JSON: ", false},
      // Whatever the reader refuses is a parse failure, never an end of the program.
      {"a number beyond a double", [&] { write(R"({"scalePrecision":1e400})"); },
       "Failed to parse JSON: ", false},
      {"a negative one, nested", [&] { write(R"({"scalePrecision":{"inspection":[-1e400]}})"); },
       "Failed to parse JSON: ", false},
      {"nesting past the bound", [&] { write(std::string(100000, '[') + std::string(100000, ']')); },
       "Failed to parse JSON: nesting deeper than 512 levels", true},
      {"objects nested past the bound",
       [&] {
         std::string text;
         // Builds 600 opened objects, closed again below, so the text is well-formed JSON and only
         // its depth, above 512, can be the reason for refusal.
         for (int i = 0; i < 600; ++i) text += R"({"a":)";
         write(text + "1" + std::string(600, '}'));
       },
       "Failed to parse JSON: nesting deeper than 512 levels", true},
      // Neither blocks nor reads without end.
      {"a FIFO in the file's place",
       [&] {
         // mkfifo does not create missing folders, and the loop has just removed this one.
         std::filesystem::create_directories(file.parent_path());
         // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a
         // reader that did not look at the file type first would hang the test. A failed ASSERT
         // leaves only this lambda, not the test.
         ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
       },
       "Failed to read file: not a regular file at " + path, true},
      {"a link to /dev/zero",
       [&] {
         std::filesystem::create_directories(file.parent_path());
         // /dev/zero never reaches an end of file, so reading to the end before checking would not
         // finish.
         std::filesystem::create_symlink("/dev/zero", file);
       },
       "Failed to read file: not a regular file at " + path, true},
      {"a file over 1 MiB", [&] { write(R"({"name":")" + std::string(1 << 20, 'x') + R"("})"); },
       "Failed to read file: larger than 1048576 bytes at " + path, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears whatever the previous case left at the path, be it a folder, a FIFO or a link. For a
    // link, remove_all deletes the link and not its target.
    std::filesystem::remove_all(home.path() / "quarn");
    c.arrange();
    auto doc = config::read_quarn_config();
    // Stops the test here, because error() may only be asked of a result that holds no document.
    ASSERT_FALSE(doc);
    if (c.exact)
      EXPECT_EQ(doc.error(), c.error_prefix);
    else
      EXPECT_TRUE(doc.error().starts_with(c.error_prefix) && doc.error().size() > c.error_prefix.size())
          << doc.error();
    // Both entry points must report the same failure in the same words.
    EXPECT_EQ(config::load_config_file().error(), doc.error());
    EXPECT_FALSE(config::get_config_value("name"));
    EXPECT_FALSE(config::scale_debug_enabled());
    EXPECT_FALSE(config::is_development_environment());
  }
}

TEST_F(Settings, DepthAndSizeUpToTheirBoundsAreRead) {
  // The object written around these 511 arrays is a level too, which makes exactly 512, the
  // deepest nesting accepted.
  const std::string deep = std::string(511, '[') + "1" + std::string(511, ']');
  write(R"({"deep":)" + deep + "}");
  EXPECT_EQ(config::read_quarn_config()->dump(), R"({"deep":)" + deep + "}");
  // Brackets inside texts are no nesting.
  write(R"({"name":")" + std::string(5000, '[') + R"("})");
  EXPECT_EQ(config::get_config_value("name"), json(std::string(5000, '[')));
  const std::string head = R"({"name":")", tail = R"("})";
  // The head has 9 bytes and the tail 2, so 1048565 filler bytes bring the file to exactly
  // 1048576, the largest size still read.
  write(head + std::string((1 << 20) - head.size() - tail.size(), 'x') + tail);
  ASSERT_TRUE(config::read_quarn_config()) << config::read_quarn_config().error();
}

// Unknown keys, nested objects and nulls survive the reading. The comparison is between parsed
// values, so the line break inside the second literal does not matter.
TEST_F(Settings, DocumentIsReturnedUnchangedAndLookupsSeeTopLevelKeys) {
  write(
      R"({"name":"Kiosk 7","scalePrecision":{"inspection":0.5},"locationId":3,"unknown":[1],"scalePort":null})");
  EXPECT_EQ(*config::read_quarn_config(),
            json::parse(R"({"name":"Kiosk 7","scalePrecision":{"inspection":0.5},
      "locationId":3,"unknown":[1],"scalePort":null})"));
  EXPECT_EQ(config::get_config_value("name"), json("Kiosk 7"));
  EXPECT_EQ(config::get_config_value("scalePort"), json(nullptr));  // null is a value
  EXPECT_FALSE(config::get_config_value("inspection"));             // only top-level keys
  // Keys are matched with their letter case.
  EXPECT_FALSE(config::get_config_value("Name"));

  // A top-level array is a valid document for the reader, but it has no keys, so the lookup finds
  // nothing even though an element holds the name.
  write(R"([{"name":"Kiosk 7"}])");
  EXPECT_EQ(*config::read_quarn_config(), json::parse(R"([{"name":"Kiosk 7"}])"));
  EXPECT_FALSE(config::get_config_value("name"));
}

// Without a ScopedReading nothing is remembered between calls: a rewritten or deleted file shows
// in the very next lookup.
TEST_F(Settings, EveryLookupReadsTheFileAnew) {
  write(R"({"tauriEnableUpdate":true})");
  EXPECT_TRUE(config::update_enabled());
  write(R"({"tauriEnableUpdate":false})");
  EXPECT_FALSE(config::update_enabled());
  std::filesystem::remove(file);
  EXPECT_EQ(config::read_quarn_config().error(), "Config file not found: " + file.string());
  EXPECT_FALSE(config::update_enabled());
}

TEST_F(Settings, OneReadingServesEveryLookupWhileItLives) {
  write(R"({"tauriEnableUpdate":true,"scaleDebug":true})");
  {
    // Takes the file's content now. Until the end of the block, this thread's lookups answer from
    // it and not from the disk.
    const config::ScopedReading reading;
    // Also leaves out scaleDebug, so both true answers below can only come from the held document.
    write(R"({"tauriEnableUpdate":false})");
    EXPECT_TRUE(config::update_enabled());
    EXPECT_TRUE(config::scale_debug_enabled());
    EXPECT_EQ(config::read_quarn_config()->at("tauriEnableUpdate"), true);
    // The held reading belongs to the thread that made it, so this thread sees the rewritten file
    // and gets false.
    std::thread other([] { EXPECT_FALSE(config::update_enabled()) << "another thread reads the file"; });
    other.join();
    {
      // A nested reading reads the file anew and takes precedence. When it ends, the outer one
      // applies again, which the true after this block shows.
      const config::ScopedReading inner;
      EXPECT_FALSE(config::update_enabled());
    }
    EXPECT_TRUE(config::update_enabled());
  }
  EXPECT_FALSE(config::update_enabled());
  EXPECT_FALSE(config::scale_debug_enabled());
  // A failed reading is held as it is.
  std::filesystem::remove(file);
  // The error is held just like a document: the file written next stays unseen while `missing`
  // lives.
  const config::ScopedReading missing;
  write(R"({"tauriEnableUpdate":true})");
  EXPECT_EQ(config::read_quarn_config().error(), "Config file not found: " + file.string());
  EXPECT_FALSE(config::update_enabled());
}

TEST_F(Settings, Truthiness) {
  // The value, then whether it is true exactly and whether it switches the scale's diagnostics
  // and the update check on (there the text counts in any letter case).
  const std::vector<std::tuple<std::string, bool, bool>> cases{
      {"true", true, true},        {"\"true\"", true, true},    {"\"TRUE\"", false, true},
      {"\"True\"", false, true},   {"\"tRUe\"", false, true},   {"\" true\"", false, false},
      {"\"true \"", false, false}, {"\"tru\"", false, false},   {"\"truee\"", false, false},
      {"1", false, false},         {"\"1\"", false, false},     {"\"yes\"", false, false},
      {"false", false, false},     {"\"FALSE\"", false, false}, {"null", false, false},
      {"[true]", false, false},    {"{}", false, false},
  };
  for (const auto& [value, exact, flag] : cases) {
    SCOPED_TRACE(value);
    // The strict form accepts only the boolean and the lower-case text. Numbers, other words and
    // surrounding spaces count as false in both forms.
    EXPECT_EQ(config::is_true_value(json::parse(value)), exact);
    EXPECT_EQ(config::is_true_flag(json::parse(value)), flag);
    // The value is spliced in as raw JSON, quotes included: "TRUE" gives
    // {"scaleDebug":"TRUE","tauriEnableUpdate":"TRUE"}, for which both lookups answer true.
    write(R"({"scaleDebug":)" + value + R"(,"tauriEnableUpdate":)" + value + "}");
    EXPECT_EQ(config::scale_debug_enabled(), flag);
    EXPECT_EQ(config::update_enabled(), flag);
  }
  // An empty optional is what a lookup yields for an absent key, and it counts as false.
  EXPECT_FALSE(config::is_true_flag(std::nullopt));
  EXPECT_FALSE(config::is_true_value(std::nullopt));
  write("{}");  // absent
  EXPECT_FALSE(config::scale_debug_enabled());
  EXPECT_FALSE(config::update_enabled());
}

// Unlike the flags, this text has to match in letter case and spacing, and a boolean true does not
// count.
TEST_F(Settings, DevelopmentEnvironmentIsTheExactText) {
  const std::vector<std::pair<std::string, bool>> cases{
      {"\"development\"", true},
      {"\"Development\"", false},
      {"\" development\"", false},
      {"\"production\"", false},
      {"true", false},
      {"null", false},
  };
  for (const auto& [value, expected] : cases) {
    write(R"({"scaleEnvironment":)" + value + "}");
    EXPECT_EQ(config::is_development_environment(), expected) << value;
  }
  write("{}");
  EXPECT_FALSE(config::is_development_environment());
}

}  // namespace
