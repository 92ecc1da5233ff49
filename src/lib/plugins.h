#pragma once
// Our small plug-in layer: plug-ins are registered on the builder in order and initialised,
// in that order, when the application is built. A plug-in may answer `plugin:<name>|<command>`
// calls that passed the permission check.
#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lib/call.h"
#include "lib/context.h"

namespace quarn {

struct Plugin {
  std::string name;
  std::function<std::expected<void, std::string>(const ApplicationContext&)> initialize;
  // Takes a call of one of its commands (the part after "|"); false when it has none of that name.
  std::function<bool(const std::string& command, const CommandCall&)> invoke;
  // Placed in every page of the app's windows after the bridge, before the page's own scripts.
  std::string page_script;
};

Plugin updater_plugin();
Plugin shell_plugin();
Plugin fs_plugin();
Plugin log_plugin();

class App;
using InvokeHandler = std::function<bool(const CommandCall&)>;
using SetupStep = std::function<std::expected<void, std::string>(App&)>;

class Builder {
 public:
  Builder& plugin(Plugin plugin);
  Builder& invoke_handler(InvokeHandler handler);
  Builder& setup(SetupStep step);
  // Initialises the plug-ins in their order.
  std::expected<std::unique_ptr<App>, std::string> build(ApplicationContext context);

 private:
  std::vector<Plugin> plugins_;
  InvokeHandler handler_;
  SetupStep setup_;
};

class App {
 public:
  const ApplicationContext& context() const { return context_; }
  // Opens the context's windows, runs the setup step and the event loop; returns the loop's
  // exit code, or the reason the windows or the setup step failed.
  std::expected<int, std::string> run();

 private:
  friend class Builder;
  ApplicationContext context_;
  InvokeHandler handler_;
  SetupStep setup_;
};

// The registered plug-ins' answer to a permitted `plugin:` call; false when none has it.
bool plugin_dispatch(const CommandCall& call);

}  // namespace quarn
