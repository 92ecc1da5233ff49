// The start-up update check end to end: the probe runs the real update task and the real
// Linux hand-over against a local HTTPS feed whose packages the minisign CLI signed.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <functional>
#include <memory>
#include <sstream>
#include <thread>

#include "context/context.h"
#include "test_support.h"
#include "updater/update_plugin.h"

using namespace updater_test;

namespace {

// Both programs come from the build folder. The probe plays the running kiosk and the other one
// the release it should become, so comparing file contents tells which of them is installed.
const fs::path probe_program = fs::path(QUARN_BUILD_DIR) / "updater_probe";
const fs::path next_program = fs::path(QUARN_BUILD_DIR) / "updater_next_release";

// The local release server: node serving <root>/files, stopped by closing its input.
struct FeedServer {
  // Both are -1 while no server runs, which is what stop() goes by.
  pid_t pid = -1;
  int input = -1;
  // Chosen by the server and read from its first output line.
  int https_port = 0, http_port = 0;

  // Returns nothing because the fatal assertions inside need a void function.
  void start(const fs::path& root, const Authority& authority) {
    int in_pipe[2], out_pipe[2];
    // Close-on-exec also keeps our end of the input pipe out of node and out of the kiosks started
    // later. If one of them held a copy, closing ours would not end the server's input.
    ASSERT_EQ(::pipe2(in_pipe, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(out_pipe, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
    const std::string script = fs::path(QUARN_SOURCE_DIR) / "tests/native/updater/feed_server.mjs";
    std::vector<std::string> args = {"/usr/bin/node", script, root.string(), authority.server_cert.string(),
                                     authority.server_key.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in_pipe[0]);
    ::close(out_pipe[1]);
    input = in_pipe[1];
    // Reading up to the line break doubles as waiting until the server is ready. If it exits
    // early, the line stays empty, the port stays 0 and the assertion below fails.
    std::string line;
    char c;
    while (::read(out_pipe[0], &c, 1) == 1 && c != '\n') line.push_back(c);
    ::close(out_pipe[0]);
    std::istringstream(line) >> https_port >> http_port;
    ASSERT_GT(https_port, 0) << "feed server did not start";
  }

  void stop() {
    // The input must be closed before the wait, since its end is the server's signal to leave; the
    // other way round, the wait would not return. Resetting both fields makes a second call do
    // nothing.
    if (input >= 0) ::close(input);
    if (pid > 0) ::waitpid(pid, nullptr, 0);
    input = -1;
    pid = -1;
  }
};

// A port on 127.0.0.1 that nobody listens on.
int closed_port() {
  // Binding with port 0 lets the system pick a free port, getsockname tells which one, and closing
  // the socket leaves it without a listener.
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(s);
  return ntohs(address.sin_port);
}

// A final line break adds no empty line: "a\nb\n" gives two lines, and so does "a\nb".
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The key under "platforms" in a feed, asked from the updater so that the tests fit the machine
// they run on.
std::string target() { return quarn::updater::platform_target(); }

}  // namespace

// Splits the setting in two: folder, authorities, keys and server are made once per suite, while
// each case gets its own subfolder. InstallTest and RefusalTest inherit the same statics, and each
// suite fills them anew before its cases run.
class UpdateCheckTest : public ::testing::Test {
 protected:
  static inline std::unique_ptr<TempDir> shared;
  // The server's certificate is signed by the first authority; the second exists to be the wrong
  // one.
  static inline std::unique_ptr<Authority> authority, stranger;
  static inline std::unique_ptr<SigningKey> release_key, other_key;
  static inline FeedServer server;
  // Counts on across the suites of one program run, so case names stay unique.
  static inline int case_number = 0;

  static void SetUpTestSuite() {
    // The folder comes first because certificates and keys are written into it, and the server
    // last because it needs the certificate and the folder to serve.
    shared = std::make_unique<TempDir>();
    authority = std::make_unique<Authority>(shared->path / "tls", "kiosk");
    stranger = std::make_unique<Authority>(shared->path / "tls", "stranger");
    release_key = std::make_unique<SigningKey>(shared->path, "release");
    other_key = std::make_unique<SigningKey>(shared->path, "other");
    fs::create_directories(shared->path / "files");
    server.start(shared->path, *authority);
  }
  static void TearDownTestSuite() {
    // Stops the server before the folder it serves from is deleted.
    server.stop();
    shared.reset();
  }

  // Every case has its own settings folder, temporary folder, kiosk copy and feed files.
  void SetUp() override {
    name = "case" + std::to_string(++case_number);
    home = shared->path / name;
    fs::create_directories(home / "tmp");
    fs::create_directories(home / "kiosk");
    kiosk = home / "kiosk" / "quarn";
    // An update overwrites the program it runs from, so each case works on a copy and the built
    // probe stays intact for comparison.
    fs::copy_file(probe_program, kiosk);
    // Opens the update gate by default; cases about the gate write their own document.
    settings(R"({"tauriEnableUpdate": true})");
  }

  void settings(const std::string& document) {
    // This path lies under the LOCALAPPDATA folder that run_kiosk hands to the probe.
    write_file(home / "local" / "quarn" / "quarn.config.json", document);
  }

  std::string https(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(server.https_port) + path;
  }
  std::string http(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server.http_port) + path;
  }

  // Serves bytes under /<case>/<file> and answers its path.
  std::string serve(const std::string& file, const std::string& content) const {
    // Addresses mirror the folders below "files": in case3, "latest.json" is stored in files/case3
    // and answered as "/case3/latest.json".
    write_file(shared->path / "files" / name / file, content);
    return "/" + name + "/" + file;
  }

  std::string feed_json(const std::string& version, const std::string& url,
                        const std::string& signature) const {
    // Text is pasted in without escaping, so version and address must not contain quotes or
    // backslashes. The signature spans several lines and is therefore put in as Base64.
    return R"({"version": ")" + version +
           R"(", "notes": "fixes", "pub_date": "2026-12-01T00:00:00Z", "platforms": {")" + target() +
           R"(": {"url": ")" + url + R"(", "signature": ")" + base64(signature) + R"("}}})";
  }

  // The next release's program, signed, with a feed offering it; answers the feed's path.
  std::string publish_next(bool legacy = false, const std::string& package_prefix = "") {
    // The package has to be on disk before it is signed, and the feed comes last because it
    // carries both the address and the signature.
    const auto package = serve("quarn-3.0.139", read_file(next_program));
    const auto signature = release_key->sign(shared->path / "files" / name / "quarn-3.0.139", legacy);
    // The prefix changes only the advertised address, such as "/chunked/case3/quarn-3.0.139"; the
    // file stays where it is.
    return serve("latest.json", feed_json("3.0.139", https(package_prefix + package), signature));
  }

  // The kiosk's own updater settings, with this test's feed (addresses separated by blanks) and
  // key in place of the release server's.
  Finished run_kiosk(const std::string& feed, const fs::path& ca = {}, bool insecure = false,
                     const std::string& key = "", const std::string& hand_over = "") {
    // Starting from the real description keeps the Windows settings and the version as the
    // application has them; only the endpoints, the key and, on request, the transport flag are
    // changed.
    const auto description = quarn::context::application_context();
    EXPECT_TRUE(description) << description.error();
    nlohmann::json updater = description->plugins.at("updater");
    updater["endpoints"] = nlohmann::json::array();
    std::istringstream feeds(feed);
    // The addresses keep their order, which is the order in which the update task is expected to
    // try them.
    for (std::string address; feeds >> address;) updater["endpoints"].push_back(address);
    updater["pubkey"] = key.empty() ? release_key->setting : key;
    if (insecure) updater["dangerousInsecureTransportProtocol"] = true;
    // Follows the probe's usage: program, updater object, version, CA file. An empty CA path
    // stands for the authority that signed the server's certificate.
    std::vector<std::string> args = {kiosk.string(), updater.dump(), description->version,
                                     (ca.empty() ? authority->ca_cert : ca).string()};
    if (!hand_over.empty()) args.push_back(hand_over);
    // Kept so that a test can compare them with what the restarted program prints.
    last_args = args;
    // Settings and temporary files are directed into the case's folder, where leftovers can be
    // found, and nothing else of the developer's environment gets through.
    return run(args, {"PATH=/usr/bin:/bin", "LOCALAPPDATA=" + (home / "local").string(),
                      "TMPDIR=" + (home / "tmp").string()});
  }

  std::vector<std::string> requests() const {
    // The log is shared by all cases, so only this case's lines count. The closing slash matters:
    // without it "/case1" would also match "/case10/latest.json".
    std::vector<std::string> mine;
    for (auto& line : lines_of(read_file(shared->path / "requests.log")))
      if (line.starts_with("/" + name + "/") || line.starts_with("/chunked/" + name + "/"))
        mine.push_back(line);
    return mine;
  }

  // Nothing was installed: the kiosk is the probe still, with no staging or download left over.
  void expect_nothing_installed() const {
    // Comparing contents catches a replaced program, while the entry count of 1 catches a staging
    // file left beside it.
    EXPECT_EQ(read_file(kiosk), read_file(probe_program));
    EXPECT_EQ(std::distance(fs::directory_iterator(home / "kiosk"), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::is_empty(home / "tmp"));
  }

  std::string name;
  fs::path home, kiosk;
  std::vector<std::string> last_args;  // of the last run_kiosk: the program, then its arguments
};

