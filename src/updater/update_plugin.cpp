/*
 * Finds a newer release through a JSON feed, downloads its package and passes it to the platform's
 * installer. Settings are read from a JSON object and checked once when the updater is built,
 * after which a check yields a release that the caller can hand back for download. Feed and
 * package transfers share one curl set-up and one way of turning failures into errors, so scheme
 * limits and timeouts are the same for both. The package lives in a temporary file that must be
 * closed before its signature is checked and is deleted on return, whatever the outcome.
 */
#include "updater/update_plugin.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "json/json.h"
#include "platform/folders.h"
#include "updater/minisign.h"
#include "updater/version.h"

namespace quarn::updater {

namespace {

constexpr long connect_timeout_s = 30;
// Used with a limit of one byte per second: a transfer ends after about 60 seconds below that
// speed. There is no limit on total time, so a slow but moving download can finish.
constexpr long stall_timeout_s = 60;
constexpr size_t max_feed_bytes = 1 << 20;

UpdateError error(UpdateError::Kind kind, std::string details) {
  return UpdateError{kind, std::move(details)};
}

bool starts_with_scheme(const std::string& url, std::string_view scheme) {
  if (url.size() < scheme.size()) return false;
  for (size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  return true;
}

std::expected<void, UpdateError> check_transport(const std::string& url, bool insecure) {
  if (starts_with_scheme(url, "https://")) return {};
  if (insecure && starts_with_scheme(url, "http://")) return {};
  return std::unexpected(error(
      UpdateError::Kind::InsecureTransport,
      insecure ? "only http and https addresses are accepted: " + url : "the address is not https: " + url));
}

struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using Curl = std::unique_ptr<CURL, CurlDeleter>;

// Prepares what feed and package requests have in common; the caller adds the write callback and
// runs it with perform. `errors` must hold CURL_ERROR_SIZE bytes and outlive the handle, because
// curl keeps the pointer.
std::expected<Curl, UpdateError> open_request(const UpdaterSettings& settings, const std::string& url,
                                              char* errors) {
  static std::once_flag once;
  // Global initialisation has to precede the first handle, and the guard keeps concurrent first
  // requests from running it twice.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  Curl curl(curl_easy_init());
  if (!curl) return std::unexpected(error(UpdateError::Kind::Network, "cannot start a transfer"));
  // Redirects may not leave the allowed schemes either.
  const char* schemes = settings.insecure_transport ? "http,https" : "https";
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, schemes);
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, schemes);
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  // Keeps curl from using signals for timeouts, which would be unsuitable in a program with
  // several threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, connect_timeout_s);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, stall_timeout_s);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errors);
  const std::string agent = "quarn/" + settings.current_version;
  // curl copies string options, so the local `agent` may go out of scope when this function
  // returns.
  curl_easy_setopt(c, CURLOPT_USERAGENT, agent.c_str());
  if (!settings.ca_file.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, settings.ca_file.c_str());
  return curl;
}

std::expected<void, UpdateError> perform(CURL* c, const std::string& url, const char* errors) {
  const CURLcode result = curl_easy_perform(c);
  if (result != CURLE_OK) {
    // The buffer has the more specific text but can stay empty for some failures, so the general
    // text for the code stands in.
    std::string cause = errors[0] ? errors : curl_easy_strerror(result);
    if (!cause.empty() && cause.back() == '\n') cause.pop_back();
    // A redirect to a scheme outside the allowed list ends up here too, and is reported like a
    // refused starting address.
    if (result == CURLE_UNSUPPORTED_PROTOCOL)
      return std::unexpected(error(UpdateError::Kind::InsecureTransport, cause + ": " + url));
    if (result == CURLE_HTTP_RETURNED_ERROR)
      return std::unexpected(error(UpdateError::Kind::HttpStatus, cause + ": " + url));
    return std::unexpected(error(UpdateError::Kind::Network, cause + ": " + url));
  }
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  // Without CURLOPT_FAILONERROR, curl counts a 404 or 500 answer as a successful transfer, so the
  // status is checked here. 204 passes and is left to read_feed.
  if (status < 200 || status > 299)
    return std::unexpected(
        error(UpdateError::Kind::HttpStatus, "status " + std::to_string(status) + ": " + url));
  return {};
}

struct FeedAnswer {
  std::string body;
  long status = 0;
};

// `errors` is declared before the handle and therefore outlives it. The header list also stays
// alive until the transfer is over, since curl does not copy it.
std::expected<FeedAnswer, UpdateError> fetch_feed(const UpdaterSettings& settings, const std::string& url) {
  if (auto ok = check_transport(url, settings.insecure_transport); !ok) return std::unexpected(ok.error());
  char errors[CURL_ERROR_SIZE] = {};
  auto curl = open_request(settings, url, errors);
  if (!curl) return std::unexpected(curl.error());
  FeedAnswer answer;
  std::unique_ptr<curl_slist, SlistDeleter> headers(curl_slist_append(nullptr, "Accept: application/json"));
  curl_easy_setopt(curl->get(), CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl->get(), CURLOPT_WRITEDATA, &answer.body);
  curl_easy_setopt(
      curl->get(), CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* user) -> size_t {
        auto* body = static_cast<std::string*>(user);
        // Checked before appending, so the body never exceeds 1,048,576 bytes: with 1,048,000
        // held, a block of 1,000 is refused. Returning a count other than the one received makes
        // curl abort the transfer.
        if (body->size() + size * count > max_feed_bytes) return 0;
        body->append(data, size * count);
        return size * count;
      });
  if (auto done = perform(curl->get(), url, errors); !done) {
    if (answer.body.size() >= max_feed_bytes)
      return std::unexpected(error(UpdateError::Kind::Feed, "the feed is larger than 1 MiB: " + url));
    return std::unexpected(done.error());
  }
  curl_easy_getinfo(curl->get(), CURLINFO_RESPONSE_CODE, &answer.status);
  return answer;
}

}  // namespace

