/*
 * Builds the application from plug-ins and a context, opens its windows and routes plug-in
 * commands. Builder::build initialises the plug-ins and stores them in a process-wide list;
 * App::run takes the page scripts from that list and connects each window's bridge to
 * handle_request; plugin_dispatch searches the same list by name. build has to come first, or the
 * list is empty and no page script is added.
 */
#include "lib/plugins.h"

#include "context/context.h"
#include "lib/bridge.h"
#include "logging/logging.h"
#include "platform/folders.h"
#include "platform/main_thread.h"

namespace quarn {

namespace {
// Created on first use and empty until build fills it, so a dispatch without a build finds no
// plug-in here and falls through to the built-in names.
std::vector<Plugin>& registered() {
  static std::vector<Plugin> plugins;
  return plugins;
}
}  // namespace

Plugin updater_plugin() {
  // Driven from the native side only (the update task); it just checks its settings here.
  return Plugin{"updater",
                [](const ApplicationContext& context) -> std::expected<void, std::string> {
                  // An empty feed list makes build fail, so the application stops before a window
                  // opens.
                  if (context.updater.endpoints.empty())
                    return std::unexpected(std::string("the updater has no feed endpoint"));
                  return {};
                },
                {},
                {}};
}

namespace {

// Commands the context itself answers: the core modules' and the process launcher's `open`.
bool context_command(const CommandCall& call) {
  // get_if gives null when the body is raw bytes. Only the launcher's `open` is rejected for that;
  // other commands go on with a JSON null as their arguments.
  const auto* args = std::get_if<nlohmann::json>(&call.body());
  if (args == nullptr && call.command() == "plugin:shell|open") {
    call.reject(
        "invalid args `path` for command `open`: command open expected a value for key path but the IPC call "
        "used a bytes payload");
    return true;
  }
  // Being a const object like *args, this lets the conditional below yield a reference. A
  // temporary in its place would force a copy of the body.
  static const nlohmann::json none;
  // The body is passed as it is: a copy would recurse through every level of it.
  auto value = context::run_plugin_command(call.command(), args != nullptr ? *args : none);
  if (value)
    call.resolve(*value);
  else
    call.reject(value.error());
  return true;
}

bool core_module(const std::string& name) {
  for (const char* m : {"app", "event", "image", "menu", "path", "resources", "tray", "webview", "window"})
    if (name == m) return true;
  return false;
}

}  // namespace

// A click on a link that opens in a new window hands its address to the system instead.
constexpr const char* kOpenLinksScript = R"JS((function () {
  document.addEventListener('click', function (event) {
    var link = event.target;
    while (link && link.tagName !== 'A') link = link.parentElement;
    if (!link || !link.href || link.target !== '_blank') return;
    var address = link.href;
    if (!/^(https?:\/\/|mailto:|tel:)/.test(address)) return;
    event.preventDefault();
    window.__quarnBridge.invoke('plugin:shell|open', { path: address });
  });
})();
)JS";

// The command part is ignored because context_command works from the call's full name.
Plugin shell_plugin() {
  return Plugin{"shell", [](const ApplicationContext&) -> std::expected<void, std::string> { return {}; },
                [](const std::string&, const CommandCall& call) { return context_command(call); },
                kOpenLinksScript};
}

// With no invoke function, plugin_dispatch passes over this entry, and a `plugin:fs|` call is
// reported as not handled.
Plugin fs_plugin() {
  return Plugin{
      "fs", [](const ApplicationContext&) -> std::expected<void, std::string> { return {}; }, {}, {}};
}

Plugin log_plugin() {
  return Plugin{"log",
                [](const ApplicationContext& context) -> std::expected<void, std::string> {
                  // Unlike in App::run, a missing data folder is an error here, and it makes the
                  // build fail.
                  auto base = platform::local_data_dir();
                  if (!base)
                    return std::unexpected(std::string("cannot find the per-user local data folder"));
                  return logging::start(*base / context.identifier / "logs", context.product_name + ".log");
                },
                {},
                {}};
}

