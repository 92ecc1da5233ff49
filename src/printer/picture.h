#pragma once
// Label pictures decoded to 8-bit samples. Each format is read by a decoder that tells a truncated
// or corrupt file from a whole one: a picture is either decoded from bytes the file holds, or
// refused with the reason.
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace quarn::printer {

// Far above any label (a tag is 560 by 280) yet small enough to refuse a picture that claims
// gigabytes before a byte of it is decoded.
inline constexpr std::uint64_t kMaxPicturePixels = 16u * 1024 * 1024;

struct Picture {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int channels = 0;                  // 1 grey, 2 grey and alpha, 3 RGB, 4 RGBA
  std::vector<std::uint8_t> pixels;  // row by row, no padding
};

// PNG (libpng), JPEG (libjpeg-turbo), GIF (giflib; the first frame on its canvas), BMP (without
// run-length compression) and binary PNM (P5, P6), the format told by the leading bytes.
// 16-bit samples keep their high byte.
std::expected<Picture, std::string> decode_picture(std::string_view bytes);

}  // namespace quarn::printer
