#pragma once
// The updater: release feed, version check, download, signature check and hand-over.
//
// Feed (JSON, fetched from the first endpoint that answers):
//   {"version": "3.0.139", "notes": "...", "pub_date": "...",
//    "platforms": {"linux-x86_64": {"url": "https://.../quarn", "signature": "<Base64 of the .minisig
//    file>"}}}
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/installer.h"

namespace quarn::updater {

struct UpdaterSettings {
  std::vector<std::string> endpoints;
  std::string pubkey;                // Base64 of a minisign public-key file
  platform::InstallOptions windows;  // install mode and installer arguments
  bool insecure_transport = false;   // accept http:// feeds and packages
  std::string current_version;
  std::string target;             // the feed's platform key, e.g. "linux-x86_64"
  std::filesystem::path ca_file;  // extra certificate authorities; empty: the system's
};

struct UpdateError {
  enum class Kind { Settings, InsecureTransport, Network, HttpStatus, Feed, Version, Signature, Io, Install };
  Kind kind;
  std::string details;
  // The kind with its details, e.g. Network("Couldn't connect to server").
  std::string to_string() const;
};

// The settings of the application description's `updater` object, for the running version
// `current_version`. It reads `endpoints`, `pubkey`, `windows` (`installMode`, `installerArgs`) and
// `dangerousInsecureTransportProtocol` (also spelt `dangerous-insecure-transport-protocol`; absent:
// HTTPS only), and skips any other key.
std::expected<UpdaterSettings, UpdateError> settings_from_description(const nlohmann::json& updater,
                                                                      std::string current_version);
// "<os>-<arch>" of this build.
std::string platform_target();

struct Release {
  std::string version;
  std::string url;
  std::string signature;
};

using ChunkCallback =
    std::function<void(std::size_t chunk_length, std::optional<std::uint64_t> content_length)>;
using FinishCallback = std::function<void()>;

// The release a feed's answer offers (`status` and `body` as fetched from `url`): none for a 204
// or a version that is not newer than the running one.
std::expected<std::optional<Release>, UpdateError> read_feed(const UpdaterSettings& settings,
                                                             const std::string& url, long status,
                                                             std::string_view body);

class Updater {
 public:
  static std::expected<Updater, UpdateError> build(UpdaterSettings settings, platform::Installer& installer);
  // The release when the feed offers a version newer than the running one.
  std::expected<std::optional<Release>, UpdateError> check() const;
  // Downloads to a temporary file, verifies the signature and installs. Nothing is installed
  // unless the package verifies against the configured key.
  std::expected<void, UpdateError> download_and_install(const Release& release, const ChunkCallback& on_chunk,
                                                        const FinishCallback& on_finished) const;

 private:
  Updater(UpdaterSettings settings, platform::Installer& installer);
  UpdaterSettings settings_;
  platform::Installer* installer_;
};

}  // namespace quarn::updater
