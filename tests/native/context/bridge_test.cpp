// The bridge's road for plugin: calls: every one is checked against the capabilities before a
// plug-in sees it; the page's own commands never are.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "lib/bridge.h"
#include "lib/commands.h"
#include "platform/main_thread.h"

using nlohmann::json;

namespace {

// Returns the parsed reply to one request. The callback writes through a reference to the local
// reply, so handle_request has to answer before it returns. With no answer by then the result is a
// JSON null, which equals none of the expected objects.
json call(const std::string& request, const std::string& window, bool local) {
  json reply;
  quarn::handle_request(
      request, window, &quarn::command_dispatch,
      [&](quarn::Reply r) { reply = json::parse(quarn::reply_json(r)); }, local);
  return reply;
}

class Bridge : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite, so both tests dispatch from a thread already
  // marked as the main one.
  static void SetUpTestSuite() { quarn::platform::mark_main_thread(); }
};

// The refusals differ by cause. version is granted to the local main window only, so the window
// second and the remote origin both get the existing grant quoted back, while close has no grant
// at all. The shell request passes the check and fails later, on its arguments, because a bytes
// payload has no path key.
TEST_F(Bridge, PluginCallsAreCheckedForWindowAndOrigin) {
  struct C {
    const char* request;
    const char* window;
    bool local;
    json reply;
  } cases[] = {
      {R"({"cmd":"plugin:app|version"})", "main", true, {{"ok", true}, {"value", "3.0.138"}}},
      {R"({"cmd":"plugin:app|version","args":{"ignored":1}})",
       "main",
       true,
       {{"ok", true}, {"value", "3.0.138"}}},
      {R"({"cmd":"plugin:app|name"})", "main", true, {{"ok", true}, {"value", "com.veloradesk.app"}}},
      {R"({"cmd":"plugin:app|version"})",
       "second",
       true,
       {{"ok", false},
        {"error",
         "plugin:app|version not allowed on window \"second\", origin: local. Allowed on: [windows: "
         "\"main\", origin: "
         "local] by capability default, permission core:app:allow-version; permissions associated with this "
         "command: "
         "core:app:allow-version"}}},
      {R"({"cmd":"plugin:app|version"})",
       "main",
       false,
       {{"ok", false},
        {"error",
         "plugin:app|version not allowed on window \"main\", origin: remote. Allowed on: [windows: \"main\", "
         "origin: "
         "local] by capability default, permission core:app:allow-version; permissions associated with this "
         "command: "
         "core:app:allow-version"}}},
      {R"({"cmd":"plugin:window|close"})",
       "main",
       true,
       {{"ok", false},
        {"error",
         "plugin:window|close not allowed on window \"main\", origin: local. No capability grants it; "
         "permissions associated with this command: core:window:allow-close"}}},
      {R"({"cmd":"plugin:shell|open","bytes":[104,116]})",
       "main",
       true,
       {{"ok", false},
        {"error",
         "invalid args `path` for command `open`: command open expected a value for key path but the IPC "
         "call used a bytes payload"}}},
  };
  // The whole object is compared, so an extra or missing member fails as much as a wrong text.
  for (const auto& c : cases)
    EXPECT_EQ(call(c.request, c.window, c.local), c.reply) << c.request << " " << c.window;
}

// greet succeeds from second and from a remote main, the two callers that are refused
// plugin:app|version above.
TEST_F(Bridge, OwnCommandsAreNeverCheckedAgainstTheTable) {
  const json greeted{{"ok", true}, {"value", "Hello, Ana! You've been greeted from C++!"}};
  EXPECT_EQ(call(R"({"cmd":"greet","args":{"name":"Ana"}})", "second", true), greeted);
  EXPECT_EQ(call(R"({"cmd":"greet","args":{"name":"Ana"}})", "main", false), greeted);
}

}  // namespace
