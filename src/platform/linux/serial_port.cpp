/*
 * Lists serial ports through libserialport, and opens and drives them through termios.
 * open_serial_port checks the speed and the device, takes the locks, sets raw mode and passes the
 * descriptor to a port object that releases it when destroyed. The descriptor is non-blocking:
 * reads and writes try first and wait in poll only when nothing moves, against one deadline per
 * call. System failures become a SerialError whose kind is chosen from errno.
 */
#include "platform/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <libserialport.h>

namespace quarn::platform {

namespace {

using Clock = std::chrono::steady_clock;

// Takes the code as an argument so that callers can save errno before cleanup. Codes without a
// case of their own keep the kind Io, as EACCES does.
SerialError os_error(int err) {
  SerialErrorKind kind = SerialErrorKind::Io;
  switch (err) {
    case ENOENT:
    case ENODEV:
    case ENXIO: kind = SerialErrorKind::NoDevice; break;
    case EBUSY:
    case EWOULDBLOCK: kind = SerialErrorKind::Busy; break;
    case EINVAL:
    case ENOTTY: kind = SerialErrorKind::InvalidInput; break;
    default: break;
  }
  return {kind, std::string(std::strerror(err))};
}

SerialError timed_out() { return {SerialErrorKind::TimedOut, "Operation timed out"}; }

// termios takes speed constants rather than plain numbers, so a rate outside this table has no
// value and opening fails before the device is touched.
std::optional<speed_t> speed_of(unsigned baud) {
  switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return std::nullopt;
  }
}

// Waits for `events` on fd until the deadline; the returned events, or the time-out error.
std::expected<short, SerialError> wait_for(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    // Rounding up turns 0.4 ms left into a 1 ms wait; rounding down would give 0 and time out
    // early.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return std::unexpected(timed_out());
    pollfd p{fd, events, 0};
    const int r = ::poll(&p, 1, static_cast<int>(left.count()));
    if (r < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(os_error(errno));
    }
    if (r == 0) return std::unexpected(timed_out());
    // May carry POLLERR, POLLHUP or POLLNVAL even when not asked for, so callers test for them.
    return p.revents;
  }
}

// Owns an open descriptor that is already locked and configured; copying is barred because two
// owners would close it twice.
class PosixSerialPort final : public SerialPort {
 public:
  PosixSerialPort(int fd, std::chrono::milliseconds timeout) : fd_(fd), timeout_(timeout) {}
  ~PosixSerialPort() override {
    // The exclusive flag lives on the terminal, not on our descriptor: clear it so the next
    // open works even while some other process keeps the terminal open.
    ::ioctl(fd_, TIOCNXCL);
    ::close(fd_);
  }
  PosixSerialPort(const PosixSerialPort&) = delete;
  PosixSerialPort& operator=(const PosixSerialPort&) = delete;

  std::expected<void, SerialError> write_all(std::span<const std::byte> bytes) override {
    // The deadline covers the whole call, not each piece. On an error or time-out some bytes may
    // already have been sent, and the count is not reported.
    const auto deadline = Clock::now() + timeout_;
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (n > 0) {
        done += static_cast<std::size_t>(n);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      // EAGAIN means the output queue is full, so the loop waits for room and retries from `done`.
      if (n < 0 && errno != EAGAIN) return std::unexpected(os_error(errno));
      auto ready = wait_for(fd_, POLLOUT, deadline);
      if (!ready) return std::unexpected(ready.error());
      if (*ready & (POLLERR | POLLHUP | POLLNVAL))
        return std::unexpected(SerialError{SerialErrorKind::NoDevice, "Port was disconnected"});
    }
    return {};
  }

  // Returns as soon as at least one byte is there, so a reply may arrive over several calls. A
  // result of 0 occurs only for an empty buffer; silence ends in TimedOut.
  std::expected<std::size_t, SerialError> read_some(std::span<std::byte> buffer) override {
    if (buffer.empty()) return 0;
    const auto deadline = Clock::now() + timeout_;
    for (;;) {
      const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
      if (n > 0) return static_cast<std::size_t>(n);
      if (n < 0 && errno == EINTR) continue;
      // With VMIN and VTIME at 0 an idle line can read as 0 bytes, which is not end of file here;
      // it leads to the wait just as EAGAIN does.
      if (n < 0 && errno != EAGAIN) return std::unexpected(os_error(errno));
      auto ready = wait_for(fd_, POLLIN, deadline);
      if (!ready) return std::unexpected(ready.error());
      // A hang-up together with POLLIN goes back to read, so bytes that came in before it are
      // still delivered.
      if ((*ready & (POLLERR | POLLHUP | POLLNVAL)) && !(*ready & POLLIN))
        return std::unexpected(SerialError{SerialErrorKind::NoDevice, "Port was disconnected"});
    }
  }

 private:
  int fd_;
  std::chrono::milliseconds timeout_;
};

}  // namespace

