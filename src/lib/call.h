#pragma once
// One command call from the page (or from quarn-invoke): its name, its body, and the means to
// settle it exactly once. Copies share the call; settling is delivered on the main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace quarn {

struct Bytes {
  std::vector<std::uint8_t> data;
};
// The arguments: normally one JSON value; a raw byte body is allowed too.
using Body = std::variant<nlohmann::json, Bytes>;

struct Reply {
  bool ok = false;
  std::string json;  // ok: the value's JSON text; else: the rejection text
};

class CommandCall {
 public:
  using Deliver = std::function<void(Reply)>;
  // `duplicated_keys`: for each top-level argument whose value is an object, the keys the
  // request's text gave twice at that object's top level.
  CommandCall(std::string command, Body body, std::map<std::string, std::vector<std::string>> duplicated_keys,
              Deliver deliver);

  const std::string& command() const;
  const Body& body() const;
  std::span<const std::string> duplicated_keys(const std::string& key) const;

  // Settle with a value (serialised to JSON; a failure to serialise rejects with its text).
  void resolve(const nlohmann::json& value) const;
  // Settle with a value already written as JSON text.
  void resolve_json_text(std::string json) const;
  void reject(std::string text) const;
  bool settled() const;

 private:
  struct State;
  void settle(Reply reply) const;
  std::shared_ptr<State> state_;
};

}  // namespace quarn
