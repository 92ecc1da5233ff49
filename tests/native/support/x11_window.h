#pragma once
// Finding and closing the kiosk's window on the test's virtual display.
#include <X11/Xlib.h>

#include <string>

namespace quarn::test {

// The first window below `parent` whose name is `title`, or 0.
Window find_window(Display* display, Window parent, const std::string& title);
// Asks the window to close the way a window manager's close button does.
void close_window(Display* display, Window window);

}  // namespace quarn::test
