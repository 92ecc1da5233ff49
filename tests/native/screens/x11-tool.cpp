// What the real-window screen check asks of the virtual display, which has no window manager:
//   quarn-test-x11 size <title> <width> <height>   sets the window's size and waits for it
//   quarn-test-x11 shot <title> <file.png>         writes what the window shows
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "../support/x11_window.h"

namespace {

// Status 2 marks a wrong command line; a missing display, window or size ends in 1.
int usage() {
  std::fprintf(stderr, "usage: quarn-test-x11 size <title> <width> <height> | shot <title> <file.png>\n");
  return 2;
}

// Queries the server anew on each call, so a caller can poll it. A failed query counts as not
// sized yet.
bool sized(Display* display, Window window, int width, int height) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, window, &attributes) && attributes.width == width &&
         attributes.height == height;
}

int shot(Display* display, Window window, const char* file) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes)) return 1;
  XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (image == nullptr) return 1;
  // Three bytes a pixel with no padding between rows, which is why the PNG writer gets width * 3
  // as its row stride.
  std::vector<unsigned char> rgb(static_cast<std::size_t>(attributes.width) * attributes.height * 3);
  for (int y = 0; y < attributes.height; ++y)
    for (int x = 0; x < attributes.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      // In a window 100 pixels wide, the pixel at x = 2, y = 1 starts at byte (1 * 100 + 2) * 3 =
      // 306. The cast comes first so that the product is computed in size_t.
      unsigned char* out = &rgb[(static_cast<std::size_t>(y) * attributes.width + x) * 3];
      // The shifts go with masks of 0xff0000, 0xff00 and 0xff: pixel 0x336699 becomes the bytes
      // 0x33, 0x66, 0x99.
      out[0] = (pixel & image->red_mask) >> 16;
      out[1] = (pixel & image->green_mask) >> 8;
      out[2] = pixel & image->blue_mask;
    }
  XDestroyImage(image);
  return stbi_write_png(file, attributes.width, attributes.height, 3, rgb.data(), attributes.width * 3) ? 0
                                                                                                        : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return usage();
  const std::string command = argv[1];
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no display\n");
    return 1;
  }
  // The window is looked up before the command is judged, so an unknown command with an absent
  // title reports the window.
  const Window window = quarn::test::find_window(display, DefaultRootWindow(display), argv[2]);
  if (window == 0) {
    std::fprintf(stderr, "no window \"%s\"\n", argv[2]);
    return 1;
  }
  int status = 0;
  if (command == "size" && argc == 5) {
    const int width = std::atoi(argv[3]);
    const int height = std::atoi(argv[4]);
    XResizeWindow(display, window, width, height);
    XFlush(display);
    // The toolkit answers the request on its own turn; bounded only against a window that never does.
    status = 1;
    // 400 turns with 25 ms of sleep each give the window about ten seconds.
    for (int turn = 0; turn < 400 && status != 0; ++turn) {
      if (sized(display, window, width, height))
        status = 0;
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    if (status != 0) std::fprintf(stderr, "the window kept another size\n");
  } else if (command == "shot" && argc == 4) {
    status = shot(display, window, argv[3]);
  } else {
    status = usage();
  }
  XCloseDisplay(display);
  return status;
}
