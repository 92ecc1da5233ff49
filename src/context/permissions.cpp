/*
 * Decides whether a command may run for a window label and page origin, by finding its key in the
 * generated tables and matching the label against the globs of its grants. check_command takes the
 * decision; the other functions supply the lookups, the matching and the wording of a refusal.
 * Both lookups are binary searches, so the generated tables must stay sorted by key.
 */
#include <algorithm>

#include "context/context.h"

namespace quarn::context {

// On a mismatch only the latest '*' is retried, taking one character more each time. For "a*c"
// against "abcc" the star first takes "b", then, with text left over, "bc", and the match
// succeeds.
bool glob_match(std::string_view p, std::string_view t) {
  size_t pi = 0, ti = 0, star = std::string_view::npos, mark = 0;
  auto class_match = [&](size_t& i, char c) {  // i at '[', leaves i after ']'
    size_t j = i + 1;
    bool negate = j < p.size() && (p[j] == '!' || p[j] == '^');
    if (negate) ++j;
    bool hit = false, first = true;
    // `first` makes a ']' right after the opening or the negation sign a member, so "[]a]" matches
    // ']' or 'a'.
    for (; j < p.size() && (first || p[j] != ']'); ++j, first = false) {
      // A '-' forms a range only between two bounds: "[a-]" holds 'a' and '-'.
      if (j + 2 < p.size() && p[j + 1] == '-' && p[j + 2] != ']') {
        if (c >= p[j] && c <= p[j + 2]) hit = true;
        j += 2;
      } else if (p[j] == c) {
        hit = true;
      }
    }
    if (j >= p.size()) return false;  // unclosed
    i = j + 1;
    return hit != negate;
  };
  while (ti < t.size()) {
    if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      mark = ti;
    } else if (pi < p.size() && p[pi] == '?') {
      ++pi, ++ti;
    } else if (pi < p.size() && p[pi] == '[') {
      size_t i = pi;
      if (class_match(i, t[ti])) {
        pi = i, ++ti;
      } else if (star != std::string_view::npos) {
        pi = star + 1, ti = ++mark;
      } else {
        return false;
      }
    } else if (pi < p.size() && p[pi] == t[ti]) {
      ++pi, ++ti;
    } else if (star != std::string_view::npos) {
      pi = star + 1, ti = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  // The pattern must be used up as well: "main-?" refuses "main-".
  return pi == p.size();
}

std::span<const AllowedCommand> allowed_commands() { return generated::allowed_commands(); }

std::span<const std::string_view> permissions_allowing(std::string_view key) {
  auto all = generated::command_permissions();
  auto it = std::lower_bound(all.begin(), all.end(), key,
                             [](const CommandPermissions& c, std::string_view k) { return c.key < k; });
  // lower_bound may stop at a later neighbour of a missing key, hence the equality test.
  if (it == all.end() || it->key != key) return {};
  return it->permissions;
}

namespace {

std::string joined(std::span<const std::string_view> items, std::string_view quote = "") {
  std::string out;
  for (auto s : items) {
    if (!out.empty()) out += ", ";
    out.append(quote).append(s).append(quote);
  }
  return out;
}

std::string origin_name(bool local) { return local ? "local" : "remote"; }

}  // namespace

std::expected<void, std::string> check_command(std::string_view key, std::string_view window, bool local) {
  auto all = allowed_commands();
  auto it = std::lower_bound(all.begin(), all.end(), key,
                             [](const AllowedCommand& c, std::string_view k) { return c.key < k; });
  std::string refused = std::string(key) + " not allowed on window \"" + std::string(window) +
                        "\", origin: " + origin_name(local);
  if (it == all.end() || it->key != key) {
    auto perms = permissions_allowing(key);
    if (perms.empty()) return std::unexpected(refused + ". Command not found");
    return std::unexpected(
        refused + ". No capability grants it; permissions associated with this command: " + joined(perms));
  }
  for (const auto& g : it->grants) {
    bool window_ok = std::any_of(g.windows.begin(), g.windows.end(),
                                 [&](std::string_view p) { return glob_match(p, window); });
    // One grant must fit both label and origin: a local grant does not serve a remote page, nor
    // the reverse. A grant without window patterns fits no window.
    if (window_ok && g.local == local) return {};
  }
  std::string where;
  for (const auto& g : it->grants) {
    std::string one = "[windows: " + joined(g.windows, "\"");
    if (!g.webviews.empty()) one += ", webviews: " + joined(g.webviews, "\"");
    one += ", origin: " + origin_name(g.local) + "] by capability " + std::string(g.capability) +
           ", permission " + std::string(g.permission);
    // Grants that read the same are listed once.
    if (where.find(one) == std::string::npos) where += (where.empty() ? "" : "; ") + one;
  }
  return std::unexpected(refused + ". Allowed on: " + where +
                         "; permissions associated with this command: " + joined(permissions_allowing(key)));
}

}  // namespace quarn::context
