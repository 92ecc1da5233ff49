/*
 * Keeps one call's data in a shared block and funnels every kind of answer into settle, which
 * passes on the first and drops the rest. Copies point at the same block, so a worker can answer a
 * call that was received elsewhere. The reply reaches the deliver callback on the main thread,
 * directly or by posting.
 */
#include "lib/call.h"

#include <atomic>

#include "platform/main_thread.h"

namespace quarn {

struct CommandCall::State {
  std::string command;
  Body body;
  std::map<std::string, std::vector<std::string>> duplicated_keys;
  Deliver deliver;
  std::atomic<bool> settled{false};
};

CommandCall::CommandCall(std::string command, Body body,
                         std::map<std::string, std::vector<std::string>> duplicated_keys, Deliver deliver)
    : state_(std::make_shared<State>()) {
  state_->command = std::move(command);
  state_->body = std::move(body);
  state_->duplicated_keys = std::move(duplicated_keys);
  state_->deliver = std::move(deliver);
}

const std::string& CommandCall::command() const { return state_->command; }
const Body& CommandCall::body() const { return state_->body; }

std::span<const std::string> CommandCall::duplicated_keys(const std::string& key) const {
  auto it = state_->duplicated_keys.find(key);
  if (it == state_->duplicated_keys.end()) return {};
  return it->second;
}

void CommandCall::resolve(const nlohmann::json& value) const {
  std::string text;
  try {
    // dump throws on a string that is not valid UTF-8; the caller then gets a rejection, not an
    // exception.
    text = value.dump();
  } catch (const nlohmann::json::exception& e) {
    reject(e.what());
    return;
  }
  resolve_json_text(std::move(text));
}

void CommandCall::resolve_json_text(std::string json) const { settle(Reply{true, std::move(json)}); }
void CommandCall::reject(std::string text) const { settle(Reply{false, std::move(text)}); }
bool CommandCall::settled() const { return state_->settled.load(); }

void CommandCall::settle(Reply reply) const {
  // Setting and testing in one atomic step lets just one of two racing threads through. The flag
  // is set before delivery, so settled() can be true while the reply is still queued.
  if (state_->settled.exchange(true)) return;  // exactly once
  if (platform::on_main_thread()) {
    state_->deliver(std::move(reply));
    return;
  }
  // Capturing the state rather than this keeps it alive if the call object is gone by then.
  platform::post_to_main(
      [state = state_, reply = std::move(reply)]() mutable { state->deliver(std::move(reply)); });
}

}  // namespace quarn
