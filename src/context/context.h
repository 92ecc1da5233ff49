#pragma once
// The application context: the build-time description of the kiosk application (identity,
// the window "main", build and updater settings), its embedded page, its default window icon
// and the permissions of the core and plug-in commands the page may call.
#include <cstdint>
#include <expected>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "context/asset_table.h"
#include "context/permission_table.h"

namespace quarn::context {

// The window description, under the description's own keys.
struct WindowDescription {
  std::string label;
  std::string url;  // relative: served from the embedded assets
  std::string title;
  double width = 0, height = 0;
  bool create = false;
  std::string title_bar_style;  // "Visible": the ordinary title bar
  bool drag_drop_enabled = false, resizable = false, maximizable = false, minimizable = false,
       closable = false, focus = false, visible = false, decorations = false, shadow = false,
       allow_link_preview = false;
  bool center = true, fullscreen = true, transparent = true, maximized = true, always_on_bottom = true,
       always_on_top = true, visible_on_all_workspaces = true, content_protected = true, skip_taskbar = true,
       hidden_title = true, accept_first_mouse = true, incognito = true, zoom_hotkeys_enabled = true,
       browser_extensions_enabled = true, use_https_scheme = true, disable_input_accessory_view = true;
  bool javascript_disabled = true;
  // Left to the platform.
  std::optional<std::string> user_agent, window_classname, theme, tabbing_identifier, additional_browser_args,
      parent, proxy_url, background_color;
  std::optional<double> x, y, min_width, min_height, max_width, max_height;
  std::optional<bool> prevent_overflow, devtools, background_throttling;
  std::optional<nlohmann::json> traffic_light_position, window_effects;
};

struct SemanticVersion {
  std::uint64_t major = 0, minor = 0, patch = 0;
  std::string pre, build;
};
std::expected<SemanticVersion, std::string> parse_semantic_version(std::string_view text);

struct PackageInfo {
  std::string name;
  SemanticVersion version;
  std::string authors, description, crate_name;
};

struct SecuritySettings {
  std::optional<std::string> csp, dev_csp;  // none: pages are served without a policy
  bool asset_protocol = false;              // no arbitrary local files for the page
  bool isolation = false;
  std::optional<nlohmann::json> headers;
  std::vector<std::string> capabilities;  // empty: every capability of the project applies
};

struct BuildSettings {
  std::string dev_url;        // the front-end development server
  std::string frontend_dist;  // relative to the native project
  std::vector<std::string> before_commands;
};

struct Icon {
  std::span<const unsigned char> rgba;
  unsigned width = 0, height = 0;
};

struct Context {
  std::string product_name, identifier, version;
  std::optional<std::string> main_binary_name;
  std::vector<WindowDescription> windows;
  SecuritySettings security;
  BuildSettings build;
  std::vector<std::string> bundle_icons;
  nlohmann::json plugins;  // {"updater": {...}}
  const AssetTable* assets = nullptr;
  std::vector<std::string> csp_global_hashes;
  Icon default_window_icon;
  PackageInfo package;
  std::span<const AllowedCommand> allowed;
};

// Puts the context together; a failure is a fault of the build (the start-up ends with 101).
std::expected<Context, std::string> application_context();

// ---- permissions ----

// Matches a label against a window or web-view pattern ("*", "?" and "[...]" as in globs).
bool glob_match(std::string_view pattern, std::string_view text);

// The permission check of a core or plug-in command ("plugin:<module>|<command>") from a page in
// the window `window`, loaded from the app's own assets (`local`) or not. Refusals name the
// command and the permissions that would allow it.
std::expected<void, std::string> check_command(std::string_view key, std::string_view window, bool local);

std::span<const AllowedCommand> allowed_commands();
std::span<const std::string_view> permissions_allowing(std::string_view key);

// ---- core and plug-in commands ----

// Runs a permitted core or plug-in command. `args` is the call's JSON body.
std::expected<nlohmann::json, std::string> run_plugin_command(std::string_view key,
                                                              const nlohmann::json& args);

// The check, then the command: what the bridge does with every "plugin:" call.
std::expected<nlohmann::json, std::string> invoke_plugin(std::string_view key, const nlohmann::json& args,
                                                         std::string_view window, bool local);

// The gate of the shell's `open`; an address with a control character never passes.
bool shell_open_allowed(std::string_view address);

// ---- embedded assets ----

struct Served {
  std::string key;  // the table entry that answered
  std::vector<unsigned char> bytes;
  std::string content_type;
};

// Answers one request path of the page from a table: the lookup chain, decompression, type.
std::expected<Served, std::string> serve(const AssetTable& table, std::string_view path);
std::expected<Served, std::string> serve(std::string_view path);  // the app's own table

// Content type from the leading bytes, then from the path's extension.
std::string content_type_for(std::string_view path, std::span<const unsigned char> bytes);

}  // namespace quarn::context