TEST_F(UpdateCheckTest, GateClosedMakesNoRequestAndWritesNothing) {
  // The feed offers a release that would install, so the silence below can only be due to the
  // gate.
  const auto feed = publish_next();
  // Only the boolean true or the text "true" opens the gate; a missing key, other text, a number
  // and an unreadable document leave it closed.
  for (const std::string document :
       {R"({})", R"({"tauriEnableUpdate": false})", R"({"tauriEnableUpdate": "yes"})",
        R"({"tauriEnableUpdate": 1})", R"(not json)"}) {
    settings(document);
    auto done = run_kiosk(https(feed));
    EXPECT_EQ(done.out, "kiosk still running\n") << document;
    EXPECT_EQ(done.err, "") << document;
  }
  // Having no settings file at all must count as closed too.
  fs::remove(home / "local" / "quarn" / "quarn.config.json");
  auto done = run_kiosk(https(feed));
  EXPECT_EQ(done.out, "kiosk still running\n");
  // Output alone would not reveal a silent request, so the server's log is checked as well.
  EXPECT_TRUE(requests().empty());
  expect_nothing_installed();
}

TEST_F(UpdateCheckTest, VersionNotNewerFindsNoUpdate) {
  // Equal, older, and a pre-release of the running version; the text gate opens in any letter case.
  settings(R"({"tauriEnableUpdate": "True"})");
  // The running version is 3.0.138, so 3.0.99 is older although "99" sorts after "138" as text,
  // and 3.0.138-rc.2 precedes its own release.
  for (const std::string version : {"3.0.138", "3.0.99", "2.99.999", "3.0.138-rc.2"}) {
    // Platforms are left empty on purpose: the version must be compared before a package is looked
    // up, or the run would end in the feed error for a missing package.
    const auto feed = serve("old.json", R"({"version": ")" + version + R"(", "platforms": {}})");
    auto done = run_kiosk(https(feed));
    EXPECT_EQ(done.exit_code, 0);
    EXPECT_EQ(done.out, "Checking for updates...\nNo updates found\nkiosk still running\n") << version;
    EXPECT_EQ(done.err, "") << version;
  }
  expect_nothing_installed();
}

