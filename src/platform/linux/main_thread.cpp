/*
 * Hands work from any thread to the thread that runs the GLib main loop. mark_main_thread must run
 * on that thread first, since until then on_main_thread is false for every caller. Posted work
 * waits in the default context until run_main_loop dispatches it.
 */
#include "platform/main_thread.h"

#include <atomic>
#include <thread>

#include <glib.h>

namespace quarn::platform {

namespace {
std::thread::id main_id;
GMainLoop* loop = nullptr;
std::atomic<int> exit_code{0};

// Owns the function that post_to_main allocated and frees it after its single run.
gboolean run_once(gpointer data) {
  auto* work = static_cast<std::function<void()>*>(data);
  (*work)();
  delete work;
  return G_SOURCE_REMOVE;
}
}  // namespace

void mark_main_thread() { main_id = std::this_thread::get_id(); }
bool on_main_thread() { return std::this_thread::get_id() == main_id; }

void post_to_main(std::function<void()> work) {
  // g_idle_add is thread-safe and wakes the default context's loop.
  g_idle_add_full(G_PRIORITY_DEFAULT, run_once, new std::function<void()>(std::move(work)), nullptr);
}

int run_main_loop() {
  loop = g_main_loop_new(nullptr, FALSE);
  g_main_loop_run(loop);
  return exit_code.load();
}

void quit_main_loop(int code) {
  exit_code = code;
  if (loop != nullptr) g_main_loop_quit(loop);
}

}  // namespace quarn::platform
