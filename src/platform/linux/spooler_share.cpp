#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/spooler.h"

namespace quarn::platform::spooler {

namespace {
std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}
}  // namespace

Backend backend() {
  const std::string chosen = env("QUARN_PRINTER_BACKEND");
  if (chosen == "cups") return Backend::cups;
  if (chosen == "share") return Backend::share;
  return env("QUARN_PRINTER_SHARE_ROOT").empty() ? Backend::cups : Backend::share;
}

bool valid_share_component(std::string_view component) {
  if (component.empty() || component == "." || component.find("..") != std::string_view::npos) return false;
  for (unsigned char c : component)
    if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7f) return false;
  return true;
}

std::expected<void, std::string> write_to_share(const std::string& host, const std::string& name,
                                                std::string_view bytes) {
  // The names come from the page: they may only ever pick a file inside the share root.
  if (!valid_share_component(host))
    return std::unexpected(std::string("The network name is not valid: ") + host);
  if (!valid_share_component(name))
    return std::unexpected(std::string("The printer name is not valid: ") + name);
  const std::string root = env("QUARN_PRINTER_SHARE_ROOT");
  if (root.empty())
    return std::unexpected(std::string("No printer share root is set (QUARN_PRINTER_SHARE_ROOT)"));
  const auto path = std::filesystem::path(root) / host / name;
  // No O_CREAT: a share that does not exist is an error, never a new file.
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::unexpected(std::system_category().message(errno));
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      ::close(fd);
      return std::unexpected(std::system_category().message(error));
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  if (::close(fd) != 0 && errno != EINTR) return std::unexpected(std::system_category().message(errno));
  return {};
}

}  // namespace quarn::platform::spooler
