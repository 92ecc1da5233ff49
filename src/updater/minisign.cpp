/*
 * Decides whether a file on disk belongs to a signature made with a given key. Key and signature
 * texts are unwrapped from Base64 into raw bytes, whose fixed offsets give the algorithm, the key
 * id and the key or signature itself. Verification then compares key ids, checks the file, and
 * checks the trusted comment last, handing that comment out only when both signatures hold. The
 * first failed step ends the call with a message. Both entry points that need libsodium start it
 * themselves, so callers have no set-up order to keep.
 */
#include "updater/minisign.h"

#include <sodium.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace quarn::updater::minisign {

namespace {

void ensure_sodium() {
  static std::once_flag once;
  // sodium_init answers 1 when the library is already initialised, so only a negative result
  // counts as failure. Threads arriving together wait here until the one initialisation is done.
  std::call_once(once, [] {
    if (sodium_init() < 0) std::abort();  // no randomness source: nothing can be trusted
  });
}

std::optional<std::string> base64_decode(std::string_view text) {
  std::string out(text.size(), '\0');
  size_t length = 0;
  const char* end = nullptr;
  // With an end pointer passed, the decoder reports success even if it stops early at a foreign
  // character, so the end is compared too: "QUJD\n" gives "ABC", while "QUJD!" is refused.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(),
                        " \t\r\n", &length, &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size())
    return std::nullopt;
  out.resize(length);
  return out;
}

// The views point into the caller's text, which must stay alive and unchanged while they are used.
// "a\r\nb\n" gives "a" and "b": a final line end adds no empty line.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    auto end = text.find('\n');
    auto line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

constexpr std::string_view untrusted_prefix = "untrusted comment: ";
constexpr std::string_view trusted_prefix = "trusted comment: ";

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Feeds the file to `sink` in blocks of at most 64 KiB, leaving it to the caller to hash or
// collect them. An empty file succeeds without a call to `sink`.
std::expected<void, std::string> read_file(const std::filesystem::path& file,
                                           const std::function<void(const unsigned char*, size_t)>& sink) {
  std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.c_str(), "rb"));
  if (!in) return std::unexpected("cannot open " + file.string());
  std::vector<unsigned char> buffer(1 << 16);
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), in.get())) > 0) sink(buffer.data(), n);
  // fread answers 0 both at the end and on an error; without this check a partly read file would
  // pass for a complete one.
  if (std::ferror(in.get())) return std::unexpected("cannot read " + file.string());
  return {};
}

}  // namespace

std::string key_id_text(const std::array<unsigned char, 8>& id) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string text;
  // Walks from the last byte to the first: bytes AB 0C followed by six zero bytes become
  // "0000000000000CAB", then "CAB". An id of zeros only becomes "0".
  for (size_t i = id.size(); i-- > 0;) {
    text.push_back(digits[id[i] >> 4]);
    text.push_back(digits[id[i] & 0xF]);
  }
  const auto first = text.find_first_not_of('0');
  return first == std::string::npos ? "0" : text.substr(first);
}

std::expected<PublicKey, std::string> parse_public_key(std::string_view text) {
  ensure_sodium();
  auto decoded = base64_decode(text);
  if (!decoded) return std::unexpected(std::string("the public key is not Base64"));
  std::string raw = *decoded;
  // A whole key file was encoded, so its second line is Base64 once more. Otherwise the first
  // decoding has already produced the raw key.
  if (raw.starts_with(untrusted_prefix)) {
    auto lines = lines_of(raw);
    if (lines.size() < 2) return std::unexpected(std::string("the public key file has no key line"));
    auto key_line = base64_decode(lines[1]);
    if (!key_line) return std::unexpected(std::string("the public key line is not Base64"));
    raw = *key_line;
  }
  // The raw key is 42 bytes: the algorithm in 0-1, the key id in 2-9 and the Ed25519 key in 10-41.
  // The exact size check keeps the copies below in bounds.
  if (raw.size() != 2 + 8 + 32 || raw.compare(0, 2, "Ed") != 0)
    return std::unexpected(std::string("the public key is not an Ed25519 minisign key"));
  PublicKey key;
  std::copy_n(reinterpret_cast<const unsigned char*>(raw.data()) + 2, 8, key.key_id.begin());
  std::copy_n(reinterpret_cast<const unsigned char*>(raw.data()) + 10, 32, key.key.begin());
  return key;
}

