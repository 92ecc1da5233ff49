// The real window on a virtual display: a page calls the bridge, the window closes, and the
// start-up failures end with 101.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/process.h"
#include "../support/x11_window.h"

// Last: Xlib's macros (None, Bool, ...) clash with the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using nlohmann::json;
using namespace quarn::test;
using namespace std::chrono_literals;

namespace {

// A page that records what the bridge answers and prints it to the console, which the web
// view copies to standard error in test-page mode.
constexpr const char* kPage = R"HTML(<!doctype html>
<html><head><meta charset="utf-8"><title>bridge check</title>
<script>const earlyBridge = typeof window.__quarnBridge;</script>
</head><body><script>
(async () => {
  const b = window.__quarnBridge;
  const settle = (p) => p.then((value) => ({ value }), (error) => ({ error }));
  const out = {
    early: earlyBridge,
    origin: location.origin,
    greet: await settle(b.invoke('greet', { name: 'Ana' })),
    empty: await settle(b.invoke('greet', { name: '' })),
    unknown: await settle(b.invoke('Greet', { name: 'Ana' })),
    missing: await settle(b.invoke('greet')),
    plugin: await settle(b.invoke('plugin:fs|read_text_file', { path: '/etc/passwd' })),
    bytes: await settle(b.invoke('greet', new Uint8Array([65]))),
    settings: await settle(b.invoke('read_quarn_config')),
    frozen: (() => { try { window.__quarnBridge = null; } catch (e) {} return typeof window.__quarnBridge; })(),
  };
  console.log('QUARN-RESULT ' + JSON.stringify(out));
})();
</script></body></html>
)HTML";

// Calls that do not come through the app's own bridge in its top frame: a sandboxed inline
// frame and the page itself posting straight to the message handler. Each answer is recorded.
constexpr const char* kHostilePage = R"HTML(<!doctype html>
<html><head><meta charset="utf-8"><title>hostile callers</title></head><body>
<iframe sandbox="allow-scripts" srcdoc="<script>
  const handler = window.webkit.messageHandlers.quarnBridge;
  const raw = (request) => handler.postMessage(request).then((value) => ({ value }), (error) => ({ error: String(error) }));
  (async () => {
    parent.postMessage({
      settings: await raw(JSON.stringify({ cmd: 'read_quarn_config' })),
      open: await raw(JSON.stringify({ cmd: 'plugin:shell|open', args: { path: 'https://example.org/x' } })),
      guessed: await raw('0'.repeat(64) + JSON.stringify({ cmd: 'read_quarn_config' })),
    }, '*');
  })();
</script>"></iframe>
<script>
const framed = new Promise((resolve) => addEventListener('message', (e) => resolve(e.data)));
(async () => {
  const b = window.__quarnBridge;
  const handler = window.webkit.messageHandlers.quarnBridge;
  const raw = (request) => handler.postMessage(request).then((value) => ({ value }), (error) => ({ error: String(error) }));
  const settle = (p) => p.then((value) => ({ value }), (error) => ({ error: String(error) }));
  const deep = '{"cmd":"greet","args":{"name":"Ana","x":' + '['.repeat(300000) + ']'.repeat(300000) + '}}';
  // Deep enough for the host's bound, shallow enough for the page's own JSON writer.
  let nested = 1;
  for (let i = 0; i < 2000; ++i) nested = [nested];
  const out = {
    frame: await framed,
    rawGreet: await raw(JSON.stringify({ cmd: 'greet', args: { name: 'Ana' } })),
    rawObject: await raw({ cmd: 'greet', args: { name: 'Ana' } }),
    rawDeep: await raw(deep),
    bridgeDeep: await settle(b.invoke('greet', { name: 'Ana', x: nested })),
    after: await settle(b.invoke('greet', { name: 'Ana' })),
  };
  console.log('QUARN-RESULT ' + JSON.stringify(out));
})();
</script></body></html>
)HTML";