Builder& Builder::plugin(Plugin plugin) {
  plugins_.push_back(std::move(plugin));
  return *this;
}

Builder& Builder::invoke_handler(InvokeHandler handler) {
  handler_ = std::move(handler);
  return *this;
}

Builder& Builder::setup(SetupStep step) {
  setup_ = std::move(step);
  return *this;
}

std::expected<std::unique_ptr<App>, std::string> Builder::build(ApplicationContext context) {
  // The first failure ends the build and leaves the registered list as it was; plug-ins already
  // initialised are not undone.
  for (const auto& plugin : plugins_) {
    if (!plugin.initialize) continue;
    if (auto done = plugin.initialize(context); !done)
      return std::unexpected("plugin " + plugin.name + " failed to initialize: " + done.error());
  }
  // The list is replaced, not extended, so after a second build only the newer plug-ins are found.
  registered() = plugins_;
  auto app = std::unique_ptr<App>(new App());
  // Moved only now, because the initialisers above still read the context.
  app->context_ = std::move(context);
  app->handler_ = handler_;
  app->setup_ = setup_;
  return app;
}

std::expected<int, std::string> App::run() {
  auto host = platform::open_webview_host();
  if (!host) return std::unexpected(host.error());
  const bool test_page = shows_test_page();
  auto base = platform::local_data_dir();
  for (const auto& window : context_.windows) {
    if (!window.create) continue;
    platform::WindowOptions options;
    options.label = window.label;
    options.title = window.title;
    options.width = window.width;
    options.height = window.height;
    options.start_path = window.url;
    options.assets = context_.assets;
    options.icon_rgba = context_.icon_rgba;
    options.icon_width = context_.icon_width;
    options.icon_height = context_.icon_height;
    // Without a data folder the window is still created, with data_dir left at its default.
    if (base) options.data_dir = *base / context_.identifier / "webview";
    options.console_to_stdout = test_page;
    // Scripts are added in registration order, which matters if one relies on another.
    for (const auto& plugin : registered())
      if (!plugin.page_script.empty()) options.page_scripts.push_back(plugin.page_script);
    options.mock_camera = test_page;
    options.page_process_ended = [](const std::string& reason) {
      logging::target("quarn_lib")->error("The page process {}; loading the start page again", reason);
    };
    // The handler and label are copied because the bridge is called after this loop has moved on.
    // The reply function goes along with the request, so an answer may come long after the bridge
    // call has returned.
    options.bridge = [handler = handler_, label = window.label](std::string request,
                                                                std::function<void(std::string)> reply) {
      handle_request(request, label, handler,
                     [reply = std::move(reply)](Reply answer) { reply(reply_json(answer)); });
    };
    if (auto created = (*host)->create_window(options); !created) return std::unexpected(created.error());
  }
  // The setup step finds the windows already created, but the event loop is not running yet; if it
  // fails, the loop is never entered.
  if (setup_) {
    if (auto done = setup_(*this); !done) return std::unexpected(done.error());
  }
  return (*host)->run();
}

bool plugin_dispatch(const CommandCall& call) {
  // "plugin:<name>|<command>"
  const std::string& full = call.command();
  const auto bar = full.find('|');
  if (bar == std::string::npos) return false;
  // The 7 skips "plugin:", which the name must start with. In "plugin:shell|open" the bar is at
  // 12, so the name is the 5 characters "shell" and the command is "open".
  const std::string name = full.substr(7, bar - 7);
  const std::string command = full.substr(bar + 1);
  // The first plug-in with this name and an invoke function decides: its false is final, and the
  // built-in names below are not tried.
  for (const auto& plugin : registered())
    if (plugin.name == name && plugin.invoke) return plugin.invoke(command, call);
  // The core is no registered plug-in; the launcher's `open` works before the build too (quarn-invoke).
  if (core_module(name) || name == "shell") return context_command(call);
  return false;
}

}  // namespace quarn
