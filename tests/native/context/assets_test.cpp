/*
 * Asks the asset table for paths and compares the answers with the same files read straight from
 * the fixture folder, so the table built from that folder and the lookup through serve() are
 * checked against one source. The first tests use the shared fixture table, and the cache tests
 * use copies of it, each with a cache and byte limit of its own. The rest check how a content type
 * is chosen from bytes and name, the script digest, the decoded window icon, and the page table
 * that serve() uses when it is given no table.
 */
#include <gtest/gtest.h>
#include <sodium.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "context/context.h"

namespace quarn::context::generated {
// A const object at namespace scope is local to its source file unless declared extern, so this
// declaration is what lets the tests link to the table.
extern const AssetTable fixture_assets;
}

using namespace quarn::context;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened gives an
// empty string, which then shows up as a mismatch in the comparison.
std::string file_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Built from iterators, so zero bytes inside binary files are kept.
std::string text(const Served& s) { return std::string(s.bytes.begin(), s.bytes.end()); }

const fs::path fixture = QUARN_FIXTURE_DIR;
const AssetTable& table = generated::fixture_assets;

// On an error it records the failure with the path and returns an empty Served, so the caller goes
// on to failed comparisons instead of reading a value that is not there.
Served get(std::string_view path) {
  auto s = serve(table, path);
  EXPECT_TRUE(s.has_value()) << path;
  return s.value_or(Served{});
}

}  // namespace

// Works in both directions: each file must be found under its key with its size on disk, and the
// equal counts at the end then rule out entries without a file.
TEST(AssetTable, EveryFileOfTheFolderIsAKeyAndCompressed) {
  size_t files = 0;
  for (const auto& e : fs::recursive_directory_iterator(fixture)) {
    if (!e.is_regular_file()) continue;
    ++files;
    std::string key = "/" + fs::relative(e.path(), fixture).generic_string();
    const AssetEntry* entry = table.find(key);
    ASSERT_NE(entry, nullptr) << key;
    EXPECT_EQ(entry->plain_length, fs::file_size(e.path()));
  }
  EXPECT_EQ(table.entries.size(), files);
  // The text files shrink; every entry, pictures included, is a Brotli stream.
  EXPECT_LT(table.find("/assets/index-Fx1.css")->length, table.find("/assets/index-Fx1.css")->plain_length);
}

TEST(AssetTable, RootAndIndexAreTheSameDocument) {
  const std::string index = file_bytes(fixture / "index.html");
  // The empty path and the one without a leading slash must lead to the same entry as the full
  // key.
  for (auto path : {"", "/", "/index.html", "index.html"}) {
    auto s = get(path);
    EXPECT_EQ(text(s), index) << path;
    EXPECT_EQ(s.content_type, "text/html") << path;
  }
}

// A path is tried as it stands, with .html, and with /index.html appended, and what matches none
// of these gets the root page. The returned key tells which of them matched.
TEST(AssetTable, LookupChain) {
  struct C {
    const char* path;
    const char* key;
    const char* type;
  } cases[] = {
      {"/home", "/index.html", "text/html"},  // a client-side route reloads the page
      {"/inspection-full", "/index.html", "text/html"},
      {"/about", "/about.html", "text/html"},               // path + ".html"
      {"/docs", "/docs/index.html", "text/html"},           // path + "/index.html"
      {"/img/missing.png", "/index.html", "text/html"},     // not built: the page
      {"/models/none-shard9", "/index.html", "text/html"},  // no extension: text/html
      {"/notes.txt", "/notes.txt", "text/plain"},
      {"/assets/index-Fx1.js", "/assets/index-Fx1.js", "text/javascript"},
  };
  for (const auto& c : cases) {
    auto s = get(c.path);
    EXPECT_EQ(s.key, c.key) << c.path;
    // The type follows the file that was found, not the path asked for: /img/missing.png is
    // answered as text/html because it yields the page.
    EXPECT_EQ(s.content_type, c.type) << c.path;
    // The leading slash has to go, because joining a path with an absolute one would discard the
    // fixture folder.
    EXPECT_EQ(text(s), file_bytes(fixture / std::string(c.key).substr(1))) << c.path;
  }
}

TEST(AssetTable, BinaryAndTextFilesComeBackByteForByte) {
  struct C {
    const char* path;
    const char* type;
  } cases[] = {
      {"/models/tiny_face_detector_model-shard1", "text/html"},
      {"/img/logo-vertical.png", "image/png"},
      {"/assets/index-Fx1.css", "text/css"},
      {"/img/placeholder.svg", "image/svg+xml"},
      {"/wasm/tfjs-backend-wasm-simd.wasm", "application/wasm"},
  };
  for (const auto& c : cases) {
    auto s = get(c.path);
    // An exact match keeps the requested path as its key, which shows that no fallback took part.
    EXPECT_EQ(s.key, c.path);
    EXPECT_EQ(s.content_type, c.type) << c.path;
    EXPECT_EQ(text(s), file_bytes(fixture / std::string(c.path).substr(1))) << c.path;
  }
}

