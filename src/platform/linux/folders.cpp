/*
 * Finds the per-user data folder and the temporary folder from the environment. Nothing is created
 * or checked for the data folder, so its path may name a directory that does not exist yet.
 */
#include "platform/folders.h"

#include <cstdlib>
#include <system_error>

namespace quarn::platform {

namespace {
std::optional<std::string> env(const char* name) {
  const char* value = std::getenv(name);
  // An empty variable counts as unset, so the next one is tried.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}
}  // namespace

std::optional<std::filesystem::path> local_data_dir() {
  if (auto v = env("LOCALAPPDATA")) return std::filesystem::path(*v);
  if (auto v = env("XDG_DATA_HOME")) return std::filesystem::path(*v);
  if (auto v = env("HOME")) return std::filesystem::path(*v) / ".local" / "share";
  return std::nullopt;
}

std::filesystem::path temp_dir() {
  std::error_code ec;
  auto dir = std::filesystem::temp_directory_path(ec);
  return ec ? std::filesystem::path("/tmp") : dir;
}

}  // namespace quarn::platform