TEST_F(UpdateCheckTest, AnUnreachableEndpointFallsBackToTheNext) {
  // Nothing listens on this port, so the first endpoint fails at the connection and the second has
  // to answer.
  const auto down = "https://127.0.0.1:" + std::to_string(closed_port()) + "/v3/kavri/vore/latest.json";
  const auto feed = serve("latest.json", R"({"version": "3.0.138", "platforms": {}})");
  auto done = run_kiosk(down + " " + https(feed));
  EXPECT_EQ(done.out, "Checking for updates...\nNo updates found\nkiosk still running\n");
  EXPECT_EQ(done.err, "");
  // When none answers, the last cause is reported.
  done = run_kiosk(down + " " + https("/" + name + "/gone.json"));
  // The first endpoint fails with a network error and the second with a missing file, so
  // HttpStatus shows that the later cause is kept.
  EXPECT_TRUE(done.err.starts_with("Error during update: HttpStatus(\"")) << done.err;
}

// The label becomes part of the test's name. Without an announced length the package is fetched
// through the server's "/chunked" addresses, where the total size is unknown.
struct InstallCase {
  std::string label;
  bool legacy;
  bool announced_length;
};

// Lets GoogleTest print the label where it would otherwise dump the struct's bytes.
void PrintTo(const InstallCase& c, std::ostream* os) { *os << c.label; }

