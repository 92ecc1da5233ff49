// Device benchmark: a kit tag to ZPL against decoding the same PNG alone. Prints the ratio so a
// busy machine does not skew it. The data logger's benchmark is tools/logger-bench.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <png.h>

#include "printer/zpl.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

using clock_type = std::chrono::steady_clock;

void append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
}

template <class F>
double best_of(int rounds, int iterations, F&& f) {
  double best = 1e300;
  for (int r = 0; r < rounds; ++r) {
    auto start = clock_type::now();
    for (int i = 0; i < iterations; ++i) f();
    best = std::min(
        best, std::chrono::duration<double, std::milli>(clock_type::now() - start).count() / iterations);
  }
  return best;
}

}  // namespace

int main() {
  // A tag-like picture: white with text-like black strokes, RGBA as the page renders it.
  const int w = 560, h = 280;
  std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4, 255);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((x / 7 + y / 11) % 5 == 0 || (y > 200 && x % 3 == 0))
        for (int c = 0; c < 3; ++c) rgba[(static_cast<size_t>(y) * w + x) * 4 + c] = 0;
  std::string png;
  stbi_write_png_to_func(append, &png, w, h, 4, rgba.data(), w * 4);

  size_t sink = 0;
  // The floor: the same library's plain decode to RGBA.
  std::vector<unsigned char> decoded(static_cast<size_t>(w) * h * 4);
  const double decode_ms = best_of(7, 40, [&] {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_memory(&image, png.data(), png.size());
    image.format = PNG_FORMAT_RGBA;
    png_image_finish_read(&image, nullptr, decoded.data(), 0, nullptr);
    sink += decoded[0];
  });
  const double zpl_ms = best_of(7, 40, [&] { sink += quarn::printer::zpl_from_picture(png)->text.size(); });
  std::printf("kit tag 560x280: PNG decode %.3f ms, to ZPL %.3f ms, ratio %.2f (goal at most 1.5)\n",
              decode_ms, zpl_ms, zpl_ms / decode_ms);

  return sink == 0;
}
