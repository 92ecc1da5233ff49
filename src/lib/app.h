#pragma once
// Start-up of the kiosk program.
#include <expected>
#include <string>

#include "lib/plugins.h"

namespace quarn {

// The setup step: hands the update task to the task runner and returns at once; never fails.
std::expected<void, std::string> start_update_check(App& app);

// Assembles and runs the application; ends the process with the event loop's exit code
// (0 when the window is closed) or 101 on a start-up failure. Does not return.
[[noreturn]] void run();

}  // namespace quarn
