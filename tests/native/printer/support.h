/*
 * Gives tests scratch folders, temporary environment values and picture bytes built in memory.
 * TempDir and Env undo their work in their destructors, so the effect lasts as long as the object.
 * The picture makers return byte strings: rgba and grey pack pixels into rows for encode, which
 * wraps them with zlib_stored and frames each part with chunk. The two header-only makers declare
 * a size without pixels, so a huge picture costs a few bytes.
 */
#pragma once
// Fixtures of the printer tests: scratch folders, environment settings, pictures made on the spot.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fixture {

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    // mkdtemp replaces the six X in place, so it needs a writable string that ends in them.
    std::string tmpl = (std::filesystem::temp_directory_path() / "quarn-printer-XXXXXX").string();
    path = ::mkdtemp(tmpl.data());
  }
  ~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

// Sets an environment variable for one test and puts the old value back.
struct Env {
  std::string name;
  // Empty when the variable was unset, which is not the same as set to an empty text; the
  // destructor then unsets it again.
  std::optional<std::string> old;
  Env(std::string n, const std::string& value) : name(std::move(n)) {
    // Copied before setenv, which may invalidate the pointer getenv gave.
    if (const char* v = std::getenv(name.c_str())) old = v;
    ::setenv(name.c_str(), value.c_str(), 1);
  }
  ~Env() {
    if (old)
      ::setenv(name.c_str(), old->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }
};

// A file that cannot be opened reads as an empty string, just like an empty file.
inline std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void write_file(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::string base64(const std::string& bytes) {
  static const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // The casts keep bytes from 0x80 up from turning negative and filling the higher bits with
    // ones. "Man" is 0x4D616E, which splits into 19, 22, 5 and 46: "TWFu".
    uint32_t v = (uint8_t)bytes[i] << 16 | (uint8_t)bytes[i + 1] << 8 | (uint8_t)bytes[i + 2];
    out += {a[v >> 18], a[(v >> 12) & 63], a[(v >> 6) & 63], a[v & 63]};
  }
  // Leftover bytes are padded to four characters: "M" becomes "TQ==" and "Ma" becomes "TWE=".
  if (bytes.size() - i == 1) {
    uint32_t v = (uint8_t)bytes[i] << 16;
    out += {a[v >> 18], a[(v >> 12) & 63], '=', '='};
  } else if (bytes.size() - i == 2) {
    uint32_t v = (uint8_t)bytes[i] << 16 | (uint8_t)bytes[i + 1] << 8;
    out += {a[v >> 18], a[(v >> 12) & 63], a[(v >> 6) & 63], '='};
  }
  return out;
}

// A minimal PNG writer (stored deflate blocks), so tests can make any colour type and depth.
namespace png {
inline uint32_t crc(const std::string& data) {
  uint32_t c = 0xffffffffu;
  for (unsigned char b : data) {
    c ^= b;
    // The subtraction gives a mask of all ones when the low bit is set and zero otherwise, so the
    // polynomial is applied without a branch.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1)));
  }
  return c ^ 0xffffffffu;
}
inline std::string be32(uint32_t v) {
  return {char(v >> 24), char((v >> 16) & 255), char((v >> 8) & 255), char(v & 255)};
}
inline std::string chunk(const std::string& type, const std::string& data) {
  // The length counts the data alone, while the check covers type and data.
  return be32(static_cast<uint32_t>(data.size())) + type + data + be32(crc(type + data));
}
inline std::string zlib_stored(const std::string& raw) {
  std::string z = "\x78\x01";
  size_t pos = 0;
  // Runs at least once, so empty input still gets its final block. A block length has 16 bits:
  // 157080 bytes go out as 65535, 65535 and 26010.
  do {
    size_t n = std::min<size_t>(65535, raw.size() - pos);
    bool last = pos + n == raw.size();
    z += char(last ? 1 : 0);
    // The length, low byte first, then its complement: 5 gives 05 00 FA FF.
    z += {char(n & 255), char(n >> 8), char(~n & 255), char((~n >> 8) & 255)};
    z += raw.substr(pos, n);
    pos += n;
  } while (pos < raw.size());
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) a = (a + c) % 65521, b = (b + a) % 65521;
  return z + be32(b << 16 | a);
}
// `rows` holds the packed samples of each row (no filter byte).
inline std::string encode(uint32_t w, uint32_t h, int depth, int colour_type,
                          const std::vector<std::string>& rows, const std::string& palette = {}) {
  std::string ihdr = be32(w) + be32(h) + char(depth) + char(colour_type) + '\0' + '\0' + '\0';
  std::string raw;
  for (const auto& r : rows) raw += '\0' + r;
  std::string out = "\x89PNG\r\n\x1a\n";
  out += chunk("IHDR", ihdr);
  if (!palette.empty()) out += chunk("PLTE", palette);
  out += chunk("IDAT", zlib_stored(raw));
  out += chunk("IEND", "");
  return out;
}
inline std::string header_only(uint32_t w, uint32_t h) {
  std::string ihdr = be32(w) + be32(h) + char(8) + char(0) + '\0' + '\0' + '\0';
  return std::string("\x89PNG\r\n\x1a\n") + chunk("IHDR", ihdr);
}
// 8-bit RGBA pixels, row by row.
inline std::string rgba(uint32_t w, uint32_t h, const std::vector<uint32_t>& pixels) {
  std::vector<std::string> rows;
  for (uint32_t y = 0; y < h; ++y) {
    std::string r;
    // Red sits in the top byte, so big-endian output gives R, G, B, A.
    for (uint32_t x = 0; x < w; ++x) r += be32(pixels[y * w + x]);
    rows.push_back(r);
  }
  return encode(w, h, 8, 6, rows);
}
inline std::string grey(uint32_t w, uint32_t h, const std::vector<uint8_t>& pixels) {
  std::vector<std::string> rows;
  for (uint32_t y = 0; y < h; ++y) rows.emplace_back(reinterpret_cast<const char*>(pixels.data() + y * w), w);
  return encode(w, h, 8, 0, rows);
}
}  // namespace png

// A 24-bit BMP's two headers, announcing `w` by `h` pixels that do not follow.
inline std::string bmp_header_only(uint32_t w, uint32_t h) {
  auto le = [](uint32_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += char((v >> (8 * i)) & 255);
    return s;
  };
  // Rows fill up to a multiple of 4 bytes: 10 pixels take 30 bytes, so the stride is 32.
  const uint32_t stride = (w * 3 + 3) / 4 * 4;
  return "BM" + le(54 + stride * h, 4) + le(0, 4) + le(54, 4) + le(40, 4) + le(w, 4) + le(h, 4) + le(1, 2) +
         le(24, 2) + le(0, 4) + le(stride * h, 4) + le(2835, 4) + le(2835, 4) + le(0, 4) + le(0, 4);
}

}  // namespace fixture
