// Label pictures: the strict Base64 reader and a picture of any format turned into ZPL text. A
// picture either gives a whole label of the size it declares or is refused.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "printer/zpl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  (void)quarn::printer::decode_base64(bytes);
  auto zpl = quarn::printer::zpl_from_picture(bytes);
  if (!zpl) {
    if (zpl.error().empty()) std::abort();
    return 0;
  }
  const std::size_t row = (static_cast<std::size_t>(zpl->width) + 7) / 8, all = row * zpl->height;
  const std::string head =
      "^XA^FO0,0^GFA," + std::to_string(all) + "," + std::to_string(all) + "," + std::to_string(row) + ",";
  if (zpl->width == 0 || zpl->height == 0 || !zpl->text.starts_with(head) || !zpl->text.ends_with("^XZ") ||
      zpl->text.size() != head.size() + 2 * all + 3)
    std::abort();
  return 0;
}
