#include "printer/zpl.h"

#include <array>
#include <memory>

#include "printer/picture.h"

namespace quarn::printer {

namespace {

constexpr std::array<int8_t, 256> base64_table() {
  std::array<int8_t, 256> t{};
  for (auto& v : t) v = -1;
  const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(alphabet[i])] = static_cast<int8_t>(i);
  return t;
}
constexpr auto base64_values = base64_table();

// grey = (2126 R + 7152 G + 722 B) / 10000 rounded down is below 128 exactly when the sum is
// below 1,280,000: no division per pixel.
template <int Channels>
inline bool dot(const uint8_t* p) {
  if constexpr (Channels >= 3)
    return 2126u * p[0] + 7152u * p[1] + 722u * p[2] < 1280000u;
  else
    return p[0] < 128;
}

// Packs each row at one bit per pixel (leftmost pixel in the top bit, rows padded to whole
// bytes) and writes the bytes as upper-case hex digits in the same pass.
template <int Channels>
void pack(const uint8_t* p, uint32_t width, uint32_t height, std::string& out) {
  static constexpr char hex[] = "0123456789ABCDEF";
  for (uint32_t y = 0; y < height; ++y) {
    uint32_t x = 0;
    for (; x + 8 <= width; x += 8) {
      unsigned byte = 0;
      for (int bit = 7; bit >= 0; --bit, p += Channels)
        byte |= static_cast<unsigned>(dot<Channels>(p)) << bit;
      out.push_back(hex[byte >> 4]);
      out.push_back(hex[byte & 15]);
    }
    if (x < width) {
      unsigned byte = 0;
      for (int bit = 7; x < width; ++x, --bit, p += Channels)
        byte |= static_cast<unsigned>(dot<Channels>(p)) << bit;
      out.push_back(hex[byte >> 4]);
      out.push_back(hex[byte & 15]);
    }
  }
}

// 1 grey, 2 grey and alpha, 3 RGB, 4 RGBA; alpha plays no part.
void pack_rows(const uint8_t* p, uint32_t width, uint32_t height, int channels, std::string& out) {
  switch (channels) {
    case 1: return pack<1>(p, width, height, out);
    case 2: return pack<2>(p, width, height, out);
    case 3: return pack<3>(p, width, height, out);
    default: return pack<4>(p, width, height, out);
  }
}

}  // namespace

std::expected<std::string, std::string> decode_base64(std::string_view text) {
  if (text.size() % 4 != 0) return std::unexpected(std::string("Invalid padding"));
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    size_t pad = 0;
    if (last) {
      if (text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
    }
    uint32_t acc = 0;
    for (size_t k = 0; k < 4; ++k) {
      const char c = text[i + k];
      int v = base64_values[static_cast<unsigned char>(c)];
      if (k >= 4 - pad) {
        v = 0;  // the padding itself
      } else if (v < 0) {
        if (c == '=') return std::unexpected(std::string("Invalid padding"));
        return std::unexpected("Invalid symbol " + std::to_string(static_cast<unsigned char>(c)) +
                               ", offset " + std::to_string(i + k) + ".");
      }
      acc = (acc << 6) | static_cast<uint32_t>(v);
    }
    // Bits of the last symbol that fall outside the data must be zero, or two texts decode alike.
    if ((pad == 1 && (acc & 0xff) != 0) || (pad == 2 && (acc & 0xffff) != 0))
      return std::unexpected("Invalid last symbol " +
                             std::to_string(static_cast<unsigned char>(text[i + 3 - pad])) + ", offset " +
                             std::to_string(i + 3 - pad) + ".");
    out.push_back(static_cast<char>(acc >> 16));
    if (pad < 2) out.push_back(static_cast<char>((acc >> 8) & 0xff));
    if (pad < 1) out.push_back(static_cast<char>(acc & 0xff));
  }
  return out;
}

std::expected<Zpl, std::string> zpl_from_picture(std::string_view bytes) {
  auto picture = decode_picture(bytes);
  if (!picture) return std::unexpected(picture.error());
  const uint32_t width = picture->width, height = picture->height;
  const size_t bytes_per_row = (static_cast<size_t>(width) + 7) / 8;
  const size_t bitmap_size = bytes_per_row * height;

  const std::string head = "^XA^FO0,0^GFA," + std::to_string(bitmap_size) + "," +
                           std::to_string(bitmap_size) + "," + std::to_string(bytes_per_row) + ",";
  Zpl zpl{width, height, {}};
  zpl.text.reserve(head.size() + bitmap_size * 2 + 3);
  zpl.text += head;
  pack_rows(picture->pixels.data(), width, height, picture->channels, zpl.text);
  zpl.text += "^XZ";
  return zpl;
}

}  // namespace quarn::printer
