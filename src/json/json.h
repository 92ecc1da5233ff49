#pragma once
// JSON texts from outside the program (bridge requests, the settings file, printer listings, the
// release feed) are read with a bound on how deeply they nest. The reader builds its tree without
// recursion, but copying, comparing and writing a value recurse once per level, and a text of a few
// hundred kilobytes of "[" would run any thread out of stack.
#include <cstddef>
#include <expected>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace quarn::json {

inline constexpr std::size_t kMaxDepth = 512;

// Refuses a text whose arrays and objects nest deeper than kMaxDepth (brackets inside strings do
// not count). Only the nesting is looked at: the text may still be no JSON at all.
std::expected<void, std::string> check_depth(std::string_view text);

// One whole JSON document. Every failure of the reader (bad syntax, a number beyond the range of
// a double, nesting too deep) is an error with the reader's message, never an exception.
std::expected<nlohmann::json, std::string> parse(std::string_view text);

}  // namespace quarn::json
