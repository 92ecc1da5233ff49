#pragma once
// The one road of a request, shared by the window and quarn-invoke: parse the request text,
// send `plugin:` names through the permission check, everything else through command_dispatch,
// and reject what nothing handled with "Command <name> not found".
#include <expected>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "lib/call.h"

namespace quarn {

struct ParsedRequest {
  std::string command;
  Body body;
  std::map<std::string, std::vector<std::string>> duplicated_keys;
};

// A request is {"cmd": text, "args": value} (args absent means {}), or {"cmd", "bytes": [0..255]}
// for a raw byte body.
std::expected<ParsedRequest, std::string> parse_request(std::string_view text);

// The check every `plugin:` name passes before any plug-in sees it: the capabilities' table for
// the calling window and origin (`local`: a page of the app's own assets). The refusal names the
// command and the permissions that would allow it.
std::expected<void, std::string> check_plugin_permission(const std::string& command,
                                                         const std::string& window, bool local = true);

// Handles one request with the installed command handler (command_dispatch); `deliver` is
// called exactly once, on the main thread.
void handle_request(std::string_view text, const std::string& window,
                    const std::function<bool(const CommandCall&)>& handler, CommandCall::Deliver deliver,
                    bool local = true);

// {"ok":true,"value":..} or {"ok":false,"error":".."}.
std::string reply_json(const Reply& reply);

}  // namespace quarn
