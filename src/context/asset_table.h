#pragma once
// The embedded page: every file of the built front end, each one Brotli stream.
#include <cstddef>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

namespace quarn::context {

struct AssetEntry {
  std::string_view key;  // "/index.html", "/assets/index-<hash>.js", ...; sorted
  std::size_t offset;    // into the table's blob
  std::size_t length;    // compressed bytes
  std::size_t plain_length;
};

// The plain bytes of entries already served, kept while they fit in `limit` bytes: a reload
// asks for the same files again, and decompressing the page's script costs ~25 copies of it.
// The entry served least recently goes first. Safe to share between threads.
class AssetCache {
 public:
  using Bytes = std::shared_ptr<const std::vector<unsigned char>>;
  constexpr explicit AssetCache(std::size_t limit) : limit_(limit) {}
  ~AssetCache();
  AssetCache(const AssetCache&) = delete;
  AssetCache& operator=(const AssetCache&) = delete;

  Bytes find(const AssetEntry& e);              // null when not kept
  void keep(const AssetEntry& e, Bytes bytes);  // one larger than the limit is not kept
  std::size_t held() const;                     // plain bytes kept
  std::size_t limit() const { return limit_; }

 private:
  struct Kept;
  mutable std::mutex mutex_;
  std::size_t limit_;
  std::size_t held_ = 0;
  Kept* kept_ = nullptr;  // made at the first keep; a plain pointer keeps the constructor constexpr
};

// The bound of a built table's cache: the whole page of today (17 MB plain) with room to grow.
inline constexpr std::size_t served_bytes_limit = std::size_t{32} << 20;

struct AssetTable {
  std::span<const AssetEntry> entries;
  const unsigned char* blob;
  std::span<const std::string_view> global_hashes;  // content-security script hashes
  std::string_view source_dir;                      // the folder the table was built from
  AssetCache* cache = nullptr;                      // none: every request decompresses

  const AssetEntry* find(std::string_view key) const;
  std::span<const unsigned char> compressed(const AssetEntry& e) const { return {blob + e.offset, e.length}; }
};

namespace generated {
extern const AssetTable page_assets;
std::span<const unsigned char> default_icon_rgba();
}  // namespace generated

}  // namespace quarn::context