// The fixture's table with a cache of its own, bounded by `limit` bytes.
struct CachedTable {
  // The table below holds a pointer to this member, so an instance has to stay where it was made:
  // a copy would still point at the first one's cache.
  AssetCache cache;
  // A copy of the table, so setting its cache leaves the shared fixture table as it is.
  AssetTable table = generated::fixture_assets;
  explicit CachedTable(size_t limit) : cache(limit) { table.cache = &cache; }
  // Dereferences the result directly, so the key must be a full one that exists, such as
  // /docs/index.html and not /docs.
  const AssetEntry& entry(std::string_view key) const { return *table.find(key); }
  // An error comes back as text, so comparing it with the file's bytes fails and prints the
  // reason.
  std::string served(std::string_view path) {
    auto s = serve(table, path);
    return s ? std::string(s->bytes.begin(), s->bytes.end()) : "error: " + s.error();
  }
};

TEST(AssetCache, ServedAgainFromWhatWasKept) {
  CachedTable t(1 << 20);
  // The script appears twice, the second time when it is already kept, so both ways of answering
  // are compared with the file.
  const char* paths[] = {"/assets/index-Fx1.js", "/img/logo-vertical.png", "/docs", "/assets/index-Fx1.js",
                         "/home"};
  for (const char* path : paths) {
    const std::string key = get(path).key;
    EXPECT_EQ(t.served(path), file_bytes(fixture / key.substr(1))) << path;
    EXPECT_NE(t.cache.find(t.entry(key)), nullptr) << path;
  }
  // Each entry once, whatever path reached it.
  size_t expected = 0;
  for (auto key : {"/assets/index-Fx1.js", "/img/logo-vertical.png", "/docs/index.html", "/index.html"})
    expected += t.entry(key).plain_length;
  // Five requests leave four entries. The size counted is the decompressed one, and /docs and
  // /home count under the index files they resolve to.
  EXPECT_EQ(t.cache.held(), expected);
  auto again = serve(t.table, "/img/logo-vertical.png");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->content_type, "image/png");
}

TEST(AssetCache, StaysWithinItsLimitDroppingTheLeastRecentlyServed) {
  const char *a = "/assets/index-Fx1.js", *b = "/notes.txt", *c = "/index.html";
  const auto& table = generated::fixture_assets;
  // Needed for the order below: since b is smaller than c, a and b fit together within the limit
  // and nothing is dropped before c arrives.
  ASSERT_LT(table.find(b)->plain_length, table.find(c)->plain_length);
  CachedTable t(table.find(a)->plain_length + table.find(c)->plain_length);
  // Serving a again makes b the oldest. Adding c then exceeds the limit by exactly the size of b,
  // so dropping b is enough and a stays, although a was loaded first.
  for (const char* path : {a, b, a, c}) {
    EXPECT_EQ(t.served(path), file_bytes(fixture / std::string(path).substr(1))) << path;
    EXPECT_LE(t.cache.held(), t.cache.limit()) << path;
  }
  EXPECT_NE(t.cache.find(t.entry(a)), nullptr);
  EXPECT_EQ(t.cache.find(t.entry(b)), nullptr);
  EXPECT_NE(t.cache.find(t.entry(c)), nullptr);

  // A file larger than the whole limit is still served, only not kept.
  const char* shard = "/models/tiny_face_detector_model-shard1";
  // One byte too small for the file. It is asked for twice to show that a file that was not kept
  // can be served again.
  CachedTable small(table.find(shard)->plain_length - 1);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(small.served(shard), file_bytes(fixture / std::string(shard).substr(1)));
  EXPECT_EQ(small.cache.held(), 0u);
}

TEST(AssetCache, ThreadsServingWhileEntriesAreDropped) {
  const char* paths[] = {"/assets/index-Fx1.js", "/img/logo-vertical.png", "/index.html",
                         "/models/tiny_face_detector_model-shard1", "/assets/index-Fx1.css"};
  std::vector<std::string> expected;
  for (const char* path : paths) expected.push_back(file_bytes(fixture / std::string(path).substr(1)));
  // Room for the shard and little else: serving one drops another that a thread may be copying.
  CachedTable t(generated::fixture_assets.find(paths[3])->plain_length + 4096);
  std::vector<std::thread> threads;
  // One slot for each thread, so the counts need no lock. They are compared only after all threads
  // have been joined.
  std::vector<int> wrong(6, 0);
  for (int n = 0; n < 6; ++n)
    threads.emplace_back([&, n] {
      for (int i = 0; i < 60; ++i) {
        // Threads start at different files and walk through them in a circle: thread 4 in round 3
        // takes 7 % 5 = 2, the index page.
        const size_t which = static_cast<size_t>(n + i) % std::size(paths);
        if (t.served(paths[which]) != expected[which]) ++wrong[static_cast<size_t>(n)];
      }
    });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong, std::vector<int>(6, 0));
  EXPECT_LE(t.cache.held(), t.cache.limit());
}

