#pragma once
// The native window with its embedded web view. The page is served from an asset source under
// the app's own secure origin (scheme://host/) and talks to the host only through the bridge.
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarn::platform {

struct Asset {
  std::string mime_type;
  std::string body;  // raw bytes
};

// Answers a request path of the app's origin ("/index.html", "/assets/x.js"); no value is a 404.
using AssetSource = std::function<std::optional<Asset>(const std::string& path)>;

// Receives the JSON text of one bridge request ({"cmd","args"}) from the page; `reply` takes the
// JSON reply text ({"ok":true,"value":..} or {"ok":false,"error":".."}) and must be called exactly
// once, on the main thread.
using BridgeHandler = std::function<void(std::string request, std::function<void(std::string reply)> reply)>;

struct WindowOptions {
  std::string label = "main";
  std::string title;
  int width = 800;
  int height = 600;
  std::string scheme = "quarn";
  std::string host = "localhost";
  std::string start_path = "/index.html";
  AssetSource assets;
  BridgeHandler bridge;
  // Persistent local storage and IndexedDB; none keeps the web view's defaults.
  std::optional<std::filesystem::path> data_dir;
  // The window's icon: width x height pixels, 4 bytes each (red, green, blue, alpha).
  std::span<const unsigned char> icon_rgba;
  int icon_width = 0;
  int icon_height = 0;
  // Scripts placed in the app's pages after the bridge, before the page's own.
  std::vector<std::string> page_scripts;
  // A simulated camera in place of the real ones (tests of the real window).
  bool mock_camera = false;
  // Copies the page's console lines to standard error (used by tests of the real window).
  bool console_to_stdout = false;
  // Told, on the main thread, that the page's web process ended (`reason`: "crashed", "exceeded
  // its memory limit", "was ended"); the host then loads the start page again.
  std::function<void(const std::string& reason)> page_process_ended;
};

class WebViewHost {
 public:
  virtual ~WebViewHost() = default;
  // Opens the window and starts loading the start page.
  virtual std::expected<void, std::string> create_window(const WindowOptions& options) = 0;
  // Runs the event loop on the calling (main) thread until the last window is closed;
  // returns the loop's exit code.
  virtual int run() = 0;
};

// Connects to the display. Fails with the reason when there is none or the web view cannot start.
std::expected<std::unique_ptr<WebViewHost>, std::string> open_webview_host();

// The script placed in the page before any of its own scripts: defines
// window.__quarnBridge.invoke(cmd, args) -> Promise over the handler `quarnBridge`, each message
// led by `key` (the window's key of this start; the host refuses messages without it).
std::string bridge_script(std::string_view key);

}  // namespace quarn::platform
