// The scale's reply as the link reads it: one zero-filled buffer of kReplyBufferSize bytes,
// decoded as UTF-8, then parsed as a weight line (and, for a tare, compared with "OK").
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "scale/scale_link.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace scale = quarn::scale;
  std::array<std::byte, scale::kReplyBufferSize> buffer{};
  std::memcpy(buffer.data(), data, std::min(size, buffer.size()));
  (void)scale::quote_text(std::string_view(reinterpret_cast<const char*>(data), size));
  auto text = scale::decode_utf8(buffer);
  if (!text) return 0;
  (void)scale::trim_weight_text(*text);
  if (auto weight = scale::parse_weight_line(*text)) {
    if (!std::isfinite(*weight)) std::abort();
    (void)scale::format_weight(*weight);
    (void)scale::weight_json(*weight).dump();
  }
  std::string tare = *text;
  while (!tare.empty() && tare.back() == '\0') tare.pop_back();
  (void)scale::quote_text(tare);
  return 0;
}