class InstallTest : public UpdateCheckTest, public ::testing::WithParamInterface<InstallCase> {};

// Follows a whole update through the probe's output: start, progress, end of download,
// installation, and then the first words of the new program.
TEST_P(InstallTest, NewerSignedReleaseReplacesTheKioskAndRestartsIt) {
  const auto& param = GetParam();
  const auto feed = publish_next(param.legacy, param.announced_length ? "" : "/chunked");
  auto done = run_kiosk(https(feed));
  const auto size = fs::file_size(next_program);

  EXPECT_EQ(done.exit_code, 0);
  EXPECT_EQ(done.err, "");
  auto lines = lines_of(done.out);
  // The shortest good run has five lines: the check, one progress line, the end of the download,
  // the installation and the new program's greeting.
  ASSERT_GE(lines.size(), 5u) << done.out;
  EXPECT_EQ(lines.front(), "Checking for updates...");
  // Progress lines end in " of Some(<size>)" when the server announced a length and in " of None"
  // otherwise.
  const std::string of = param.announced_length ? " of Some(" + std::to_string(size) + ")" : " of None";
  std::uint64_t previous = 0;
  size_t i = 1;
  for (; i < lines.size() && lines[i].starts_with("Downloaded "); ++i) {
    ASSERT_TRUE(lines[i].ends_with(of)) << lines[i];
    // "Downloaded " is 11 characters long, and stoull stops at the blank after the number.
    const auto total = std::stoull(lines[i].substr(11));
    // Each line gives the running total and not the size of one piece, so the values must rise
    // strictly and end at the package's size.
    EXPECT_GT(total, previous);
    previous = total;
  }
  EXPECT_EQ(previous, size);
  // The loop leaves i at the first line after the progress. With two progress lines i is 3, and
  // exactly 6 lines are expected, which leaves no room for "kiosk still running".
  ASSERT_EQ(lines.size(), i + 3) << done.out;
  EXPECT_EQ(lines[i], "Download finished");
  EXPECT_EQ(lines[i + 1], "Update installed");
  // The new program took the place of the old one, with the same arguments.
  std::string arguments;
  // Starts at 1 because the new program prints its arguments without its own path.
  for (size_t a = 1; a < last_args.size(); ++a) arguments += " " + last_args[a];
  EXPECT_EQ(lines[i + 2], "next release started:" + arguments);

  EXPECT_EQ(read_file(kiosk), read_file(next_program));
  // Equal contents say nothing about the mode, and a program without the execute bit could not be
  // started next time.
  EXPECT_TRUE((fs::status(kiosk).permissions() & fs::perms::owner_exec) != fs::perms::none);
  EXPECT_EQ(std::distance(fs::directory_iterator(home / "kiosk"), fs::directory_iterator()), 1);
  EXPECT_TRUE(fs::is_empty(home / "tmp"));
}

// The two flags are legacy and announced length. The generator at the end names each test by its
// label, so labels must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(SignatureKinds, InstallTest,
                         ::testing::Values(InstallCase{"Prehashed", false, true},
                                           InstallCase{"Legacy", true, true},
                                           InstallCase{"PrehashedUnannouncedLength", false, false}),
                         [](const auto& info) { return info.param.label; });

// Each refusal: the fixture prepares the feed and answers the probe's arguments.
struct Probe {
  // The defaults let a case name only what it changes; an empty CA path or key makes run_kiosk use
  // the right one.
  Probe(std::string feed, fs::path ca = {}, bool insecure = false, std::string key = {})
      : feed(std::move(feed)), ca(std::move(ca)), insecure(insecure), key(std::move(key)) {}
  std::string feed;
  fs::path ca;
  bool insecure;
  std::string key;
};

