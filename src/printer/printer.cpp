#include "printer/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <system_error>

#include "json/json.h"
#include "logging/logging.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/spooler.h"
#include "printer/zpl.h"

namespace quarn::printer {

namespace {

// One compact JSON object per Win32_Printer instance per line.
const std::string listing_script =
    "\n"
    "        Get-WmiObject Win32_Printer | ForEach-Object {\n"
    "            [PSCustomObject]@{\n"
    "                id        = $_.DeviceID\n"
    "                shareName = $_.ShareName\n"
    "                shared    = [bool]$_.Shared\n"
    "                network   = [bool]$_.Network\n"
    "                server    = ($_.SystemName -replace '^\\\\\\\\', '')\n"
    "                name      = ($_.Name -replace '^\\\\\\\\[^\\\\]+\\\\', '')\n"
    "            } | ConvertTo-Json -Compress\n"
    "        }\n"
    "    ";

// PowerShell answers in seconds; a hung one must not hold the window for ever.
constexpr auto listing_time_limit = std::chrono::seconds(60);

// Every print writes the one label.zpl: decoding, writing it and copying it are one step per print.
std::mutex print_mutex;

std::string system_message(int error) { return std::system_category().message(error); }

// Splits at line feeds, drops a carriage return before one; no empty line after a final feed.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (end < text.size() && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// UTF-8 with every ill-formed sequence replaced by U+FFFD (one per maximal bad subpart).
std::string to_valid_utf8(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  const auto* s = reinterpret_cast<const unsigned char*>(in.data());
  const size_t n = in.size();
  size_t i = 0;
  while (i < n) {
    unsigned char c = s[i];
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    size_t need = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF)
      need = 1;
    else if (c == 0xE0)
      need = 2, lo = 0xA0;
    else if (c >= 0xE1 && c <= 0xEC)
      need = 2;
    else if (c == 0xED)
      need = 2, hi = 0x9F;
    else if (c >= 0xEE && c <= 0xEF)
      need = 2;
    else if (c == 0xF0)
      need = 3, lo = 0x90;
    else if (c >= 0xF1 && c <= 0xF3)
      need = 3;
    else if (c == 0xF4)
      need = 3, hi = 0x8F;
    size_t k = 1;
    if (need > 0) {
      for (; k <= need && i + k < n; ++k) {
        unsigned char b = s[i + k];
        unsigned char l = k == 1 ? lo : 0x80, h = k == 1 ? hi : 0xBF;
        if (b < l || b > h) break;
      }
    }
    if (need > 0 && k == need + 1) {
      out.append(reinterpret_cast<const char*>(s + i), need + 1);
      i += need + 1;
    } else {
      out += "\xEF\xBF\xBD";
      i += need > 0 ? k : 1;
    }
  }
  return out;
}

std::expected<nlohmann::json, std::string> list_through_powershell() {
  auto run = platform::run_program("powershell", {"-Command", listing_script}, listing_time_limit);
  if (!run) return std::unexpected(run.error());
  // Exit status and standard error say nothing the lines do not: whatever parses is a printer.
  const std::string text = to_valid_utf8(run->out);
  auto list = nlohmann::json::array();
  for (std::string_view line : split_lines(text)) {
    auto value = json::parse(line);
    if (value) list.push_back(std::move(*value));
  }
  return list;
}

// Creates or empties label.zpl without following a link planted in its place. The checks come
// before the file is emptied: a hard link to another file, or a file another user planted in a
// shared temporary folder (and could rewrite before the copy), is refused untouched.
std::expected<int, std::string> open_temp_file(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600);
  if (fd < 0) return std::unexpected(system_message(errno));
  auto refuse = [fd](std::string why) {
    ::close(fd);
    return std::unexpected(std::move(why));
  };
  struct stat st {};
  if (::fstat(fd, &st) != 0) return refuse(system_message(errno));
  if (!S_ISREG(st.st_mode)) return refuse(path.string() + " is not a regular file");
  if (st.st_nlink != 1) return refuse(path.string() + " has other links");
  if (st.st_uid != ::geteuid()) return refuse(path.string() + " belongs to another user");
  if (::ftruncate(fd, 0) != 0) return refuse(system_message(errno));
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

std::expected<void, std::string> write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(system_message(errno));
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return {};
}

std::expected<std::string, std::string> read_back(int fd) {
  if (::lseek(fd, 0, SEEK_SET) < 0) return std::unexpected(system_message(errno));
  std::string bytes;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(system_message(errno));
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  return bytes;
}

std::expected<void, std::string> send_to_printer(const Printer& printer, std::string_view bytes) {
  if (platform::spooler::backend() == platform::spooler::Backend::cups)
    return platform::spooler::print_raw_to_cups(printer.name, bytes);
  // \\server\name for a printer of another computer, \\localhost\name for one of this kiosk.
  return platform::spooler::write_to_share(printer.network ? printer.server : std::string("localhost"),
                                           printer.name, bytes);
}

}  // namespace

std::expected<nlohmann::json, std::string> list_printers() {
  if (platform::spooler::backend() == platform::spooler::Backend::cups)
    return platform::spooler::list_cups_queues();
  return list_through_powershell();
}

std::expected<void, std::string> print_zpl(const Printer& printer, const std::string& base64_image) {
  auto log = logging::target("quarn_lib::printer");
  log->info("Starting print_zpl command for printer: {}", printer.id);
  // Held from the decoding on: one picture in memory, one writer of label.zpl.
  std::lock_guard lock(print_mutex);

  auto bytes = decode_base64(base64_image);
  if (!bytes) return std::unexpected("Base64 decode error: " + bytes.error());
  log->info("Base64 decoded. Size: {} bytes", bytes->size());

  auto zpl = zpl_from_picture(*bytes);
  if (!zpl) return std::unexpected("Image decode error: " + zpl.error());
  log->info("Image dimensions: {}x{}", zpl->width, zpl->height);
  log->info("Generated ZPL ({} bytes). Sending to printer...", zpl->text.size());

  const auto temp_path = platform::temp_dir() / "label.zpl";
  log->info("Temp ZPL path: {}", temp_path.string());

  auto fd = open_temp_file(temp_path);
  if (!fd) return std::unexpected("Failed to create temp file: " + fd.error());
  auto written = write_all(*fd, zpl->text);
  if (!written) {
    ::close(*fd);
    return std::unexpected("Failed to write ZPL to file: " + written.error());
  }
  // The copy sends what the file holds, read back through the descriptor we wrote it with.
  auto copy = read_back(*fd);
  if (::close(*fd) != 0 && copy)
    return std::unexpected("Failed to write ZPL to file: " + system_message(errno));
  if (!copy) return std::unexpected("Printer command failed: " + copy.error());
  if (auto sent = send_to_printer(printer, *copy); !sent)
    return std::unexpected("Printer command failed: " + sent.error());

  log->info("Print command succeeded.");
  log->info("ZPL sent successfully.");
  return {};
}

}  // namespace quarn::printer
