/*
 * Carries a request from its text to its reply. parse_request yields the command name, the body
 * and the keys repeated inside argument objects; handle_request moves these and the deliver
 * callback into one CommandCall and routes it by name. Rejections made here go through that call
 * too, so the callback has a single owner at a time. reply_json writes the outcome as text.
 */
#include "lib/bridge.h"

#include <algorithm>
#include <set>

#include "context/context.h"
#include "json/json.h"
#include "lib/plugins.h"

namespace quarn {

namespace {

// Remembers, while parsing, which keys an object of the request gave more than once: JSON
// objects keep only the last, yet the printer argument must reject them.
class DuplicateKeyTracker {
 public:
  // The reader calls this for each parse event; returning true keeps the value in the tree.
  // `frames_` mirrors the objects and arrays open at that moment, innermost last.
  bool operator()(int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    using E = nlohmann::json::parse_event_t;
    switch (event) {
      case E::object_start:
      // pending_key runs before the push and so still sees the parent. Elements of an array, and
      // the outermost value, get an empty name.
      case E::array_start: frames_.push_back(Frame{event == E::object_start, pending_key(), {}, {}}); break;
      case E::object_end:
      case E::array_end: frames_.pop_back(); break;
      case E::key: {
        auto& frame = frames_.back();
        const auto& key = parsed.get_ref<const std::string&>();
        frame.last_key = key;
        if (!frame.keys.insert(key).second && is_argument_value(frames_.size() - 1)) {
          auto& list = duplicated[frames_.back().name];
          // A key given three times is still listed once.
          if (std::find(list.begin(), list.end(), key) == list.end()) list.push_back(key);
        }
        break;
      }
      case E::value: break;
    }
    return true;
  }

  // Argument name to the keys repeated directly inside its object.
  std::map<std::string, std::vector<std::string>> duplicated;

 private:
  struct Frame {
    bool object;
    std::string name;  // the key under which this value sits in its parent object
    std::string last_key;
    std::set<std::string> keys;
  };

  std::string pending_key() const {
    if (frames_.empty() || !frames_.back().object) return {};
    return frames_.back().last_key;
  }

  // Depth 2 of {"args": {"<argument>": {...}}}.
  bool is_argument_value(std::size_t index) const {
    // Index 0 is the request, 1 its "args", 2 one argument's object. {"args":{"o":{"a":1,"a":2}}}
    // records "a" under "o"; repeats at other depths are not recorded.
    return index == 2 && frames_[0].object && frames_[1].object && frames_[1].name == "args" &&
           frames_[2].object;
  }

  std::vector<Frame> frames_;
};

}  // namespace

std::expected<ParsedRequest, std::string> parse_request(std::string_view text) {
  // Refused before any tree is built: every later step (copies, replies) is then bounded too.
  if (auto depth = json::check_depth(text); !depth)
    return std::unexpected("invalid request: " + depth.error());
  DuplicateKeyTracker tracker;
  nlohmann::json request;
  try {
    request = nlohmann::json::parse(text);
    // Repeated keys only matter inside argument objects; read the text again for those alone.
    const auto args = request.is_object() ? request.find("args") : request.end();
    // The callback is passed by std::ref because the parser takes it by value and would otherwise
    // fill a copy of the tracker. Assigning the new tree invalidates `args`, which is why it is
    // looked up again further down.
    if (args != request.end() && args->is_object() &&
        std::any_of(args->begin(), args->end(), [](const nlohmann::json& v) { return v.is_object(); }))
      request = nlohmann::json::parse(text, std::ref(tracker));
  } catch (const nlohmann::json::exception& e) {
    return std::unexpected(std::string("invalid request: ") + e.what());
  }
  if (!request.is_object() || !request.contains("cmd") || !request["cmd"].is_string())
    return std::unexpected(std::string("invalid request: expected an object with the text \"cmd\""));
  ParsedRequest parsed;
  parsed.command = request["cmd"].get<std::string>();
  // If both "args" and "bytes" are given, "args" wins and "bytes" is ignored.
  if (auto bytes = request.find("bytes"); bytes != request.end() && !request.contains("args")) {
    Bytes raw;
    if (!bytes->is_array())
      return std::unexpected(std::string("invalid request: \"bytes\" must be an array"));
    for (const auto& b : *bytes) {
      if (!b.is_number_unsigned() || b.get<unsigned>() > 255)
        return std::unexpected(std::string("invalid request: \"bytes\" must hold numbers 0 to 255"));
      raw.data.push_back(static_cast<std::uint8_t>(b.get<unsigned>()));
    }
    parsed.body = std::move(raw);
  } else {
    auto args = request.find("args");
    // An explicit null in "args" stays null; only an absent "args" becomes {}. The value is moved
    // out, so `request` must not be asked for it again.
    parsed.body = args == request.end() ? nlohmann::json::object() : std::move(*args);
  }
  parsed.duplicated_keys = std::move(tracker.duplicated);
  return parsed;
}

std::expected<void, std::string> check_plugin_permission(const std::string& command,
                                                         const std::string& window, bool local) {
  return context::check_command(command, window, local);
}

void handle_request(std::string_view text, const std::string& window,
                    const std::function<bool(const CommandCall&)>& handler, CommandCall::Deliver deliver,
                    bool local) {
  auto request = parse_request(text);
  if (!request) {
    // An unreadable request has no usable name, so a nameless call is made just to send the error
    // through `deliver`.
    CommandCall(std::string(), nlohmann::json(), {}, std::move(deliver)).reject(request.error());
    return;
  }
  CommandCall call(request->command, std::move(request->body), std::move(request->duplicated_keys),
                   std::move(deliver));
  // Taken from the call, which lives to the end of the function, as the last rejection still needs
  // the name.
  const std::string& name = call.command();
  if (name.starts_with("plugin:")) {
    if (auto allowed = check_plugin_permission(name, window, local); !allowed) {
      call.reject(allowed.error());
      return;
    }
    // True means the call has been taken and must not be rejected as well. A plug-in name that is
    // not taken here goes straight to the rejection below and is never offered to `handler`.
    if (plugin_dispatch(call)) return;
  } else if (handler && handler(call)) {
    return;
  }
  call.reject("Command " + name + " not found");
}

std::string reply_json(const Reply& reply) {
  // On success reply.json is inserted as it stands, so it must already be JSON text. On failure it
  // is plain text and gets quoted and escaped: x becomes {"ok":false,"error":"x"}. The replace
  // handler substitutes bytes that are not valid UTF-8, where dump would otherwise throw.
  if (reply.ok) return R"({"ok":true,"value":)" + reply.json + "}";
  return R"({"ok":false,"error":)" +
         nlohmann::json(reply.json).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "}";
}

}  // namespace quarn