TEST(ContentType, SignatureFirstThenExtension) {
  using B = std::vector<unsigned char>;
  // A plain literal ends at its first zero byte when it becomes a string_view, so data containing
  // zeros is passed with an explicit length, such as 16 for the PNG header and 8 for the wasm one.
  auto bytes = [](std::string_view s) { return B(s.begin(), s.end()); };
  const B png = bytes(std::string_view("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  struct C {
    const char* path;
    B data;
    const char* type;
  } cases[] = {
      {"/a.css", png, "image/png"},      // the bytes win over the name
      {"/a.svg", png, "image/svg+xml"},  // except for SVG
      {"/a", bytes("\xff\xd8\xff\xe0 jfif"), "image/jpeg"},
      {"/a.bin", bytes("GIF89a...."), "image/gif"},
      {"/a.pdf", bytes("%PDF-1.7\n"), "application/pdf"},
      {"/a.json", bytes("{\"a\":1}"), "application/json"},
      {"/a.jsonld", bytes("{}"), "application/ld+json"},
      {"/a.mjs", bytes("export{}"), "text/javascript"},
      {"/a.less", bytes("a{}"), "text/css"},
      {"/a.sass", bytes("a{}"), "text/css"},
      {"/a.styl", bytes("a{}"), "text/css"},
      {"/a.csv", bytes("a,b"), "text/csv"},
      {"/a.ico", bytes("not an icon"), "image/vnd.microsoft.icon"},
      {"/a.mp4", bytes("?"), "video/mp4"},
      {"/a.bin", bytes("?"), "application/octet-stream"},
      {"/a.rtf", bytes("{\\rtf1"), "application/rtf"},
      {"/a.txt", bytes("hello"), "text/plain"},
      {"/a.woff2", bytes("plain"), "text/html"},  // unknown extension
      {"/a.gif", bytes("plain"), "text/html"},
      {"/dir.v2/file", bytes("plain"), "text/html"},
      {"/models/x-shard1", bytes("\xa6\x87\x9e\x9d"), "text/html"},
      {"/wasm/a.wasm", bytes(std::string_view("\0asm\1\0\0\0", 8)), "application/wasm"},
      {"/wasm/b", bytes(std::string_view("\0asm\1\0\0\0", 8)), "application/wasm"},
      {"/wasm/c.WASM", bytes("truncated"), "application/wasm"},
  };
  // Among the cases, a .gif name without the matching signature falls back to text/html, a dot in
  // a folder name is no extension, and .WASM counts like .wasm.
  for (const auto& c : cases) EXPECT_EQ(content_type_for(c.path, c.data), c.type) << c.path;
}

TEST(ContentSecurityHash, TheSourceFormOfTheScriptDigest) {
  ASSERT_EQ(table.global_hashes.size(), 1u);
  const std::string hash(table.global_hashes[0]);
  // A SHA-256 digest has 32 bytes, which take 44 Base64 characters with one padding sign. With the
  // 7 of sha256- and two quotes that makes 53.
  EXPECT_EQ(hash.size(), 53u);
  EXPECT_TRUE(std::regex_match(hash, std::regex("'sha256-[A-Za-z0-9+/]{43}='"))) << hash;
  // sodium_init returns 1 when the library is already initialised, so only a negative result is a
  // failure.
  ASSERT_GE(sodium_init(), 0);
  const std::string script = file_bytes(fixture / "assets/index-Fx1.js");
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(script.data()), script.size());
  char b64[64];
  // The variant with + and / and with padding, as the pattern above demands. The buffer needs 45
  // bytes: 44 characters and the closing zero.
  sodium_bin2base64(b64, sizeof b64, digest, sizeof digest, sodium_base64_VARIANT_ORIGINAL);
  EXPECT_EQ(hash, "'sha256-" + std::string(b64) + "'");
}

TEST(WindowIcon, DecodedFromTheIconsFolder) {
  auto rgba = generated::default_icon_rgba();
  ASSERT_EQ(rgba.size(), 256u * 256u * 4u);
  int w = 0, h = 0, n = 0;
  const std::string png = file_bytes(fs::path(QUARN_SOURCE_DIR) / "icons/128x128@2x.png");
  // The final 4 asks for RGBA whatever the file stores, which matches the four bytes per pixel of
  // the embedded icon. `n` only receives the file's own channel count.
  unsigned char* px = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(png.data()),
                                            static_cast<int>(png.size()), &w, &h, &n, 4);
  ASSERT_NE(px, nullptr);
  EXPECT_TRUE(std::equal(rgba.begin(), rgba.end(), px));
  stbi_image_free(px);
  EXPECT_EQ(rgba[3], 0);                           // transparent corner
  // Pixels lie row by row, four bytes each with alpha last: row 128, column 20 is pixel 32788,
  // whose alpha is at byte 131155.
  EXPECT_EQ(rgba[(128 * 256 + 20) * 4 + 3], 255);  // opaque inside
}

// Uses the overload without a table, so the page built into the program answers and not the
// fixture. Any unknown path must end at its index page.
TEST(PageTable, AlwaysHasThePageDocument) {
  auto s = serve("/anything/at/all");
  ASSERT_TRUE(s.has_value()) << s.error();
  EXPECT_EQ(s->key, "/index.html");
  // The tag is left open in the search text, so attributes such as a language do not matter.
  EXPECT_NE(text(*s).find("<html"), std::string::npos);
}
