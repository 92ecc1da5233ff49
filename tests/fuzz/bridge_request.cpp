// One request line through handle_request, as the window and quarn-invoke hand it over: parsing,
// the permission check, the command table, argument reading and the task runner, with the device
// bodies replaced by stand-ins (standins.cpp). Every request is settled exactly once, on the main
// thread, with a reply that is one JSON object.
#include <glib.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "lib/bridge.h"
#include "lib/commands.h"
#include "platform/main_thread.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  quarn::platform::mark_main_thread();
  quarn::fuzz::settings_home(R"({"name":"Kiosk 7","scalePort":"/dev/null-scale","tauriEnableUpdate":false})");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  struct Outcome {
    int replies = 0;
    std::string text;
  };
  auto outcome = std::make_shared<Outcome>();
  quarn::handle_request(std::string_view(reinterpret_cast<const char*>(data), size), "main",
                        &quarn::command_dispatch, [outcome](quarn::Reply reply) {
                          if (!quarn::platform::on_main_thread()) std::abort();
                          ++outcome->replies;
                          outcome->text = quarn::reply_json(reply);
                        });
  // Worker-pool commands settle later, through the main loop.
  while (outcome->replies == 0) g_main_context_iteration(nullptr, TRUE);
  while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
  if (outcome->replies != 1) std::abort();
  const auto reply = nlohmann::json::parse(outcome->text, nullptr, false);
  if (!reply.is_object() || !reply.contains("ok")) std::abort();
  return 0;
}