// Declared ahead because the two types need each other: a case takes the fixture as its argument,
// and the fixture takes the case as its parameter type.
class RefusalTest;

// The feed is prepared by a function because ports, keys and folders do not exist yet when the
// list of cases is built.
struct RefusalCase {
  std::string label;
  std::function<Probe(RefusalTest&)> prepare;
  std::string error;  // the start of the standard-error line
  // True when the refusal comes only after the complete package has arrived, as with each
  // signature error.
  bool downloads = false;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.label; }

// The case functions live outside the class, so the protected helpers they call are made public
// here.
class RefusalTest : public UpdateCheckTest, public ::testing::WithParamInterface<RefusalCase> {
 public:
  using UpdateCheckTest::feed_json;
  using UpdateCheckTest::http;
  using UpdateCheckTest::https;
  using UpdateCheckTest::name;
  using UpdateCheckTest::publish_next;
  using UpdateCheckTest::serve;
  static const SigningKey& release() { return *release_key; }
  static const SigningKey& other() { return *other_key; }
  static const Authority& untrusted() { return *stranger; }
  // Gives the place on disk of a file whose address serve() answered, for signing or altering it.
  fs::path served(const std::string& file) const { return shared->path / "files" / name / file; }
};

TEST_P(RefusalTest, NothingIsInstalledAndTheKioskGoesOn) {
  const auto& param = GetParam();
  // Runs inside the test body, after SetUp, so the files land in this case's own folder.
  const Probe probe = param.prepare(*this);
  auto done = run_kiosk(probe.feed, probe.ca, probe.insecure, probe.key);

  // A refused update must not disturb the kiosk: it still ends normally and prints its last line.
  EXPECT_EQ(done.exit_code, 0);
  auto lines = lines_of(done.out);
  ASSERT_GE(lines.size(), 2u) << done.out;
  EXPECT_EQ(lines.front(), "Checking for updates...");
  EXPECT_EQ(lines.back(), "kiosk still running");
  // After a download there are at least four lines: the check, some progress, the end of the
  // download and the kiosk going on. An earlier refusal leaves just the first and the last.
  if (param.downloads) {
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[lines.size() - 2], "Download finished");
  } else {
    EXPECT_EQ(lines.size(), 2u) << done.out;
  }
  EXPECT_EQ(done.out.find("Update installed"), std::string::npos);
  // Only the start is compared, as the rest can hold ports, key ids or library messages. The next
  // two checks require one single, complete line.
  EXPECT_TRUE(done.err.starts_with("Error during update: " + param.error)) << done.err;
  EXPECT_EQ(lines_of(done.err).size(), 1u) << done.err;
  EXPECT_TRUE(done.err.ends_with(")\n")) << done.err;
  expect_nothing_installed();
}

