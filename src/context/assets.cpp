/*
 * Answers page requests from an embedded table: serve picks an entry through a chain of fallback
 * keys, takes its plain bytes from the cache or decompresses them, and adds a content type.
 * Leading bytes are tried before the extension for that type. The cache is the state requests
 * share, and it does its own locking. It knows entries by address, so a table's entries must stay
 * in place while its cache is in use.
 */
#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "context/context.h"

namespace quarn::context {

// A binary search, so entries must be sorted by key in string_view order or present keys may be
// missed.
const AssetEntry* AssetTable::find(std::string_view key) const {
  auto it = std::lower_bound(entries.begin(), entries.end(), key,
                             [](const AssetEntry& e, std::string_view k) { return e.key < k; });
  // lower_bound stops at the first key not less than the wanted one, which may be a different key
  // or the end.
  return it != entries.end() && it->key == key ? &*it : nullptr;
}

namespace {

struct Signature {
  std::size_t offset;
  std::string_view bytes;
  std::string_view type;
};

using namespace std::string_view_literals;

// Binary formats recognised by their leading bytes. Text formats are left to the extension.
constexpr std::array signatures{
    Signature{0, "\x89PNG\r\n\x1a\n"sv, "image/png"},
    Signature{0, "\xff\xd8\xff"sv, "image/jpeg"},
    Signature{0, "GIF87a"sv, "image/gif"},
    Signature{0, "GIF89a"sv, "image/gif"},
    Signature{0, "\x00\x00\x01\x00"sv, "image/vnd.microsoft.icon"},
    Signature{0, "II*\x00"sv, "image/tiff"},
    Signature{0, "MM\x00*"sv, "image/tiff"},
    Signature{0, "8BPS"sv, "image/vnd.adobe.photoshop"},
    Signature{0, "%PDF"sv, "application/pdf"},
    Signature{0, "PK\x03\x04"sv, "application/zip"},
    Signature{0, "\x1f\x8b"sv, "application/gzip"},
    Signature{0, "7z\xbc\xaf\x27\x1c"sv, "application/x-7z-compressed"},
    Signature{0, "Rar!\x1a\x07"sv, "application/vnd.rar"},
    Signature{0,
              "\x00"
              "asm"sv,
              "application/wasm"},
    Signature{0, "wOFF"sv, "font/woff"},
    Signature{0, "wOF2"sv, "font/woff2"},
    Signature{0, "\x00\x01\x00\x00\x00"sv, "font/ttf"},
    Signature{0, "OTTO"sv, "font/otf"},
    Signature{0, "\x1a\x45\xdf\xa3"sv, "video/webm"},
    Signature{0, "OggS"sv, "audio/ogg"},
    Signature{0, "ID3"sv, "audio/mpeg"},
    Signature{0, "fLaC"sv, "audio/x-flac"},
};

// The length test comes first, so short or empty input never matches and is not read past its end.
// The cast matters where char is signed: 0x89 would otherwise compare as -119 against 137.
bool at(std::span<const unsigned char> b, std::size_t offset, std::string_view sig) {
  if (b.size() < offset + sig.size()) return false;
  return std::equal(sig.begin(), sig.end(), b.begin() + static_cast<std::ptrdiff_t>(offset),
                    [](char s, unsigned char c) { return static_cast<unsigned char>(s) == c; });
}

// Returns an empty view when nothing matches, which sends the caller on to the extension.
std::string_view by_signature(std::span<const unsigned char> b) {
  // RIFF containers and ISO media name their kind a few bytes in.
  if (at(b, 0, "RIFF")) {
    if (at(b, 8, "WEBP")) return "image/webp";
    if (at(b, 8, "WAVE")) return "audio/x-wav";
    if (at(b, 8, "AVI ")) return "video/x-msvideo";
  }
  if (at(b, 4, "ftyp")) {
    if (at(b, 8, "avif")) return "image/avif";
    if (at(b, 8, "heic")) return "image/heic";
    // Any other brand after "ftyp" is taken as MP4.
    return "video/mp4";
  }
  // Two letters are weak evidence and could begin a plain text, so at least 15 bytes are required
  // as well.
  if (at(b, 0, "BM") && b.size() > 14) return "image/bmp";
  for (const auto& s : signatures)
    if (at(b, s.offset, s.bytes)) return s.type;
  return {};
}

// The last dot of the whole path counts, even one in a folder name: "/v1.2/page" yields "2/page",
// which matches nothing below and ends as text/html.
std::string_view by_extension(std::string_view path) {
  auto dot = path.rfind('.');
  if (dot == std::string_view::npos) return "text/html";
  std::string ext(path.substr(dot + 1));
  // The parameter is unsigned char because tolower is undefined for negative values other than
  // EOF.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == "css" || ext == "less" || ext == "sass" || ext == "styl") return "text/css";
  if (ext == "csv") return "text/csv";
  if (ext == "html") return "text/html";
  if (ext == "ico") return "image/vnd.microsoft.icon";
  if (ext == "js" || ext == "mjs") return "text/javascript";
  if (ext == "json") return "application/json";
  if (ext == "jsonld") return "application/ld+json";
  if (ext == "mp4") return "video/mp4";
  if (ext == "bin") return "application/octet-stream";
  if (ext == "rtf") return "application/rtf";
  if (ext == "svg") return "image/svg+xml";
  if (ext == "txt") return "text/plain";
  if (ext == "wasm") return "application/wasm";
  return "text/html";
}

}  // namespace

// The ".svg" test is case-sensitive, so "/A.SVG" does go through the signatures, yet without a
// match there it still becomes image/svg+xml by its lowered extension.
std::string content_type_for(std::string_view path, std::span<const unsigned char> bytes) {
  if (!path.ends_with(".svg"))
    if (auto t = by_signature(bytes); !t.empty()) return std::string(t);
  return std::string(by_extension(path));
}

// "/about" tries "/about", "/about.html", "/about/index.html" and then "/index.html", so an
// unknown path gets the start page, not an error. An empty path becomes "index.html" without a
// slash and normally reaches the page through that last key.
std::expected<Served, std::string> serve(const AssetTable& table, std::string_view path) {
  std::string requested = path.empty() ? std::string("index.html") : std::string(path);
  const AssetEntry* e = nullptr;
  for (const std::string& key :
       {requested, requested + ".html", requested + "/index.html", std::string("/index.html")})
    if ((e = table.find(key))) break;
  if (!e) return std::unexpected("the page has no /index.html");

  Served s;
  s.key = e->key;
  if (auto kept = table.cache ? table.cache->find(*e) : nullptr) {
    s.bytes = *kept;
  } else {
    // The one-shot decoder cannot grow its output, so the buffer takes the full plain length from
    // the table first.
    s.bytes.resize(e->plain_length);
    // Carries the capacity in and the count of bytes written out; a shorter result is refused
    // below, as its tail would be only zeros.
    std::size_t out_len = s.bytes.size();
    auto packed = table.compressed(*e);
    if (BrotliDecoderDecompress(packed.size(), packed.data(), &out_len, s.bytes.data()) !=
            BROTLI_DECODER_RESULT_SUCCESS ||
        out_len != e->plain_length)
      return std::unexpected("cannot decompress " + s.key);
    // Reached only after the length check, so a failed decompression is not cached. The cache gets
    // its own copy, leaving the caller free to change s.bytes.
    if (table.cache) table.cache->keep(*e, std::make_shared<const std::vector<unsigned char>>(s.bytes));
  }
  // Judged by the requested path, not by the key that answered.
  s.content_type = content_type_for(requested, s.bytes);
  return s;
}

std::expected<Served, std::string> serve(std::string_view path) {
  return serve(generated::page_assets, path);
}

}  // namespace quarn::context