std::expected<std::string, std::string> verify_file(const PublicKey& key, std::string_view signature,
                                                    const std::filesystem::path& file) {
  ensure_sodium();
  std::string text(signature);
  if (!text.starts_with(untrusted_prefix)) {
    auto decoded = base64_decode(signature);
    if (!decoded) return std::unexpected(std::string("the signature is not Base64"));
    text = *decoded;
  }
  // These views refer to `text`, so it must not change from here on. The order is fixed: comment,
  // file signature, trusted comment, signature over that comment; further lines are ignored.
  auto lines = lines_of(text);
  if (lines.size() < 4 || !lines[0].starts_with(untrusted_prefix) || !lines[2].starts_with(trusted_prefix))
    return std::unexpected(std::string("the signature is not a minisign signature file"));
  auto sig = base64_decode(lines[1]);
  // 2 + 8 + 64 = 74 bytes, which the fixed offsets below rely on.
  if (!sig || sig->size() != 2 + 8 + crypto_sign_BYTES)
    return std::unexpected(std::string("the signature line is malformed"));
  auto global = base64_decode(lines[3]);
  if (!global || global->size() != crypto_sign_BYTES)
    return std::unexpected(std::string("the trusted comment's signature is malformed"));

  const auto* sig_bytes = reinterpret_cast<const unsigned char*>(sig->data());
  const std::string algorithm = sig->substr(0, 2);
  if (algorithm != "Ed" && algorithm != "ED")
    return std::unexpected("unknown signature algorithm \"" + algorithm + "\"");
  std::array<unsigned char, 8> key_id;
  std::copy_n(sig_bytes + 2, 8, key_id.begin());
  // The id only selects the key and proves nothing by itself. Comparing it before the file is read
  // gives a clearer error than a failed signature.
  if (key_id != key.key_id)
    return std::unexpected("the package is signed with key " + key_id_text(key_id) + ", not with key " +
                           key_id_text(key.key_id));
  const unsigned char* detached = sig_bytes + 10;

  bool valid = false;
  if (algorithm == "ED") {
    crypto_generichash_state state;
    // The signed message is the 64-byte hash, so the file is streamed and never held whole. No
    // hash key is used, and the length must match the one given to the final call.
    crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES_MAX);
    auto read =
        read_file(file, [&](const unsigned char* p, size_t n) { crypto_generichash_update(&state, p, n); });
    if (!read) return std::unexpected(read.error());
    unsigned char hash[crypto_generichash_BYTES_MAX];
    crypto_generichash_final(&state, hash, sizeof hash);
    valid = crypto_sign_verify_detached(detached, hash, sizeof hash, key.key.data()) == 0;
  } else {
    // The legacy kind signs the content itself, so the whole file is collected in memory before
    // the check.
    std::vector<unsigned char> content;
    auto read =
        read_file(file, [&](const unsigned char* p, size_t n) { content.insert(content.end(), p, p + n); });
    if (!read) return std::unexpected(read.error());
    valid = crypto_sign_verify_detached(detached, content.data(), content.size(), key.key.data()) == 0;
  }
  if (!valid) return std::unexpected(std::string("the package does not match its signature"));

  // The trusted comment is signed together with the file's signature.
  const auto comment = lines[2].substr(trusted_prefix.size());
  // The signed message is the 64 raw signature bytes followed by the comment without its prefix.
  // This ties the comment to this file's signature, so one taken from another signature fails.
  std::vector<unsigned char> signed_comment(detached, detached + crypto_sign_BYTES);
  signed_comment.insert(signed_comment.end(), comment.begin(), comment.end());
  if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(global->data()),
                                  signed_comment.data(), signed_comment.size(), key.key.data()) != 0)
    return std::unexpected(std::string("the trusted comment does not match its signature"));
  return std::string(comment);
}

}  // namespace quarn::updater::minisign
