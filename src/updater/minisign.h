#pragma once
// Checks of minisign signatures: the legacy kind ("Ed", over the file itself) and the
// prehashed kind ("ED", over the file's BLAKE2b-512 hash), each with its trusted comment.
#include <array>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace quarn::updater::minisign {

struct PublicKey {
  std::array<unsigned char, 8> key_id{};
  std::array<unsigned char, 32> key{};
};

// The key from Base64 of a public-key file (comment line and key line), or from the key line itself.
std::expected<PublicKey, std::string> parse_public_key(std::string_view text);

// Verifies `file` against a signature file's text (or Base64 of it). Answers the trusted comment.
std::expected<std::string, std::string> verify_file(const PublicKey& key, std::string_view signature,
                                                    const std::filesystem::path& file);

// Key ids as minisign prints them: upper-case hex, last byte first, no leading zeros.
std::string key_id_text(const std::array<unsigned char, 8>& id);

}  // namespace quarn::updater::minisign
