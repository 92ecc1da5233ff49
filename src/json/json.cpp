/*
 * Turns a text into a JSON tree once a scan of its brackets has shown that the nesting is within
 * bounds, and hands the reader's exceptions back as error strings.
 */
#include "json/json.h"

namespace quarn::json {

std::expected<void, std::string> check_depth(std::string_view text) {
  std::size_t depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      // Skips the escaped character, so \" does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        in_string = false;
      continue;
    }
    switch (c) {
      case '"': in_string = true; break;
      case '[':
      case '{':
        // Level 512 still passes, level 513 is refused.
        if (++depth > kMaxDepth)
          return std::unexpected("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
        break;
      case ']':
      case '}':
        // A stray closing bracket must not wrap the unsigned counter; reporting it is left to the
        // parser.
        if (depth > 0) --depth;
        break;
      default: break;
    }
  }
  return {};
}

std::expected<nlohmann::json, std::string> parse(std::string_view text) {
  if (auto depth = check_depth(text); !depth) return std::unexpected(depth.error());
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    return std::unexpected(std::string(e.what()));
  }
}

}  // namespace quarn::json
