#pragma once
// The application context: what the application is built from (identity, window, the update
// feed's settings, the page's assets).
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "context/asset_table.h"
#include "platform/webview_host.h"
#include "updater/update_plugin.h"

namespace quarn {

struct WindowConfig {
  std::string label;
  std::string title;
  int width = 0;
  int height = 0;
  std::string url;  // the start page, a path of the app's origin
  bool create = true;
};

struct ApplicationContext {
  std::string identifier;    // names the per-user application folder
  std::string product_name;  // names the log file
  std::string version;
  std::vector<WindowConfig> windows;
  updater::UpdaterSettings updater;  // read from the description's `updater` object
  platform::AssetSource assets;
  std::span<const unsigned char> icon_rgba;  // the default window icon
  int icon_width = 0;
  int icon_height = 0;
};

// Serves a request path of the app's origin from an embedded asset table; `index`, when given,
// answers in place of the table's page document.
platform::AssetSource page_asset_source(const context::AssetTable& table,
                                        std::optional<std::string> index = {});

// True in the test build of the host (quarn-test-host) while QUARN_TEST_PAGE names the page it
// shows, which then also gets the simulated camera and has its console copied; never in quarn.
bool shows_test_page();

// Built on the start-up's own thread; a failure is reported there.
std::expected<ApplicationContext, std::string> application_context();

}  // namespace quarn