// The page's web processes among the descendants of `root`.
std::vector<pid_t> page_processes(pid_t root) {
  // The whole of /proc is read into two maps before any ancestry is followed, because a child can
  // be listed before its parent.
  std::map<pid_t, pid_t> parent;
  std::map<pid_t, std::string> name;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string id = entry.path().filename().string();
    // Besides one folder per process, /proc holds entries such as "self" and "meminfo". Letting
    // only digits through also keeps the std::stoi below from throwing.
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    // A process may exit between the listing and this read. The text is then empty, no bracket is
    // found in it, and the entry is skipped.
    const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // A process name may itself contain spaces and brackets, so it runs from the first "(" to the
    // last ")". For "42 (a) b) S 7 ..." the name is "a) b", and the text from close + 2 on starts
    // with the state "S" and the parent 7.
    const auto open = text.find('('), close = text.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close + 2 > text.size()) continue;
    std::istringstream rest(text.substr(close + 2));
    char state = 0;
    pid_t ppid = 0;
    rest >> state >> ppid;
    const pid_t pid = std::stoi(id);
    parent[pid] = ppid;
    name[pid] = text.substr(open + 1, close - open - 1);
  }
  std::vector<pid_t> found;
  for (const auto& [pid, comm] : name) {
    // Linux keeps only 15 characters of a process name here, so the 16 of "WebKitWebProcess" lose
    // their last "s". Comparing with the full name would match nothing.
    if (!comm.starts_with("WebKitWebProces")) continue;
    // Climbs from parent to parent, so a web process counts even when helper processes sit between
    // it and `root`. The climb ends at pid 1, at 0, or at a parent the scan did not record, which
    // the contains() test turns into 0.
    for (pid_t p = parent[pid]; p > 1; p = parent.contains(p) ? parent[p] : 0)
      if (p == root) {
        found.push_back(pid);
        break;
      }
  }
  return found;
}

using quarn::test::close_window;
using quarn::test::find_window;

// Each test gets a fresh fixture, hence its own page file and its own settings and log folder.
// `home` is handed to the host as LOCALAPPDATA, and `page` as QUARN_TEST_PAGE. A test that needs
// another page overwrites the file before it starts the host.
class RealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running. The test without a display needs
    // this too, since it takes the variable away from the child only.
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
    page = dir.path() / "page.html";
    write_file(page, kPage);
    // This name comes back through read_quarn_config in the first test, which ties the settings
    // answer to this very folder.
    write_file(home.path() / "quarn" / "quarn.config.json", R"({"name":"Kiosk 7"})");
  }
  TempDir dir, home;
  std::filesystem::path page;
};

TEST_F(RealWindow, PageCallsTheBridgeAndClosingTheWindowExitsZero) {
  Child quarn(build_dir() / "quarn-test-host", {},
              {{"LOCALAPPDATA", home.path().string()}, {"QUARN_TEST_PAGE", page.string()}});
  // The page logs this line once, after all its calls have settled, so its arrival means that
  // every answer is in it.
  auto line = quarn.wait_for_line("QUARN-RESULT ", 60s, Child::Stream::err);
  if (!line) {
    const auto done = quarn.wait(1s);
    FAIL() << "no result from the page; output:\n" << done.out << "\nerrors:\n" << done.err;
  }
  // The web view may put text of its own before the message, so the JSON is cut out from the
  // marker on; 13 is the length of "QUARN-RESULT " with its space.
  const auto r = json::parse(line->substr(line->find("QUARN-RESULT ") + 13));
  EXPECT_EQ(r["early"], "object");  // defined before the page's first script
  EXPECT_EQ(r["origin"], "quarn://localhost");
  // The extra parentheses are needed: braces do not stop the preprocessor from splitting macro
  // arguments at the commas inside them.
  EXPECT_EQ(r["greet"], (json{{"value", "Hello, Ana! You've been greeted from C++!"}}));
  // An empty name is a valid value and is greeted as it is; only a missing key is an error, as
  // `missing` below shows.
  EXPECT_EQ(r["empty"], (json{{"value", "Hello, ! You've been greeted from C++!"}}));
  // Command names are matched by case: "Greet" is unknown although "greet" exists.
  EXPECT_EQ(r["unknown"], (json{{"error", "Command Greet not found"}}));
  EXPECT_EQ(
      r["missing"],
      (json{{"error", "invalid args `name` for command `greet`: command greet missing required key name"}}));
  EXPECT_EQ(r["plugin"],
            (json{{"error",
                   "plugin:fs|read_text_file not allowed on window \"main\", origin: local. No capability "
                   "grants it; permissions associated with this command: fs:allow-read-text-file, "
                   "fs:read-all, fs:read-app-specific-dirs-recursive, fs:read-files"}}));
  // A Uint8Array in place of the arguments travels as raw bytes, which have no keys to look `name`
  // up in.
  EXPECT_EQ(r["bytes"], (json{{"error",
                               "invalid args `name` for command `greet`: command greet expected a value for "
                               "key name but the IPC call used a bytes payload"}}));
  EXPECT_EQ(r["settings"], (json{{"value", {{"name", "Kiosk 7"}}}}));
  EXPECT_EQ(r["frozen"], "object");

  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  Window window = 0;
  // The window is looked up from outside, over this test's own X connection, and may not be found
  // at once: up to 100 tries with 100 ms between them, about 10 seconds in all.
  for (int i = 0; i < 100 && window == 0; ++i) {
    window = find_window(display, DefaultRootWindow(display), "Velora Desk");
    if (window == 0) std::this_thread::sleep_for(100ms);
  }
  ASSERT_NE(window, 0u) << "no window titled Velora Desk";
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, window, &attributes);
  EXPECT_EQ(attributes.width, 800);
  EXPECT_EQ(attributes.height, 600);
  close_window(display, window);
  XCloseDisplay(display);

  const auto done = quarn.wait(30s);
  EXPECT_EQ(done.exit_code, 0) << done.err;
}

