#pragma once
// Semantic versions of releases, compared by their precedence.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarn::updater {

struct Version {
  unsigned long long major = 0, minor = 0, patch = 0;
  std::vector<std::string> pre_release;  // dot-separated identifiers; empty for a release
};

// "1.2.3", "1.2.3-rc.1", "1.2.3+build"; a leading "v" is accepted. No value when malformed.
std::optional<Version> parse_version(std::string_view text);
// Negative, zero or positive as a has lower, equal or higher precedence than b.
int compare_versions(const Version& a, const Version& b);

}  // namespace quarn::updater
