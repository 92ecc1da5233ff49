// Minisign checks against signatures the minisign CLI made, and release version precedence.
#include <gtest/gtest.h>

#include "test_support.h"
#include "updater/minisign.h"
#include "updater/version.h"

using namespace updater_test;
namespace minisign = quarn::updater::minisign;

namespace {
// The two-letter algorithm at the head of the signature line.
std::string lines_of_second_algorithm(const std::string& signature_file) {
  // Line one is the untrusted comment, so the signature line starts just after the first line
  // break and ends before the second.
  const auto start = signature_file.find('\n') + 1;
  const auto line = signature_file.substr(start, signature_file.find('\n', start) - start);
  // A minisign signature line decodes to 2 bytes of algorithm, 8 of key id and 64 of Ed25519
  // signature, 74 in all. Decoding fails if the line holds more, and the empty answer then matches
  // neither algorithm.
  unsigned char raw[74];
  size_t length = 0;
  if (sodium_base642bin(raw, sizeof raw, line.data(), line.size(), nullptr, &length, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0)
    return "";
  return std::string(reinterpret_cast<char*>(raw), 2);
}
}  // namespace

// Making a key pair means running the minisign CLI, so one folder and one key serve the whole
// suite. The folder must exist first because the key files are written into it.
class SignatureTest : public ::testing::Test {
 protected:
  static inline std::unique_ptr<TempDir> dir;
  static inline std::unique_ptr<SigningKey> key;
  static void SetUpTestSuite() {
    dir = std::make_unique<TempDir>();
    key = std::make_unique<SigningKey>(dir->path, "release");
  }
  // Removing the folder takes the key files with it; the key object itself holds only paths and
  // text.
  static void TearDownTestSuite() { dir.reset(); }
};

TEST_F(SignatureTest, BothSignatureKindsVerifyAndYieldTheTrustedComment) {
  const auto file = dir->path / "package";
  // 200,003 bytes is an odd size, so a check that reads in power-of-two blocks has to handle a
  // short last one.
  write_file(file, std::string(200000, 'q') + "end");
  auto parsed = minisign::parse_public_key(key->setting);
  ASSERT_TRUE(parsed) << parsed.error();
  for (bool legacy : {false, true}) {
    const auto signature = key->sign(file, legacy, "timestamp:1 file:package");
    // "Ed" signs the file's bytes directly and "ED" signs their BLAKE2b hash. Checking the marker
    // makes sure the two rounds really cover different kinds.
    EXPECT_EQ(lines_of_second_algorithm(signature), legacy ? "Ed" : "ED");
    // The signature is accepted as the file's plain text and as Base64 of that text, the form the
    // update feed carries.
    for (const auto& form : {signature, base64(signature)}) {
      auto verified = minisign::verify_file(*parsed, form, file);
      ASSERT_TRUE(verified) << verified.error();
      EXPECT_EQ(*verified, "timestamp:1 file:package");
    }
  }
}

TEST_F(SignatureTest, PublicKeyIsTakenAsFileOrKeyLineAndItsIdReadsAsMinisignPrintsIt) {
  const auto text = read_file(key->public_file);
  // A public key line holds 2 + 8 + 32 = 42 bytes, which Base64 turns into 42 / 3 * 4 = 56
  // characters without padding.
  const auto key_line = text.substr(text.find('\n') + 1, 56);
  auto from_file = minisign::parse_public_key(key->setting);
  auto from_line = minisign::parse_public_key(key_line);
  ASSERT_TRUE(from_file && from_line);
  EXPECT_EQ(from_file->key, from_line->key);
  // The CLI writes the key id into the comment line of the public key file, so that text serves as
  // an independent reference for the id's printed form.
  EXPECT_NE(text.find("public key " + minisign::key_id_text(from_file->key_id)), std::string::npos) << text;
  for (const std::string& bad :
       std::vector<std::string>{"", "!!!", "bm90IGEga2V5", base64("untrusted comment: x\n")})
    EXPECT_FALSE(minisign::parse_public_key(bad)) << bad;
}

TEST(ReleaseVersion, PrecedenceFollowsSemanticVersioning) {
  using quarn::updater::compare_versions;
  using quarn::updater::parse_version;
  // Neighbours cover the less obvious rules: 3.0.9 is below 3.0.99 and beta.2 below beta.11
  // because numbers compare by value, alpha.1 is below alpha.beta because numeric parts rank under
  // text, and a pre-release comes before its release.
  const std::vector<std::string> ascending = {"1.9.9",          "3.0.9",           "3.0.99",
                                              "3.0.138-alpha",  "3.0.138-alpha.1", "3.0.138-alpha.beta",
                                              "3.0.138-beta.2", "3.0.138-beta.11", "3.0.138-rc.1",
                                              "3.0.138",        "3.0.139",         "3.1.0",
                                              "10.0.0"};
  // Comparing neighbours in both directions also catches a comparison that is not antisymmetric.
  for (size_t i = 0; i + 1 < ascending.size(); ++i) {
    auto lower = parse_version(ascending[i]), higher = parse_version(ascending[i + 1]);
    ASSERT_TRUE(lower && higher) << ascending[i] << " " << ascending[i + 1];
    EXPECT_LT(compare_versions(*lower, *higher), 0) << ascending[i] << " < " << ascending[i + 1];
    EXPECT_GT(compare_versions(*higher, *lower), 0) << ascending[i + 1] << " > " << ascending[i];
  }
  // A leading "v" is accepted, and build metadata after "+" has no influence on precedence.
  EXPECT_EQ(compare_versions(*parse_version("v3.0.138+build.7"), *parse_version("3.0.138")), 0);
  // Too few or too many numbers, leading zeros, letters in a number, and empty pre-release or
  // build parts are all rejected.
  for (const std::string bad :
       {"", "3", "3.0", "3.0.138.1", "03.0.1", "3.0.x", "3.0.1-", "3.0.1-01", "3.0.1+"})
    EXPECT_FALSE(parse_version(bad)) << bad;
}
