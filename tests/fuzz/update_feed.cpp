// The release feed as the update check reads it, and the package's minisign signature that the
// feed carries. Input: the feed's text, optionally followed by a NUL and a signature file's text,
// checked on its own. The package is a fixed file signed by this target's own key.
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "updater/minisign.h"
#include "updater/update_plugin.h"

namespace {

// Base64 of a minisign public-key file made for this target only (its secret key was not kept);
// the seeds hold signatures of the package below made with it.
constexpr const char* kPublicKey =
    "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgRTUwNkQyNjc5RTI1NDkyOQpSV1FwU1NXZVo5SUc1YmJ6M05FL0FR"
    "NW4vWFlpVVRZbUpnZ09mbnVuOUdsck5SU1dZMG1jcHhVVAo=";
constexpr const char* kPackage = "quarn package for the fuzz target\n";

quarn::updater::UpdaterSettings settings;
quarn::updater::minisign::PublicKey key;
std::filesystem::path package;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  settings.endpoints = {"https://releases.example/latest.json"};
  settings.pubkey = kPublicKey;
  settings.current_version = "3.0.138";
  settings.target = "linux-x86_64";
  auto parsed = quarn::updater::minisign::parse_public_key(kPublicKey);
  if (!parsed) std::abort();
  key = *parsed;
  package = quarn::fuzz::scratch() / "package";
  quarn::fuzz::write(package, kPackage);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace updater = quarn::updater;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto nul = input.find('\0');
  const std::string_view feed = input.substr(0, nul);
  auto release = updater::read_feed(settings, settings.endpoints[0], 200, feed);
  if (release && *release) {
    (void)updater::minisign::verify_file(key, (*release)->signature, package);
  } else if (!release) {
    (void)release.error().to_string();
  }
  if (nul != std::string_view::npos) {
    const std::string_view signature = input.substr(nul + 1);
    (void)updater::minisign::verify_file(key, signature, package);
    (void)updater::minisign::parse_public_key(signature);
  }
  return 0;
}