namespace {

// Counts lines from 0. In a signature file 0 is the untrusted comment, 1 the signature, 2 the
// trusted comment and 3 the signature over that comment. The index must exist in the text.
std::string replace_line(const std::string& text, size_t index,
                         const std::function<std::string(std::string)>& edit) {
  auto lines = lines_of(text);
  lines[index] = edit(lines[index]);
  std::string out;
  for (auto& l : lines) out += l + "\n";
  return out;
}

// Builds a release whose signature comes from the caller. The optional last step runs after
// signing, so it changes the package while the signature still belongs to the original bytes.
Probe signed_with(RefusalTest& t, const std::function<std::string(RefusalTest&, const fs::path&)>& signature,
                  const std::function<void(const fs::path&)>& after = nullptr) {
  const auto package = t.serve("quarn-3.0.139", read_file(next_program));
  const auto sig = signature(t, t.served("quarn-3.0.139"));
  if (after) after(t.served("quarn-3.0.139"));
  return Probe(t.https(t.serve("latest.json", t.feed_json("3.0.139", t.https(package), sig))));
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalTest,
    ::testing::Values(
        RefusalCase{"TamperedPackage",
                    [](RefusalTest& t) {
                      return signed_with(
                          t, [](RefusalTest&, const fs::path& p) { return RefusalTest::release().sign(p); },
                          [](const fs::path& p) {
                            auto bytes = read_file(p);
                            // Flipping one bit in the middle keeps the size, so only the content
                            // can give the change away.
                            bytes[bytes.size() / 2] ^= 1;
                            write_file(p, bytes);
                          });
                    },
                    "Signature(\"the package does not match its signature\")", true},
        RefusalCase{
            "TamperedLegacyPackage",
            [](RefusalTest& t) {
              // Covers the older kind, which signs the bytes without hashing first; here the
              // package grows by one byte.
              return signed_with(
                  t, [](RefusalTest&, const fs::path& p) { return RefusalTest::release().sign(p, true); },
                  [](const fs::path& p) { write_file(p, read_file(p) + "x"); });
            },
            "Signature(\"the package does not match its signature\")", true},
        RefusalCase{"SignedByAnotherKey",
                    [](RefusalTest& t) {
                      // The signature is valid in itself but carries a different key id, so the
                      // error names that key instead of blaming the package.
                      return signed_with(
                          t, [](RefusalTest&, const fs::path& p) { return RefusalTest::other().sign(p); });
                    },
                    "Signature(\"the package is signed with key ", true},
        RefusalCase{"ForeignSignatureUnderOurKeyId",
                    [](RefusalTest& t) {
                      // Another key's signature relabelled with our key id must still fail.
                      return signed_with(t, [](RefusalTest&, const fs::path& p) {
                        auto ours = lines_of(RefusalTest::release().sign(p));
                        return replace_line(RefusalTest::other().sign(p), 1, [&](std::string line) {
                          // Four Base64 characters hold 3 bytes, so the 10 bytes of algorithm and
                          // key id do not end on a boundary. Cutting after 12 bytes, or 16
                          // characters, keeps both halves decodable.
                          return ours[1].substr(0, 16) +
                                 line.substr(16);  // 12 bytes: algorithm, key id, 2 more
                        });
                      });
                    },
                    "Signature(\"the package does not match its signature\")", true},
        RefusalCase{"TamperedTrustedComment",
                    [](RefusalTest& t) {
                      return signed_with(t, [](RefusalTest&, const fs::path& p) {
                        return replace_line(
                            RefusalTest::release().sign(p, false, "timestamp:1 file:quarn"), 2,
                            [](std::string) { return "trusted comment: timestamp:2 file:quarn"; });
                      });
                    },
                    "Signature(\"the trusted comment does not match its signature\")", true},
        RefusalCase{"MalformedSignature",
                    [](RefusalTest& t) {
                      // The text is judged only once the package has arrived, hence the download
                      // lines in this case too.
                      return signed_with(
                          t, [](RefusalTest&, const fs::path&) { return std::string("not a signature"); });
                    },
                    "Signature(\"the signature is not a minisign signature file\")", true},
        RefusalCase{"FeedDown",
                    [](RefusalTest&) {
                      return Probe{"https://127.0.0.1:" + std::to_string(closed_port()) +
                                   "/v3/kavri/vore/latest.json"};
                    },
                    "Network(\""},
        RefusalCase{"FeedNotJson",
                    [](RefusalTest& t) { return Probe{t.https(t.serve("latest.json", "<html>"))}; },
                    "Feed(\"the feed is not a JSON object: "},
        RefusalCase{"FeedMissing", [](RefusalTest& t) { return Probe{t.https("/" + t.name + "/none.json")}; },
                    "HttpStatus(\"status 404: "},
        RefusalCase{"FeedWithoutOurPackage",
                    [](RefusalTest& t) {
                      // Same empty platforms as in the test for old versions, but here the version
                      // is newer, so the lookup takes place and fails.
                      return Probe{
                          t.https(t.serve("latest.json", R"({"version": "3.0.139", "platforms": {}})"))};
                    },
                    "Feed(\"the feed has no package for "},
        RefusalCase{"PlainHttpFeed", [](RefusalTest& t) { return Probe{t.http(t.publish_next())}; },
                    "InsecureTransport(\"the address is not https: http://"},
        RefusalCase{"PlainHttpPackage",
                    [](RefusalTest& t) {
                      // The feed itself comes over https; only the package address inside it is
                      // plain, and it is refused before any download begins.
                      const auto package = t.serve("quarn-3.0.139", read_file(next_program));
                      const auto sig = RefusalTest::release().sign(t.served("quarn-3.0.139"));
                      return Probe{
                          t.https(t.serve("latest.json", t.feed_json("3.0.139", t.http(package), sig)))};
                    },
                    "InsecureTransport(\"the address is not https: http://"},
        RefusalCase{"UntrustedCertificate",
                    [](RefusalTest& t) {
                      // The release is in perfect order. The probe is merely told to trust an
                      // authority that did not sign the server's certificate.
                      return Probe{t.https(t.publish_next()), RefusalTest::untrusted().ca_cert};
                    },
                    "Network(\""},
        RefusalCase{"MalformedPublicKey",
                    [](RefusalTest& t) {
                      // The key is text, so the settings are accepted and the probe gets as far as
                      // the update task, which then rejects the key's content.
                      return Probe{t.https(t.publish_next()), {}, false, "bm90IGEga2V5"};
                    },
                    "Settings(\"the public key is not an Ed25519 minisign key\")"}),
    [](const auto& info) { return info.param.label; });

TEST_F(UpdateCheckTest, PlainHttpIsAcceptedOnlyWithTheInsecureTransportFlag) {
  const auto package = serve("quarn-3.0.139", read_file(next_program));
  const auto sig = release_key->sign(shared->path / "files" / name / "quarn-3.0.139");
  const auto feed = serve("latest.json", feed_json("3.0.139", http(package), sig));
  // Feed and package both use plain addresses here, so the flag has to cover the two requests.
  auto done = run_kiosk(http(feed), {}, true);
  EXPECT_EQ(done.err, "");
  // Searching across the line break shows that the new program's output follows the installation
  // directly.
  EXPECT_TRUE(done.out.find("Update installed\nnext release started:") != std::string::npos) << done.out;
  EXPECT_EQ(read_file(kiosk), read_file(next_program));
}

TEST_F(UpdateCheckTest, InstallerHandOverStartsThePackageWithItsSwitchesAndEndsWithExitZero) {
  // The package stands in for a Windows installer: it records its arguments once it runs.
  const auto marker = home / "installer-arguments";
  // Writes one argument per line to a side file and then renames it, so the marker is complete as
  // soon as it exists.
  const auto package = serve("quarn-3.0.139-setup", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + marker.string() +
                                                        ".part' && mv '" + marker.string() + ".part' '" +
                                                        marker.string() + "'\n");
  const auto sig = release_key->sign(shared->path / "files" / name / "quarn-3.0.139-setup");
  const auto feed = serve("latest.json", feed_json("3.0.139", https(package), sig));
  // The empty key selects the release key, and the last argument makes the probe use the package
  // installer.
  auto done = run_kiosk(https(feed), {}, false, "", "installer");

  EXPECT_EQ(done.exit_code, 0);
  EXPECT_EQ(done.err, "");
  auto lines = lines_of(done.out);
  ASSERT_GE(lines.size(), 3u) << done.out;
  EXPECT_EQ(lines.front(), "Checking for updates...");
  EXPECT_EQ(lines.back(), "Download finished");  // neither "Update installed" nor the kiosk going on
  EXPECT_TRUE(lines[1].starts_with("Downloaded "));
  // The probe's end does not prove that the package has finished, so the marker is awaited for up
  // to ten seconds. If it never appears, it reads as empty and the comparison below fails.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fs::exists(marker) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::string expected;
  const auto description = quarn::context::application_context();
  ASSERT_TRUE(description);
  auto settings = quarn::updater::settings_from_description(description->plugins.at("updater"), "3.0.138");
  ASSERT_TRUE(settings) << settings.error().to_string();
  for (auto& arg : quarn::platform::installer_switches(settings->windows)) expected += arg + "\n";
  // The expected text comes from the same function that the hand-over may use, so it is also
  // pinned to literal values; otherwise a wrong switch could agree with itself.
  EXPECT_EQ(expected, "/S\n/NS\n");  // quiet, "/NS" by default
  EXPECT_EQ(read_file(marker), expected);
  // With an installer, replacing the program is left to the package, so the kiosk's own file must
  // be unchanged.
  EXPECT_EQ(read_file(kiosk), read_file(probe_program));
}
