#pragma once
// The steps of a print that need no printer: strict Base64 and a picture turned into ZPL text.
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace quarn::printer {

// Standard alphabet with exact "=" padding; nothing else allowed (no blanks, no data-URL prefix).
std::expected<std::string, std::string> decode_base64(std::string_view text);

struct Zpl {
  uint32_t width = 0;
  uint32_t height = 0;
  std::string text;  // ^XA^FO0,0^GFA,<bytes>,<bytes>,<bytes per row>,<hex>^XZ
};

// Decodes a picture (decode_picture: PNG, JPEG, GIF, BMP, PNM), turns it to grey and packs one bit
// per pixel, grey below 128 being a printed dot. The error is the decoder's message; a truncated
// or corrupt picture gives no label.
std::expected<Zpl, std::string> zpl_from_picture(std::string_view bytes);

}  // namespace quarn::printer