std::expected<std::optional<Release>, UpdateError> read_feed(const UpdaterSettings& settings,
                                                             const std::string& url, long status,
                                                             std::string_view body) {
  // A 204 answer has no body, so it must be handled before parsing, which would reject the empty
  // text.
  if (status == 204) return std::nullopt;
  auto parsed = json::parse(body);
  if (!parsed || !parsed->is_object())
    return std::unexpected(error(UpdateError::Kind::Feed, "the feed is not a JSON object: " + url));
  const nlohmann::json& feed = *parsed;
  auto version_text = feed.find("version");
  if (version_text == feed.end() || !version_text->is_string())
    return std::unexpected(error(UpdateError::Kind::Feed, "the feed has no version text: " + url));
  const auto offered = parse_version(version_text->get<std::string>());
  if (!offered)
    return std::unexpected(
        error(UpdateError::Kind::Version, "not a version: " + version_text->get<std::string>()));
  const auto running = parse_version(settings.current_version);
  if (!running)
    return std::unexpected(error(UpdateError::Kind::Version, "not a version: " + settings.current_version));
  // Decided before the packages are looked at: a feed offering the same or an older version means
  // no update, even if it has no package for this platform.
  if (compare_versions(*offered, *running) <= 0) return std::nullopt;

  auto platforms = feed.find("platforms");
  if (platforms == feed.end() || !platforms->is_object())
    return std::unexpected(error(UpdateError::Kind::Feed, "the feed has no platforms: " + url));
  auto entry = platforms->find(settings.target);
  if (entry == platforms->end() || !entry->is_object())
    return std::unexpected(error(UpdateError::Kind::Feed, "the feed has no package for " + settings.target));
  auto package_url = entry->find("url");
  auto signature = entry->find("signature");
  if (package_url == entry->end() || !package_url->is_string() || signature == entry->end() ||
      !signature->is_string())
    return std::unexpected(
        error(UpdateError::Kind::Feed, "the package for " + settings.target + " lacks its url or signature"));
  // The package address is passed on unchecked; download_and_install tests its scheme before using
  // it.
  return Release{version_text->get<std::string>(), package_url->get<std::string>(),
                 signature->get<std::string>()};
}

namespace {

// A temporary file removed when it goes out of scope.
class TempFile {
 public:
  static std::expected<TempFile, UpdateError> create() {
    // mkostemp replaces the six X characters in place, so the string has to be writable and
    // afterwards holds the real path. O_CLOEXEC keeps the descriptor out of programs started
    // later.
    std::string name = (platform::temp_dir() / "quarn-update-XXXXXX").string();
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
      return std::unexpected(
          error(UpdateError::Kind::Io, "cannot create a temporary file in " + platform::temp_dir().string()));
    std::FILE* file = ::fdopen(fd, "wb");
    // The stream owns the descriptor only once fdopen succeeds. Until then, no TempFile exists to
    // clean up, so both descriptor and file are released by hand.
    if (file == nullptr) {
      ::close(fd);
      ::unlink(name.c_str());
      return std::unexpected(error(UpdateError::Kind::Io, "cannot open " + name));
    }
    return TempFile(name, file);
  }
  // The source loses both its stream and its path; otherwise its destructor would close the stream
  // and delete the file still in use here.
  TempFile(TempFile&& other) noexcept
      : path_(std::move(other.path_)), file_(std::exchange(other.file_, nullptr)) {
    other.path_.clear();
  }
  TempFile& operator=(TempFile&&) = delete;
  // The stream is closed before the file is removed. The error code overload is used so that a
  // failed removal does not throw from the destructor.
  ~TempFile() {
    if (file_) std::fclose(file_);
    if (!path_.empty()) std::filesystem::remove(path_, ec_);
  }
  std::FILE* file() const { return file_; }
  const std::filesystem::path& path() const { return path_; }
  // Call at most once, while the stream is open. Closing writes out buffered data, so a full disk
  // may show only here; clearing the pointer stops the destructor from closing again.
  bool close() {
    const bool ok = std::fclose(file_) == 0;
    file_ = nullptr;
    return ok;
  }

