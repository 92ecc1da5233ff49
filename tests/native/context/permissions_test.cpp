/*
 * Checks the permission data and the functions that read it. The first tests count the resolved
 * table and the manifests, so a grant that is lost or added shows up as a changed number. The
 * later ones call check_command, permissions_allowing and glob_match with fixed inputs and compare
 * the results, including the full refusal texts. The data and the texts are linked: a refusal
 * quotes the grants of the table and the permissions of the manifests, so changing a capability
 * can alter both.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "context/context.h"

using namespace quarn::context;

// Each updater command carries two grants and each other command one, so 4 updater commands and 86
// others give the 90. All grants are for local pages in the window main.
TEST(ResolvedTable, HoldsNinetyCommandsWithTheUpdaterReachedTwice) {
  auto all = allowed_commands();
  ASSERT_EQ(all.size(), 90u);
  std::map<std::string, int> per_module;
  int single = 0;
  for (const auto& cmd : all) {
    std::string key(cmd.key);
    ASSERT_TRUE(key.starts_with("plugin:")) << key;
    // The prefix plugin: is 7 characters long. For plugin:app|version the bar is at index 10, so
    // substr(7, 3) yields app.
    per_module[key.substr(7, key.find('|') - 7)]++;
    if (key.starts_with("plugin:updater|")) {
      ASSERT_EQ(cmd.grants.size(), 2u) << key;
      for (const auto& g : cmd.grants) {
        EXPECT_EQ(g.capability, "desktop-capability");
        // The two updater grants name the same capability and the same permission; the command is
        // reached twice, not in two ways.
        EXPECT_EQ(g.permission, cmd.grants[0].permission);
      }
    } else {
      ASSERT_EQ(cmd.grants.size(), 1u) << key;
      EXPECT_EQ(cmd.grants[0].capability, "default");
      ++single;
    }
    for (const auto& g : cmd.grants) {
      ASSERT_EQ(g.windows.size(), 1u);
      EXPECT_EQ(g.windows[0], "main");
      EXPECT_TRUE(g.webviews.empty());
      EXPECT_TRUE(g.local);
    }
  }
  EXPECT_EQ(single, 86);
  // The counts add up to 90, so a command moved from one module to another fails here even though
  // the total stays the same.
  std::map<std::string, int> expected{{"app", 4},     {"event", 4},     {"image", 5},  {"menu", 22},
                                      {"path", 8},    {"resources", 1}, {"shell", 1},  {"tray", 11},
                                      {"updater", 4}, {"webview", 4},   {"window", 26}};
  EXPECT_EQ(per_module, expected);
  // The table must stay ordered by key, so a new entry belongs at its sorted place.
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](auto& a, auto& b) { return a.key < b.key; }));
}

TEST(ResolvedTable, GrantsNameThePermissionThatAllowedTheCommand) {
  std::map<std::string, std::string> want{
      {"plugin:app|version", "core:app:allow-version"},
      {"plugin:window|is_maximized", "core:window:allow-is-maximized"},
      {"plugin:shell|open", "shell:allow-open"},
      {"plugin:updater|download_and_install", "updater:allow-download-and-install"},
  };
  for (const auto& cmd : allowed_commands())
    if (auto it = want.find(std::string(cmd.key)); it != want.end()) {
      EXPECT_EQ(cmd.grants[0].permission, it->second);
      // Found commands are struck off, so whatever remains in want at the end is missing from the
      // table. The entry is erased only after its permission has been compared.
      want.erase(it);
    }
  EXPECT_TRUE(want.empty());
}

TEST(Manifests, FourteenWithTheirPermissionAndSetCounts) {
  std::map<std::string, std::pair<size_t, size_t>> got;
  size_t perms = 0, sets = 0;
  // The totals are summed beside the map because two manifests with the same key would collapse
  // into one map entry but still be added twice to the sums.
  for (const auto& m : generated::manifest_summaries()) {
    got[std::string(m.key)] = {m.permissions, m.sets};
    perms += m.permissions;
    sets += m.sets;
  }
  std::map<std::string, std::pair<size_t, size_t>> want{
      {"core", {0, 0}},           {"core:app", {22, 0}},  {"core:event", {8, 0}},
      {"core:image", {10, 0}},    {"core:menu", {44, 0}}, {"core:path", {16, 0}},
      {"core:resources", {2, 0}}, {"core:tray", {22, 0}}, {"core:webview", {36, 0}},
      {"core:window", {148, 0}},  {"fs", {136, 151}},     {"log", {2, 0}},
      {"shell", {10, 0}},         {"updater", {8, 0}}};
  // All 151 sets belong to fs. The key core itself has neither permissions nor sets, yet it must
  // be listed.
  EXPECT_EQ(got, want);
  EXPECT_EQ(perms, 464u);
  EXPECT_EQ(sets, 151u);
}

// Being permitted says nothing about being provided: title passes here although invoke_plugin
// answers that it is not found.
TEST(Check, PermittedCommandFromTheMainWindow) {
  for (auto key :
       {"plugin:app|version", "plugin:app|name", "plugin:app|identifier", "plugin:app|framework_version",
        "plugin:shell|open", "plugin:updater|check", "plugin:window|title"})
    EXPECT_TRUE(check_command(key, "main", true).has_value()) << key;
}

// One refused call with its full text. The wording is compared exactly, so a change to the message
// has to be made here too.
struct Refusal {
  const char* key;
  const char* window;
  bool local;
  const char* text;
};

// Three endings are covered: no capability grants the command, a grant exists for another window
// or origin and is quoted, or the name is unknown. greet falls in the last group, because a
// command without the plugin: prefix is not in the table. The updater commands hold two identical
// grants, but the text quotes the capability and permission just once.
TEST(Check, RefusalsNameTheCommandAndThePermissionsThatWouldAllowIt) {
  const Refusal cases[] = {
      {"plugin:fs|read_file", "main", true,
       "plugin:fs|read_file not allowed on window \"main\", origin: local. No capability grants it; "
       "permissions "
       "associated with this command: fs:allow-read-file, fs:read-all, fs:read-app-specific-dirs-recursive, "
       "fs:read-files"},
      {"plugin:window|set_size", "main", true,
       "plugin:window|set_size not allowed on window \"main\", origin: local. No capability grants it; "
       "permissions "
       "associated with this command: core:window:allow-set-size"},
      {"plugin:window|close", "main", true,
       "plugin:window|close not allowed on window \"main\", origin: local. No capability grants it; "
       "permissions "
       "associated with this command: core:window:allow-close"},
      {"plugin:log|log", "main", true,
       "plugin:log|log not allowed on window \"main\", origin: local. No capability grants it; permissions "
       "associated with this command: log:allow-log"},
      {"plugin:app|version", "second", true,
       "plugin:app|version not allowed on window \"second\", origin: local. Allowed on: [windows: \"main\", "
       "origin: "
       "local] by capability default, permission core:app:allow-version; permissions associated with this "
       "command: "
       "core:app:allow-version"},
      {"plugin:app|version", "main", false,
       "plugin:app|version not allowed on window \"main\", origin: remote. Allowed on: [windows: \"main\", "
       "origin: "
       "local] by capability default, permission core:app:allow-version; permissions associated with this "
       "command: "
       "core:app:allow-version"},
      {"plugin:updater|check", "main", false,
       "plugin:updater|check not allowed on window \"main\", origin: remote. Allowed on: [windows: \"main\", "
       "origin: "
       "local] by capability desktop-capability, permission updater:allow-check; permissions associated with "
       "this "
       "command: updater:allow-check"},
      {"plugin:nothing|here", "main", true,
       "plugin:nothing|here not allowed on window \"main\", origin: local. Command not found"},
      {"greet", "main", true, "greet not allowed on window \"main\", origin: local. Command not found"},
  };
  for (const auto& c : cases) {
    auto r = check_command(c.key, c.window, c.local);
    // error() may be read only when there is no value, so an unexpected permit must stop the test
    // first.
    ASSERT_FALSE(r.has_value()) << c.key;
    EXPECT_EQ(r.error(), c.text);
  }
}

TEST(Check, FileSystemReadTextFileLinesNextIsAllowedByThreePermissionsOfItsOwnManifest) {
  auto p = permissions_allowing("plugin:fs|read_text_file_lines_next");
  // Copying into a set makes the comparison independent of the order in which the permissions are
  // returned.
  std::set<std::string> got(p.begin(), p.end());
  EXPECT_EQ(got,
            (std::set<std::string>{"fs:allow-read-text-file-lines", "fs:allow-read-text-file-lines-next",
                                   "fs:read-all", "fs:read-app-specific-dirs-recursive", "fs:read-files"}));
}

// Matching covers the whole text and is case-sensitive: main matches neither Main nor main2. The
// question mark stands for one character, the star for a run of them, and [!m] for a character
// other than m. An empty pattern matches an empty text.
TEST(Glob, WindowPatterns) {
  struct G {
    const char* p;
    const char* t;
    bool m;
  } cases[] = {{"main", "main", true},  {"main", "Main", false},   {"main", "main2", false},
               {"*", "anything", true}, {"ma?n", "main", true},    {"m*n", "main", true},
               {"m*x", "main", false},  {"[mn]ain", "nain", true}, {"[!m]ain", "main", false},
               {"", "", true},          {"main", "", false}};
  for (const auto& c : cases) EXPECT_EQ(glob_match(c.p, c.t), c.m) << c.p << " ~ " << c.t;
}
