// The embedded page in the real window on a virtual display: the fixture table served through
// the host's scheme, and quarn itself with its own table.
#include <gtest/gtest.h>
#include <sodium.h>

#include <nlohmann/json.hpp>
#include <string_view>
#include <thread>

#include "../support/process.h"
#include "../support/x11_window.h"

// Last: Xlib's macros (None, Bool, ...) clash with the headers above.
#include <X11/Xlib.h>

using nlohmann::json;
using namespace quarn::test;
using namespace std::chrono_literals;

namespace {

// The folder comes from the build as a macro. The expected bytes are read from it, so the served
// content is compared with the files on disk.
const std::filesystem::path fixture = QUARN_FIXTURE_DIR;

// Hashes the bytes and returns lowercase hex, the form in which the page reports what it fetched.
std::string sha256_hex(const std::string& bytes) {
  unsigned char d[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(d, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  std::string out;
  for (unsigned char c : d) {
    // Two digits and the terminating NUL. The 02 keeps the leading zero, so byte 10 becomes 0a and
    // the text has a fixed length.
    char b[3];
    std::snprintf(b, sizeof b, "%02x", c);
    out += b;
  }
  return out;
}

// Waits up to 60 seconds for a stderr line holding the mark and parses the JSON behind it. The
// mark is searched for, not assumed at the start, so text before it does no harm. For a line
// starting with QUARN-RELOAD, 12 characters, parsing begins at index 13.
json result_of(Child& child, const std::string& mark) {
  auto line = child.wait_for_line(mark + " ", 60s, Child::Stream::err);
  if (!line) {
    // Without the page's line, what the window printed is the only clue.
    const std::string& err = child.text(Child::Stream::err);
    // Reports at most the last 4000 bytes, the part nearest to the failure.
    ADD_FAILURE() << "no " << mark << " line; the window printed:\n"
                  << err.substr(err.size() > 4000 ? err.size() - 4000 : 0);
    // A JSON null is not an object, so the is_object assertion in the callers ends their test.
    return json();
  }
  return json::parse(line->substr(line->find(mark + " ") + mark.size() + 1));
}

// Closes the window titled `title` as a window manager's close button does.
bool close_window(const std::string& title) {
  // Null means no display could be opened. That returns false, the same answer as a title that is
  // not found.
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  ::Window window = quarn::test::find_window(display, DefaultRootWindow(display), title);
  // The search is made once, without waiting, so the window must already be open. An id of 0 means
  // not found; then nothing is closed, but the display connection still is.
  if (window != 0) quarn::test::close_window(display, window);
  XCloseDisplay(display);
  return window != 0;
}

// The probe page fetches each path, prints one result line, reloads itself and prints a second, so
// the marks are awaited in that order. The data folder is declared before the child and therefore
// outlives it.
TEST(FixtureWindow, EveryRequestIsAnsweredFromTheTable) {
  TempDir data;
  Child probe(build_dir() / "context_window_probe", {data.path().string()}, {});
  const json r = result_of(probe, "QUARN-RESULT");
  ASSERT_TRUE(r.is_object()) << "no result from the page";
  EXPECT_EQ(r["origin"], "quarn://localhost");
  EXPECT_EQ(r["version"], (json{{"value", "3.0.138"}}));
  EXPECT_EQ(r["styled"], "0px") << "the style sheet applies";
  // Streaming compilation takes only a response typed application/wasm.
  EXPECT_EQ(r["wasmStreamed"], true) << r["wasmStreamed"].dump();
  // A path is answered by its own file, else by the matching .html file or the folder's
  // index.html, else by the root page: /about gives about.html, /docs gives docs/index.html, and
  // the missing image gives index.html. The model shard has no extension and is typed text/html
  // although its own bytes are served.
  struct C {
    const char* path;
    const char* file;
    const char* type;
  } cases[] = {
      {"/", "index.html", "text/html"},
      {"/index.html", "index.html", "text/html"},
      {"/home", "index.html", "text/html"},
      {"/about", "about.html", "text/html"},
      {"/docs", "docs/index.html", "text/html"},
      {"/img/missing.png", "index.html", "text/html"},
      {"/models/none-shard9", "index.html", "text/html"},
      {"/models/tiny_face_detector_model-shard1", "models/tiny_face_detector_model-shard1", "text/html"},
      {"/img/logo-vertical.png", "img/logo-vertical.png", "image/png"},
      {"/assets/index-Fx1.css", "assets/index-Fx1.css", "text/css"},
      {"/img/placeholder.svg", "img/placeholder.svg", "image/svg+xml"},
      {"/assets/index-Fx1.js", "assets/index-Fx1.js", "text/javascript"},
      {"/wasm/tfjs-backend-wasm-simd.wasm", "wasm/tfjs-backend-wasm-simd.wasm", "application/wasm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const json& f = r["fetched"][c.path];
    const std::string bytes = read_file(fixture / c.file);
    // Paths without a file of their own also answer 200, so the hash below is what tells the
    // fallback from a real hit.
    EXPECT_EQ(f["status"], 200);
    EXPECT_EQ(f["type"], c.type);
    EXPECT_EQ(f["length"], bytes.size());
    EXPECT_EQ(f["sha256"], sha256_hex(bytes));
  }
  // The page then reloads itself at a client-side route and gets the page again.
  const json reload = result_of(probe, "QUARN-RELOAD");
  ASSERT_TRUE(reload.is_object()) << "no page after the reload at /home";
  EXPECT_EQ(reload, (json{{"path", "/home"}, {"title", "fixture page"}, {"script", "fixture script ran"}}));
}

// settle turns a rejected call into an error member, so a refusal becomes data and does not end
// the script. The stored value is read before it is written, which is why a first run reports
// null. The click on inner has to bubble up to the link around it. After the attempt to leave the
// origin the script waits 300 ms before noting the address, so that a navigation that was let
// through would cut the result line off or show in it.
constexpr const char* kPage = R"HTML(<!doctype html>
<html><head><meta charset="utf-8"><title>context check</title></head><body>
<a id="manual" target="_blank" href="https://example.org/manual?page=2"><span id="inner">manual</span></a>
<a id="script" target="_blank" href="javascript:void(0)">not an address</a>
<a id="same" href="#top">same window</a>
<script>
(async () => {
  const b = window.__quarnBridge;
  const settle = (p) => p.then((value) => ({ value }), (error) => ({ error }));
  const text = async (p) => { const r = await fetch(p); return [r.status, r.headers.get('content-type'), await r.text()]; };
  const stored = localStorage.getItem('probe');
  localStorage.setItem('probe', 'kept');
  const out = {
    start: location.pathname,
    stored,
    version: await settle(b.invoke('plugin:app|version')),
    identifier: await settle(b.invoke('plugin:app|identifier', {})),
    setSize: await settle(b.invoke('plugin:window|set_size', { width: 10, height: 10 })),
    open: await settle(b.invoke('plugin:shell|open', { path: 'file:///etc/passwd' })),
    greet: await settle(b.invoke('greet', { name: 'Ana' })),
    root: await text('/'), index: await text('/index.html'), route: await text('/inspection-full'),
    camera: await navigator.mediaDevices.getUserMedia({ video: true }).then(() => 'granted', (e) => e.name),
  };
  for (const id of ['script', 'inner', 'same']) document.getElementById(id).click();
  location.assign('https://example.org/');
  await new Promise((r) => setTimeout(r, 300));
  out.after = location.href;
  console.log('QUARN-RESULT ' + JSON.stringify(out));
})();
</script></body></html>
)HTML";

// Starts the program twice with the same home folder, so the second start can find what the first
// one stored. The page, the folder and the PATH entry for the handler are shared by both runs.
TEST(AppWindow, VersionRefusalsPageFallbackCameraAndStoredData) {
  TempDir dir, home;
  const auto page = dir.path() / "page.html";
  write_file(page, kPage);
  // A stand-in for the desktop's address handler records what it is handed.
  const auto opened = dir.path() / "opened";
  write_file(dir.path() / "bin" / "xdg-open",
             "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + opened.string() + "'\n");
  std::filesystem::permissions(dir.path() / "bin" / "xdg-open", std::filesystem::perms::owner_all);
  const std::map<std::string, std::optional<std::string>> env{
      {"LOCALAPPDATA", home.path().string()},
      {"QUARN_TEST_PAGE", page.string()},
      {"PATH", (dir.path() / "bin").string() + ":" + std::getenv("PATH")}};
  // The value the page should find at start: the empty string stands for nothing stored yet and is
  // compared as a JSON null below.
  for (const char* stored : {"", "kept"}) {
    SCOPED_TRACE(stored);
    Child quarn(build_dir() / "quarn-test-host", {}, env);
    const json r = result_of(quarn, "QUARN-RESULT");
    ASSERT_TRUE(r.is_object()) << "no result from the page";
    EXPECT_EQ(r["start"], "/") << "the page opens at the root, where its router starts";
    EXPECT_EQ(r["stored"], *stored ? json(stored) : json()) << "local storage survives a restart";
    EXPECT_EQ(r["version"], (json{{"value", "3.0.138"}}));
    EXPECT_EQ(r["identifier"], (json{{"value", "com.veloradesk.app"}}));
    EXPECT_EQ(r["setSize"], (json{{"error",
                                   "plugin:window|set_size not allowed on window \"main\", origin: local. No "
                                   "capability grants it; permissions associated with this command: "
                                   "core:window:allow-set-size"}}));
    // The shell command itself is permitted here; the refusal comes from the address gate, unlike
    // the one for set_size above.
    EXPECT_EQ(r["open"], (json{{"error",
                                "invalid args `path` for command `open`: the address does not match "
                                "^((mailto:\\w+)|(tel:\\w+)|(https?://\\w+)).+"}}));
    EXPECT_EQ(r["greet"], (json{{"value", "Hello, Ana! You've been greeted from C++!"}}));
    const std::string doc = read_file(page);
    // The braces hold no key and value pairs, so this is an array of status, type and text. All
    // three paths must give the very same file.
    EXPECT_EQ(r["root"], (json{200, "text/html", doc}));
    EXPECT_EQ(r["index"], r["root"]);
    EXPECT_EQ(r["route"], r["root"]);
    EXPECT_EQ(r["camera"], "granted") << "the app's page may use the camera";
    EXPECT_EQ(r["after"], "quarn://localhost/#top") << "navigation off the origin is refused";
    // Only the link that opens a new window with an address went to the system's handler.
    for (int i = 0; i < 100 && !std::filesystem::exists(opened); ++i) std::this_thread::sleep_for(20ms);
    // The exact single line also shows that neither the javascript: link, the same-window link nor
    // the refused navigation reached the handler.
    EXPECT_EQ(read_file(opened), "https://example.org/manual?page=2\n");
    // Otherwise the second run would find the old file at once, and its own line would be appended
    // to it.
    std::filesystem::remove(opened);
    ASSERT_TRUE(close_window("Velora Desk"));
    // The first process must have ended, and cleanly, before the loop starts the next one on the
    // same data folder.
    EXPECT_EQ(quarn.wait(30s).exit_code, 0);
  }
  // The web view's data belongs under LOCALAPPDATA in a folder named after the identifier.
  EXPECT_TRUE(std::filesystem::is_directory(home.path() / "com.veloradesk.app" / "webview"));
}

}  // namespace

// The arguments go to rerun_under_xvfb before InitGoogleTest sees them, because InitGoogleTest
// removes the flags it recognises from argv.
int main(int argc, char** argv) {
  quarn::test::rerun_under_xvfb(argc, argv);
  // sodium_init returns 1 when the library is already initialised, so only a negative result is a
  // failure. It has to come before the tests, which hash with the library.
  if (sodium_init() < 0) return 1;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
