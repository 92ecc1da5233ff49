/*
 * Finds, reads and checks one JSON settings file and answers key lookups from it. A lookup uses
 * the reading held by a ScopedReading on the same thread, or else loads the file anew. The
 * switches at the end go through get_config_value, where a failed load and an absent key look
 * alike, so both come out false. The held pointer is thread-local and needs no lock, but scopes
 * must end on the thread that made them, in reverse order.
 */
#include "config/config.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "json/json.h"
#include "platform/folders.h"

namespace quarn::config {

namespace {

// Far above any real settings file; a bigger one (or a device such as /dev/zero linked in its
// place) is refused instead of read without end.
constexpr std::size_t kMaxFileBytes = 1 << 20;

// The reading that lookups on this thread answer from while a ScopedReading lives.
thread_local const std::expected<nlohmann::json, std::string>* held_reading = nullptr;

std::string os_error(int err) {
  return std::string(std::strerror(err)) + " (os error " + std::to_string(err) + ")";
}

// The lead byte gives the length and the first bits, and each following byte adds six more. E2 82
// AC starts with 0x2, becomes 0x82, then 0x20AC. C0 80 decodes to 0 in two bytes and is refused as
// overlong.
bool valid_utf8(const std::string& s) {
  size_t i = 0;
  const auto n = s.size();
  while (i < n) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t len;
    uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    }
    if ((c >> 5) == 0x6) {
      len = 2;
      cp = c & 0x1F;
    } else if ((c >> 4) == 0xE) {
      len = 3;
      cp = c & 0x0F;
    } else if ((c >> 3) == 0x1E) {
      len = 4;
      cp = c & 0x07;
    } else
      return false;
    // A sequence cut off by the end of the text is refused here, before the loop below could index
    // past it.
    if (i + len > n) return false;
    for (size_t k = 1; k < len; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 0x2) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
        (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
      return false;
    i += len;
  }
  return true;
}

}  // namespace

std::expected<std::filesystem::path, std::string> config_dir() {
  auto base = platform::local_data_dir();
  if (!base) return std::unexpected(std::string("Failed to get %AppData%\\Local directory"));
  return *base / "quarn";
}

std::expected<nlohmann::json, std::string> load_config_file() {
  auto dir = config_dir();
  if (!dir) return std::unexpected(dir.error());
  const auto path = *dir / "quarn.config.json";
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return std::unexpected("Config file not found: " + path.string());

  auto read_failure = [&](const std::string& cause) {
    return std::unexpected("Failed to read file: " + cause + " at " + path.string());
  };
  // A directory can be opened read-only, so without this test it would be reported further down as
  // merely not a regular file.
  if (std::filesystem::is_directory(path, ec)) return read_failure("Is a directory (os error 21)");
  // Opened without waiting: a FIFO in the file's place would otherwise hold the caller (the
  // window's own thread) until someone writes to it. Only a regular file is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return read_failure(os_error(errno));
  // Closes the descriptor on every return below, the failures included.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  // Asks the open descriptor, not the path, so the file examined is the one read even if the path
  // is replaced meanwhile.
  if (::fstat(fd, &st) != 0) return read_failure(os_error(errno));
  if (!S_ISREG(st.st_mode)) return read_failure("not a regular file");
  const std::string too_large = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
  // An early refusal by the reported size; the loop below enforces the same bound on the bytes
  // that really arrive. Exactly 1048576 bytes still pass.
  if (static_cast<std::uintmax_t>(st.st_size) > kMaxFileBytes) return read_failure(too_large);
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      // A signal interrupted the call before any data came, so the read is simply repeated.
      if (errno == EINTR) continue;
      return read_failure(os_error(errno));
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > kMaxFileBytes) return read_failure(too_large);  // it grew while being read
  }
  if (!valid_utf8(text)) return read_failure("stream did not contain valid UTF-8");

  auto document = json::parse(text);
  if (!document) return std::unexpected("Failed to parse JSON: " + document.error());
  return document;
}

// The load does not consult held_reading, so an inner scope reads the file afresh. A failed load
// is held too, and lookups in the scope then all see that same failure.
ScopedReading::ScopedReading() : reading_(load_config_file()), outer_(held_reading) {
  held_reading = &reading_;
}

// Hands lookups back to the enclosing scope, or to fresh loads when outer_ is null.
ScopedReading::~ScopedReading() { held_reading = outer_; }

std::expected<nlohmann::json, std::string> read_quarn_config() {
  if (held_reading != nullptr) return *held_reading;
  return load_config_file();
}

namespace {
std::optional<nlohmann::json> value_in(const std::expected<nlohmann::json, std::string>& doc,
                                       const std::string& key) {
  // A document whose top level is an array, number or text has no keys and counts as having no
  // value.
  if (!doc || !doc->is_object()) return std::nullopt;
  auto it = doc->find(key);
  if (it == doc->end()) return std::nullopt;
  // Returned as a copy, because the document may be a temporary that ends with the caller's
  // expression.
  return *it;
}
}  // namespace

std::optional<nlohmann::json> get_config_value(const std::string& key) {
  if (held_reading != nullptr) return value_in(*held_reading, key);
  return value_in(load_config_file(), key);
}

bool is_true_value(const std::optional<nlohmann::json>& value) {
  if (!value) return false;
  if (value->is_boolean()) return value->get<bool>();
  return value->is_string() && value->get_ref<const std::string&>() == "true";
}

bool is_true_flag(const std::optional<nlohmann::json>& value) {
  if (!value) return false;
  if (value->is_boolean()) return value->get<bool>();
  if (!value->is_string()) return false;
  const auto& text = value->get_ref<const std::string&>();
  constexpr std::string_view word = "true";
  // Sizes are compared first, since std::equal takes its length from text alone and could run past
  // word. "TRUE" folds to "true" and matches; "true " has five characters and does not.
  return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
           return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
         });
}

bool scale_debug_enabled() { return is_true_flag(get_config_value("scaleDebug")); }
bool update_enabled() { return is_true_flag(get_config_value("tauriEnableUpdate")); }
// The comparison is exact, unlike the two switches above: "Development" gives false.
bool is_development_environment() {
  auto v = get_config_value("scaleEnvironment");
  return v && v->is_string() && v->get_ref<const std::string&>() == "development";
}

}  // namespace quarn::config