 private:
  TempFile(std::filesystem::path path, std::FILE* file) : path_(std::move(path)), file_(file) {}
  std::filesystem::path path_;
  std::FILE* file_;
  std::error_code ec_;
};

// Borrowed pointers for write_chunk; what they point to must outlive the transfer. `write_failed`
// records a disk error that curl would report only as an aborted transfer.
struct DownloadState {
  std::FILE* file;
  CURL* curl;
  const ChunkCallback* on_chunk;
  bool write_failed = false;
};

size_t write_chunk(char* data, size_t size, size_t count, void* user) {
  auto* state = static_cast<DownloadState*>(user);
  const size_t length = size * count;
  if (std::fwrite(data, 1, length, state->file) != length) {
    state->write_failed = true;
    return 0;
  }
  // curl answers -1 when the server announced no length, and the callback then gets an empty
  // optional instead of a false total.
  curl_off_t announced = -1;
  curl_easy_getinfo(state->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
  std::optional<std::uint64_t> content;
  if (announced >= 0) content = static_cast<std::uint64_t>(announced);
  (*state->on_chunk)(length, content);
  return length;
}

}  // namespace

// The result is looked up as a key in the feed's `platforms`, so its spelling must match the feed,
// as in "linux-x86_64". Systems other than Windows and Apple's count as linux.
std::string platform_target() {
#if defined(_WIN32)
  std::string os = "windows";
#elif defined(__APPLE__)
  std::string os = "darwin";
#else
  std::string os = "linux";
#endif
#if defined(__x86_64__) || defined(_M_X64)
  return os + "-x86_64";
#elif defined(__aarch64__) || defined(_M_ARM64)
  return os + "-aarch64";
#elif defined(__i386__) || defined(_M_IX86)
  return os + "-i686";
#else
  return os + "-unknown";
#endif
}

// Checks only the shape of the values and stops at the first wrong one. An empty endpoint list or
// a malformed key passes here and is refused by Updater::build.
std::expected<UpdaterSettings, UpdateError> settings_from_description(const nlohmann::json& updater,
                                                                      std::string current_version) {
  auto refuse = [](const std::string& why) {
    return std::unexpected(error(UpdateError::Kind::Settings, "the updater's " + why));
  };
  if (!updater.is_object()) return refuse("settings are not an object");
  UpdaterSettings settings;
  // Appends to `out` item by item, so a list that fails halfway leaves its earlier items there;
  // the callers then drop the whole settings object.
  auto texts = [](const nlohmann::json& list, std::vector<std::string>& out) {
    if (!list.is_array()) return false;
    for (const auto& item : list) {
      if (!item.is_string()) return false;
      out.push_back(item.get<std::string>());
    }
    return true;
  };
  auto endpoints = updater.find("endpoints");
  if (endpoints == updater.end() || !texts(*endpoints, settings.endpoints))
    return refuse("endpoints are not a list of addresses");
  auto pubkey = updater.find("pubkey");
  if (pubkey == updater.end() || !pubkey->is_string()) return refuse("pubkey is not a text");
  settings.pubkey = pubkey->get<std::string>();
  if (auto windows = updater.find("windows"); windows != updater.end()) {
    if (!windows->is_object()) return refuse("windows settings are not an object");
    if (auto mode = windows->find("installMode"); mode != windows->end()) {
      if (!mode->is_string() || (*mode != "basicUi" && *mode != "quiet" && *mode != "passive"))
        return refuse("installMode is not basicUi, quiet or passive");
      settings.windows.install_mode = mode->get<std::string>();
    }
    if (auto args = windows->find("installerArgs");
        args != windows->end() && !texts(*args, settings.windows.installer_args))
      return refuse("installerArgs are not a list of texts");
  }
  // Both spellings are read and either one being true is enough: a false under one does not cancel
  // a true under the other.
  for (const char* key : {"dangerousInsecureTransportProtocol", "dangerous-insecure-transport-protocol"}) {
    auto insecure = updater.find(key);
    if (insecure == updater.end()) continue;
    if (!insecure->is_boolean()) return refuse(std::string(key) + " is not true or false");
    settings.insecure_transport = settings.insecure_transport || insecure->get<bool>();
  }
  settings.current_version = std::move(current_version);
  settings.target = platform_target();
  return settings;
}

std::string UpdateError::to_string() const {
  // Indexed by the numeric value of Kind, so the order must match the enum; a new kind needs its
  // name at the same position.
  static constexpr const char* names[] = {"Settings", "InsecureTransport", "Network", "HttpStatus", "Feed",
                                          "Version",  "Signature",         "Io",      "Install"};
  std::string quoted;
  for (char c : details) {
    // Escapes quotes and backslashes so the closing quote stays recognisable: details of a "b" in
    // kind Feed give Feed("a \"b\"").
    if (c == '"' || c == '\\') quoted.push_back('\\');
    quoted.push_back(c);
  }
  return std::string(names[static_cast<int>(kind)]) + "(\"" + quoted + "\")";
}

// The installer is borrowed, not owned, and must outlive the updater and its copies.
Updater::Updater(UpdaterSettings settings, platform::Installer& installer)
    : settings_(std::move(settings)), installer_(&installer) {}

// The only public way to make an Updater from settings, so configuration mistakes surface here and
// not in the middle of an update. The parsed key is discarded and read again for each download.
std::expected<Updater, UpdateError> Updater::build(UpdaterSettings settings, platform::Installer& installer) {
  if (settings.endpoints.empty())
    return std::unexpected(error(UpdateError::Kind::Settings, "no feed endpoint"));
  for (const auto& endpoint : settings.endpoints)
    if (auto ok = check_transport(endpoint, settings.insecure_transport); !ok)
      return std::unexpected(ok.error());
  if (auto key = minisign::parse_public_key(settings.pubkey); !key)
    return std::unexpected(error(UpdateError::Kind::Settings, key.error()));
  if (!parse_version(settings.current_version))
    return std::unexpected(error(UpdateError::Kind::Settings, "not a version: " + settings.current_version));
  return Updater(std::move(settings), installer);
}

std::expected<std::optional<Release>, UpdateError> Updater::check() const {
  // Holds the most recent failure, so when no endpoint answers, the caller sees the error of the
  // last one tried.
  UpdateError last{UpdateError::Kind::Settings, "no feed endpoint"};
  // The first endpoint that answers decides; the others are fallbacks for an unreachable one.
  for (const auto& endpoint : settings_.endpoints) {
    auto answer = fetch_feed(settings_, endpoint);
    if (!answer) {
      last = answer.error();
      continue;
    }
    // Returns even when the feed is malformed or offers nothing newer; later endpoints are tried
    // only after a failed fetch, which includes a status outside 200-299.
    return read_feed(settings_, endpoint, answer->status, answer->body);
  }
  return std::unexpected(last);
}

std::expected<void, UpdateError> Updater::download_and_install(const Release& release,
                                                               const ChunkCallback& on_chunk,
                                                               const FinishCallback& on_finished) const {
  if (auto ok = check_transport(release.url, settings_.insecure_transport); !ok)
    return std::unexpected(ok.error());
  auto key = minisign::parse_public_key(settings_.pubkey);
  if (!key) return std::unexpected(error(UpdateError::Kind::Settings, key.error()));
  // Declared before the curl handle, so on any early return the handle is released first, and then
  // the file is closed and deleted.
  auto temp = TempFile::create();
  if (!temp) return std::unexpected(temp.error());

  char errors[CURL_ERROR_SIZE] = {};
  auto curl = open_request(settings_, release.url, errors);
  if (!curl) return std::unexpected(curl.error());
  DownloadState state{temp->file(), curl->get(), &on_chunk};
  // Makes curl fail on a status of 400 or above without delivering its body, so an error page is
  // neither written to the file nor reported as progress.
  curl_easy_setopt(curl->get(), CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl->get(), CURLOPT_WRITEFUNCTION, write_chunk);
  curl_easy_setopt(curl->get(), CURLOPT_WRITEDATA, &state);
  auto done = perform(curl->get(), release.url, errors);
  // Tested before `done`, because a failed write also fails the transfer and would otherwise be
  // reported as a network error.
  if (state.write_failed)
    return std::unexpected(error(UpdateError::Kind::Io, "cannot write " + temp->path().string()));
  if (!done) return std::unexpected(done.error());
  // The signature check opens the file again by its path, so buffered bytes must be on disk first.
  if (!temp->close())
    return std::unexpected(error(UpdateError::Kind::Io, "cannot write " + temp->path().string()));
  // Signals the end of the download only; the signature check and the installation can still fail
  // afterwards.
  on_finished();

  if (auto verified = minisign::verify_file(*key, release.signature, temp->path()); !verified)
    return std::unexpected(error(UpdateError::Kind::Signature, verified.error()));
  // The package is deleted when this function returns, so the path is valid for the installer only
  // until then.
  if (auto installed = installer_->install(temp->path(), settings_.windows); !installed)
    return std::unexpected(error(UpdateError::Kind::Install, installed.error()));
  return {};
}

}  // namespace quarn::updater