std::string kind_name(SerialErrorKind kind) {
  switch (kind) {
    case SerialErrorKind::NoDevice: return "NoDevice";
    case SerialErrorKind::InvalidInput: return "InvalidInput";
    case SerialErrorKind::Busy: return "Busy";
    case SerialErrorKind::TimedOut: return "TimedOut";
    case SerialErrorKind::Io: return "Io";
    case SerialErrorKind::Unknown: return "Unknown";
  }
  return "Unknown";
}

// Backslashes and quotes are escaped, so the description a"b is rendered as "a\"b"; other
// characters pass unchanged. A time-out gives SerialError { kind: TimedOut, description:
// "Operation timed out" }.
std::string SerialError::render() const {
  std::string quoted;
  for (char c : description) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return "SerialError { kind: " + kind_name(kind) + ", description: \"" + quoted + "\" }";
}

std::expected<std::vector<SerialPortInfo>, SerialError> list_serial_ports() {
  sp_port** ports = nullptr;
  if (sp_list_ports(&ports) != SP_OK) {
    char* message = sp_last_error_message();
    // The text is copied into the error before libserialport's buffer is freed.
    SerialError error{SerialErrorKind::Unknown, message ? message : "Port listing failed"};
    sp_free_error_message(message);
    return std::unexpected(error);
  }
  std::vector<SerialPortInfo> out;
  // The array ends with a null pointer. Names and manufacturers are copied into strings because
  // sp_free_port_list releases the originals.
  for (sp_port** p = ports; *p != nullptr; ++p) {
    SerialPortInfo info;
    info.name = sp_get_port_name(*p);
    switch (sp_get_port_transport(*p)) {
      case SP_TRANSPORT_USB: {
        info.type = SerialPortType::Usb;
        if (const char* maker = sp_get_port_usb_manufacturer(*p); maker && *maker) info.manufacturer = maker;
        int vid = 0, pid = 0;
        // The vendor id is set only when the library could read it; otherwise the field keeps its
        // initial value.
        if (sp_get_port_usb_vid_pid(*p, &vid, &pid) == SP_OK && vid >= 0)
          info.usb_vendor_id = static_cast<std::uint16_t>(vid);
        break;
      }
      case SP_TRANSPORT_BLUETOOTH: info.type = SerialPortType::Bluetooth; break;
      default: info.type = SerialPortType::Unknown; break;
    }
    out.push_back(std::move(info));
  }
  sp_free_port_list(ports);
  return out;
}

std::expected<std::unique_ptr<SerialPort>, SerialError> open_serial_port(const std::string& name,
                                                                         const SerialSettings& settings) {
  const auto speed = speed_of(settings.baud_rate);
  if (!speed) return std::unexpected(SerialError{SerialErrorKind::InvalidInput, "Unsupported baud rate"});

  // Only terminals are ports: a file or pipe under the port's name is never opened.
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0) return std::unexpected(os_error(errno));
  if (!S_ISCHR(st.st_mode))
    return std::unexpected(SerialError{SerialErrorKind::InvalidInput, "Not a terminal device"});

  // O_NONBLOCK keeps open from waiting for a carrier signal and lets poll enforce the time limits.
  // O_NOCTTY stops the port from becoming this process's controlling terminal.
  const int fd = ::open(name.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::unexpected(os_error(errno));
  auto fail = [fd](SerialError e) {
    ::close(fd);
    return std::unexpected(std::move(e));
  };
  if (!::isatty(fd)) return fail({SerialErrorKind::InvalidInput, "Not a terminal device"});
  // TIOCEXCL keeps out other opens (but not root's); flock also keeps out root and this process.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return fail({SerialErrorKind::Busy, "Port is in use by another program"});
    return fail(os_error(errno));
  }
  // The flock comes first so that a losing open leaves the holder's exclusive flag alone. Once
  // this call succeeds, each failure below must clear the flag with TIOCNXCL before closing.
  if (::ioctl(fd, TIOCEXCL) != 0) return fail(os_error(errno));

  termios tio{};
  if (::tcgetattr(fd, &tio) != 0) {
    // errno is saved because the ioctl that follows may change it.
    const int err = errno;
    ::ioctl(fd, TIOCNXCL);
    return fail(os_error(err));
  }
  ::cfmakeraw(&tio);
  // The size bits are cleared before CS8 is set, since they form one field. The result is 8 data
  // bits, no parity, 1 stop bit and no flow control; CLOCAL ignores the modem control lines.
  tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
  tio.c_cflag |= CS8 | CLOCAL | CREAD;
  tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  // With both at 0, read returns at once with whatever has arrived, and the waiting is left to
  // wait_for.
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  ::cfsetispeed(&tio, *speed);
  ::cfsetospeed(&tio, *speed);
  if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
    const int err = errno;
    ::ioctl(fd, TIOCNXCL);
    return fail(os_error(err));
  }
  // A late reply to an earlier command must not pass for this command's reply.
  ::tcflush(fd, TCIOFLUSH);
  // From here the port object owns the descriptor, and its destructor clears the flag and closes
  // it, which also drops the flock.
  return std::make_unique<PosixSerialPort>(fd, settings.timeout);
}

}  // namespace quarn::platform
