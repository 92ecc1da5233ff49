#pragma once
// The embedded page: every file of the built front end, each one Brotli stream.
#include <cstddef>
#include <span>
#include <string_view>

namespace quarn::context {

struct AssetEntry {
  std::string_view key;  // "/index.html", "/assets/index-<hash>.js", ...; sorted
  std::size_t offset;    // into the table's blob
  std::size_t length;    // compressed bytes
  std::size_t plain_length;
};

struct AssetTable {
  std::span<const AssetEntry> entries;
  const unsigned char* blob;
  std::span<const std::string_view> global_hashes;  // content-security script hashes
  std::string_view source_dir;                      // the folder the table was built from

  const AssetEntry* find(std::string_view key) const;
  std::span<const unsigned char> compressed(const AssetEntry& e) const { return {blob + e.offset, e.length}; }
};

namespace generated {
extern const AssetTable page_assets;
std::span<const unsigned char> default_icon_rgba();
}  // namespace generated

}  // namespace quarn::context
