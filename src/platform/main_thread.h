#pragma once
// The main thread's event queue (the GLib default context on Linux). Replies to the page are
// always settled here.
#include <functional>

namespace quarn::platform {

// Marks the calling thread as the main thread; call once, first thing in main.
void mark_main_thread();
bool on_main_thread();
// Queues `work` to run on the main thread's loop; safe from any thread.
void post_to_main(std::function<void()> work);
// Runs the main loop on the calling thread until quit_main_loop(code); returns the code.
int run_main_loop();
void quit_main_loop(int code);

}  // namespace quarn::platform
