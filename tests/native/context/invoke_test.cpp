// build/quarn-invoke acts as the window "main" of the app's origin: the same check and commands.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "../support/process.h"

using nlohmann::json;
using namespace quarn::test;

// Each input line is one request and each output line one reply, in the same order. The updater
// request passes the check and then finds no such command, while the fs request is stopped by the
// check itself. Refusals are ordinary replies, so the exit code is still 0.
TEST(InvokeTool, CoreCommandsThroughTheSameCheck) {
  TempDir home;
  // LOCALAPPDATA points into a temporary folder, so the run does not depend on the user's own
  // data.
  const auto done = run(build_dir() / "quarn-invoke", {}, {{"LOCALAPPDATA", home.path().string()}},
                        "{\"cmd\":\"plugin:app|version\"}\n"
                        "{\"cmd\":\"plugin:app|identifier\"}\n"
                        "{\"cmd\":\"plugin:updater|install\"}\n"
                        "{\"cmd\":\"plugin:fs|write_file\",\"args\":{\"path\":\"/tmp/x\"}}\n");
  ASSERT_EQ(done.exit_code, 0) << done.err;
  std::istringstream out(done.out);
  std::vector<json> replies;
  for (std::string line; std::getline(out, line);) replies.push_back(json::parse(line));
  // Must stop the test on a short answer, because the lines below index all four replies.
  ASSERT_EQ(replies.size(), 4u) << done.out;
  EXPECT_EQ(replies[0], (json{{"ok", true}, {"value", "3.0.138"}}));
  EXPECT_EQ(replies[1], (json{{"ok", true}, {"value", "com.veloradesk.app"}}));
  EXPECT_EQ(replies[2], (json{{"ok", false}, {"error", "Command plugin:updater|install not found"}}));
  EXPECT_EQ(replies[3], (json{{"ok", false},
                              {"error",
                               "plugin:fs|write_file not allowed on window \"main\", origin: local. No "
                               "capability grants it; permissions associated with this command: "
                               "fs:allow-write-file, fs:write-all, fs:write-files"}}));
}
