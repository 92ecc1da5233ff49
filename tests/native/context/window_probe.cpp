// The real window serving the fixture table: the host's web view with the context's asset
// serving and the bridge's own road, so the page can probe its origin. Test use only.
#include <cstdio>
#include <filesystem>

#include "context/context.h"
#include "lib/bridge.h"
#include "lib/commands.h"
#include "lib/context.h"
#include "platform/main_thread.h"
#include "platform/webview_host.h"

namespace quarn::context::generated {
extern const AssetTable fixture_assets;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <website data folder>\n", argv[0]);
    return 2;
  }
  quarn::platform::mark_main_thread();
  auto host = quarn::platform::open_webview_host();
  if (!host) {
    std::fprintf(stderr, "%s\n", host.error().c_str());
    return 1;
  }
  quarn::platform::WindowOptions options;
  options.label = "main";
  options.title = "fixture window";
  options.assets = quarn::page_asset_source(quarn::context::generated::fixture_assets);
  options.data_dir = std::filesystem::path(argv[1]);
  options.console_to_stdout = true;
  options.bridge = [](std::string request, std::function<void(std::string)> reply) {
    quarn::handle_request(
        request, "main", &quarn::command_dispatch,
        [reply = std::move(reply)](quarn::Reply answer) { reply(quarn::reply_json(answer)); });
  };
  if (auto created = (*host)->create_window(options); !created) {
    std::fprintf(stderr, "%s\n", created.error().c_str());
    return 1;
  }
  return (*host)->run();
}
