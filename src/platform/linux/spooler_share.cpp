#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "platform/spooler.h"

namespace quarn::platform::spooler {

namespace {
std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::string system_message(int error) { return std::system_category().message(error); }

struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// What was not taken is dropped, so that closing a terminal does not wait for it to drain.
std::unexpected<std::string> give_up(Descriptor& file) {
  if (::isatty(file.fd)) ::tcflush(file.fd, TCOFLUSH);
  return std::unexpected(system_message(ETIMEDOUT));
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
                                                std::string_view bytes,
                                                std::chrono::milliseconds time_limit) {
  // The names come from the page: they may only ever pick a file inside the share root.
  if (!valid_share_component(host))
    return std::unexpected(std::string("The network name is not valid: ") + host);
  if (!valid_share_component(name))
    return std::unexpected(std::string("The printer name is not valid: ") + name);
  const std::string root = env("QUARN_PRINTER_SHARE_ROOT");
  if (root.empty())
    return std::unexpected(std::string("No printer share root is set (QUARN_PRINTER_SHARE_ROOT)"));
  // Neither the host folder nor the printer file may be a link: a link planted in the share
  // would send the label (appended, with our rights) wherever it points. No O_CREAT: a share
  // that does not exist is an error, never a new file. O_NONBLOCK: opening a FIFO nobody reads
  // or a device that waits for a line must not hang the print lane.
  Descriptor dir{::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd < 0) return std::unexpected(system_message(errno));
  Descriptor host_dir{::openat(dir.fd, host.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
  if (host_dir.fd < 0) return std::unexpected(system_message(errno));
  Descriptor file{::openat(host_dir.fd, name.c_str(),
                           O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (file.fd < 0) return std::unexpected(system_message(errno));
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) return std::unexpected(system_message(errno));
  if (!S_ISREG(st.st_mode) && !S_ISCHR(st.st_mode))
    return std::unexpected("\\\\" + host + "\\" + name + " is neither a file nor a printer device");

  // A device that stops taking bytes (a printer offline, a line held) fails the print within the
  // limit instead of holding every later print behind it.
  const auto deadline = std::chrono::steady_clock::now() + time_limit;
  while (!bytes.empty()) {
    ssize_t n = ::write(file.fd, bytes.data(), bytes.size());
    if (n >= 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return std::unexpected(system_message(errno));
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return give_up(file);
    pollfd ready{file.fd, POLLOUT, 0};
    if (::poll(&ready, 1, static_cast<int>(std::min<long long>(left.count(), 60000) + 1)) < 0 &&
        errno != EINTR)
      return std::unexpected(system_message(errno));
  }
  const int fd = std::exchange(file.fd, -1);
  if (::close(fd) != 0 && errno != EINTR) return std::unexpected(system_message(errno));
  return {};
}

}  // namespace quarn::platform::spooler