TEST_F(RealWindow, OnlyTheAppsOwnBridgeReachesTheHost) {
  // This must come before the host starts, since SetUp has already written the ordinary page to
  // the same path.
  write_file(page, kHostilePage);
  // Anything handed to the desktop's address handler would land here.
  const auto opened = dir.path() / "opened";
  write_file(dir.path() / "bin" / "xdg-open",
             "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + opened.string() + "'\n");
  std::filesystem::permissions(dir.path() / "bin" / "xdg-open", std::filesystem::perms::owner_all);
  Child quarn(build_dir() / "quarn-test-host", {},
              {{"LOCALAPPDATA", home.path().string()},
               {"QUARN_TEST_PAGE", page.string()},
               {"PATH", (dir.path() / "bin").string() + ":" + std::getenv("PATH")}});
  auto line = quarn.wait_for_line("QUARN-RESULT ", 90s, Child::Stream::err);
  if (!line) {
    const auto done = quarn.wait(1s);
    FAIL() << "no result from the page; output:\n" << done.out << "\nerrors:\n" << done.err;
  }
  const auto r = json::parse(line->substr(line->find("QUARN-RESULT ") + 13));
  // A refusal is not a rejected promise: the handler answers normally, with JSON text that says
  // "ok":false. Raw calls therefore record it under "value", while errors from b.invoke come back
  // under "error".
  const json refused = {{"value", R"({"ok":false,"error":"Calls from origin null are refused"})"}};
  EXPECT_EQ(r["frame"]["settings"], refused) << "a sandboxed frame reads no settings";
  EXPECT_EQ(r["frame"]["open"], refused) << "nor opens addresses";
  EXPECT_EQ(r["frame"]["guessed"], refused);
  EXPECT_EQ(r["rawGreet"], refused) << "the page itself must go through the bridge";
  EXPECT_EQ(r["rawObject"], refused);
  // This request is nested 300000 deep, yet it gets the plain refusal and not the nesting error.
  // The 2000 levels sent through the bridge below do get the nesting error, as they exceed 512.
  EXPECT_EQ(r["rawDeep"], refused);
  EXPECT_EQ(r["bridgeDeep"], (json{{"error", "invalid request: nesting deeper than 512 levels"}}));
  // The page awaits its calls in order, so this greeting is sent after both deeply nested requests
  // and shows that the host still answers.
  EXPECT_EQ(r["after"], (json{{"value", "Hello, Ana! You've been greeted from C++!"}}))
      << "the window stays up";
  // The frame's open call was answered before the page printed its result, so by now that request
  // has been dealt with.
  EXPECT_FALSE(std::filesystem::exists(opened));

  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const Window window = find_window(display, DefaultRootWindow(display), "Velora Desk");
  ASSERT_NE(window, 0u);
  close_window(display, window);
  XCloseDisplay(display);
  EXPECT_EQ(quarn.wait(30s).exit_code, 0);
}

TEST_F(RealWindow, WithoutADisplayStartUpFailsWith101) {
  // Both variables have to go: GTK can also use Wayland, so on a Wayland desktop the host could
  // still open its window if only DISPLAY were removed.
  const auto done = run(build_dir() / "quarn-test-host", {},
                        {{"LOCALAPPDATA", home.path().string()},
                         {"DISPLAY", std::nullopt},
                         {"WAYLAND_DISPLAY", std::nullopt},
                         {"QUARN_TEST_PAGE", page.string()}},
                        "", 30s);
  EXPECT_EQ(done.exit_code, 101);
  // The message must be the very first thing on standard error, so a warning printed ahead of it
  // fails the test.
  EXPECT_TRUE(done.err.starts_with("Failed to setup app: ")) << done.err;
}

TEST_F(RealWindow, AContextThatFailsToBuildEndsWith101AndTwoReports) {
  // The test page must be named by an absolute path: anything else is refused.
  const auto done = run(build_dir() / "quarn-test-host", {},
                        {{"LOCALAPPDATA", home.path().string()}, {"QUARN_TEST_PAGE", "page.html"}}, "", 30s);
  EXPECT_EQ(done.exit_code, 101);
  std::istringstream err(done.err);
  std::vector<std::string> lines;
  for (std::string l; std::getline(err, l);) lines.push_back(l);
  // Fatal on purpose, because lines[0] and lines[1] are read next. A final newline adds no empty
  // entry, as std::getline yields two lines for "a\nb\n".
  ASSERT_EQ(lines.size(), 2u) << done.err;
  EXPECT_NE(lines[0].find("QUARN_TEST_PAGE"), std::string::npos);
  EXPECT_EQ(lines[1], "the generated application context failed during its creation");
  // The host's log folder lies under this one, as the next test shows, so its absence means that
  // start-up ended before logging to file began.
  EXPECT_FALSE(std::filesystem::exists(home.path() / "com.veloradesk.app"))
      << "nothing is built after the failure";
}

TEST_F(RealWindow, APageProcessThatDiesIsLoggedAndTheStartPageLoadsAgain) {
  // The page prints its marker on every load, so a reload shows up as a second marker line.
  write_file(page, R"HTML(<!doctype html><html><body><script>
console.log('QUARN-PAGE-LOADED ' + location.pathname);
</script></body></html>)HTML");
  Child quarn(build_dir() / "quarn-test-host", {},
              {{"LOCALAPPDATA", home.path().string()}, {"QUARN_TEST_PAGE", page.string()}});
  ASSERT_TRUE(quarn.wait_for_line("QUARN-PAGE-LOADED /", 60s, Child::Stream::err))
      << quarn.text(Child::Stream::err);
  // Taken only after the first marker, when a web process must exist, and kept for comparison with
  // the processes found after the reload.
  const auto processes = page_processes(quarn.pid());
  ASSERT_FALSE(processes.empty()) << "no page process under the kiosk";
  // SIGKILL cannot be caught, so the web process has no chance to shut down in an orderly way and
  // the host sees a crash.
  for (pid_t pid : processes) ::kill(pid, SIGKILL);

  const auto logged = quarn.wait_for_line("The page process ", 60s);
  ASSERT_TRUE(logged) << quarn.text(Child::Stream::out);
  EXPECT_NE(logged->find("[quarn_lib][ERROR] The page process crashed; loading the start page again"),
            std::string::npos)
      << *logged;
  ASSERT_TRUE(quarn.wait_for_line("QUARN-PAGE-LOADED /", 60s, Child::Stream::err))
      << "the start page did not load again:\n"
      << quarn.text(Child::Stream::err);
  const auto again = page_processes(quarn.pid());
  EXPECT_FALSE(again.empty());
  // None of the processes now running may be one of those killed, so the page must be living in a
  // new process.
  for (pid_t pid : again) EXPECT_EQ(std::count(processes.begin(), processes.end(), pid), 0);
  // The host is still running at this point, so the message must reach the log file when it is
  // logged and not only at exit.
  EXPECT_NE(read_file(home.path() / "com.veloradesk.app" / "logs" / "com.veloradesk.app.log")
                .find("The page process crashed; loading the start page again"),
            std::string::npos);

  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const Window window = find_window(display, DefaultRootWindow(display), "Velora Desk");
  ASSERT_NE(window, 0u);
  // After the recovery the window must still close like an undisturbed one, with exit code 0.
  close_window(display, window);
  XCloseDisplay(display);
  EXPECT_EQ(quarn.wait(30s).exit_code, 0);
}

}  // namespace

int main(int argc, char** argv) {
  // This has to come before InitGoogleTest, which removes the flags it knows from argv; a rerun
  // started later would lose a --gtest_filter.
  quarn::test::rerun_under_xvfb(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
