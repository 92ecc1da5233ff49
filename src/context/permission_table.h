#pragma once
// Shapes of the permission tables resolved from capabilities/ at build time.
#include <cstddef>
#include <span>
#include <string_view>

namespace quarn::context {

// One grant of a command: which capability and permission allowed it, and where it applies.
struct Grant {
  std::string_view capability;
  std::string_view permission;                 // qualified by its manifest, e.g. "core:app:allow-version"
  std::span<const std::string_view> windows;   // label patterns (glob)
  std::span<const std::string_view> webviews;  // label patterns (glob)
  bool local;                                  // only pages served from the embedded assets
};

struct AllowedCommand {
  std::string_view key;  // "plugin:<module>|<command>", sorted
  std::span<const Grant> grants;
};

// Every command a manifest knows, with the permissions whose allow list names it.
struct CommandPermissions {
  std::string_view key;
  std::span<const std::string_view> permissions;
};

struct ManifestSummary {
  std::string_view key;
  std::size_t permissions;
  std::size_t sets;
};

namespace generated {
std::span<const AllowedCommand> allowed_commands();
std::span<const CommandPermissions> command_permissions();
std::span<const ManifestSummary> manifest_summaries();
}  // namespace generated

}  // namespace quarn::context
