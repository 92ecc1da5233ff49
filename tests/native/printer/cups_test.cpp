// The CUPS backend against a cupsd of our own: a raw queue that writes every job to a file.
#include <grp.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "printer/printer.h"
#include "support.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that cupsd inherits
// the test's environment.
extern char** environ;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Gives the first path that may be executed, or null, which SetUp turns into a skipped test.
const char* cupsd_program() {
  for (const char* p : {"/usr/sbin/cupsd", "/usr/local/sbin/cupsd"})
    if (::access(p, X_OK) == 0) return p;
  return nullptr;
}

// cupsd takes group names only; a numeric id is refused as an unknown group.
std::string group_name() {
  // getgrgid gives null for a group id without an entry, so the pointer is checked before gr_name
  // is read.
  const group* g = ::getgrgid(::getgid());
  return g ? g->gr_name : std::to_string(::getgid());
}

// Finds a port on which nothing listens: the kernel picks one at bind, it is read back, and the
// socket is closed without ever listening. A connection to it is then refused, as the
// unreachable-server test needs.
int free_port() {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed port asks the kernel to choose one.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  // getsockname reads this as the room available and writes the used length back, so it must be
  // set beforehand.
  socklen_t len = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(s);
  return ntohs(a.sin_port);
}

// A raw queue has no filters, and cupsd copies nothing itself to a file: device, so the job
// would "complete" with an empty file. A backend of our own receives the bytes the way a real
// device backend does and writes them where DEVICE_URI says.
constexpr const char* tag_backend =
    "#!/bin/sh\n"
    "[ $# -eq 0 ] && { echo 'direct tagfile \"Unknown\" \"Kit tag file\"'; exit 0; }\n"
    "out=${DEVICE_URI#tagfile:}\n"
    "if [ -n \"$6\" ]; then cat -- \"$6\" >\"$out.part\"; else cat >\"$out.part\"; fi || exit 1\n"
    "mv -f -- \"$out.part\" \"$out\"\n";

// True once something accepts connections on the path. The socket's file may exist before that, so
// looking for the file would not be enough.
bool socket_open(const fs::path& path) {
  int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  // snprintf ends the path with a zero byte and cuts one that is too long; SetUp has already
  // checked that the path fits.
  std::snprintf(a.sun_path, sizeof a.sun_path, "%s", path.c_str());
  bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(s);
  return ok;
}

// Runs a scheduler of its own for each test. dir is declared first because output and socket are
// built from it, and it is destroyed last. TearDown runs before any member is destroyed, so cupsd
// has ended before its folder goes.
struct Cups : testing::Test {
  fixture::TempDir dir;
  fs::path output = dir.path / "zebra.out";
  fs::path socket = dir.path / "cupsd.sock";
  // Stays at -1 when SetUp skips or stops early. TearDown still runs then and must not pass -1 to
  // kill, which would signal every process it is allowed to.
  pid_t pid = -1;
  // Filled at the end of SetUp, so these settings take effect once the scheduler answers.
  std::optional<fixture::Env> server, backend, tmpdir;

  void SetUp() override {
    const char* cupsd = cupsd_program();
    if (!cupsd) GTEST_SKIP() << "cupsd is not installed here (Debian package cups-daemon)";
    // The comparison is strict because the array must also hold the closing zero byte.
    ASSERT_LT(socket.string().size(), sizeof(sockaddr_un::sun_path)) << socket;
    // Missing parents are made too, so "bin/backend" also provides the "bin" that serves as
    // ServerBin.
    for (const char* sub : {"conf", "spool", "spool/tmp", "cache", "state", "log", "tmp", "bin/backend"})
      fs::create_directories(dir.path / sub);
    const std::string d = dir.path.string();
    // The scheduler starts every program through its own daemon/cups-exec.
    fs::create_directory_symlink(fs::path(cupsd).parent_path().parent_path() / "lib/cups/daemon",
                                 dir.path / "bin/daemon");
    // CUPS picks a backend by the scheme of the queue's DeviceURI, so this file's name must match
    // the "tagfile:" in printers.conf.
    fixture::write_file(dir.path / "bin/backend/tagfile", tag_backend);
    // Owner-only, so a root scheduler runs it as root and it can write into our private folder.
    fs::permissions(dir.path / "bin/backend/tagfile", fs::perms::owner_all, fs::perm_options::replace);
    // A Unix socket in our own folder: no port to race for with tests running alongside.
    fixture::write_file(dir.path / "conf/cupsd.conf",
                        "Listen " + socket.string() +
                            "\nLogLevel info\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                            "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                            "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");
    // Every path points into the test's folder, which keeps this scheduler apart from one the
    // machine may be running.
    fixture::write_file(dir.path / "conf/cups-files.conf",
                        "ServerRoot " + d + "/conf\nServerBin " + d + "/bin\nRequestRoot " + d +
                            "/spool\nTempDir " + d + "/spool/tmp\nCacheDir " + d + "/cache\nStateDir " + d +
                            "/state\nErrorLog " + d + "/log/error_log\nAccessLog " + d +
                            "/log/access_log\nPageLog " + d + "/log/page_log\nPrintcap " + d +
                            "/state/printcap\nSystemGroup " + group_name() + "\n");
    // A queue without a driver is raw: the job's bytes reach the device unchanged.
    fixture::write_file(dir.path / "conf/printers.conf",
                        "<Printer zebra>\nInfo Zebra kit tags\nDeviceURI tagfile:" + output.string() +
                            "\nState Idle\nAccepting Yes\nShared Yes\n</Printer>\n");
    // -f keeps cupsd in the foreground. Otherwise it would carry on in another process, and pid
    // would no longer be the one to stop.
    std::vector<std::string> args = {
        cupsd, "-f", "-c", d + "/conf/cupsd.conf", "-s", d + "/conf/cups-files.conf"};
    std::vector<char*> argv;
    // argv holds pointers into the strings of args, so the loop takes references; copies would
    // leave the pointers dangling. args must not change until the program is spawned.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ASSERT_EQ(::posix_spawn(&pid, cupsd, nullptr, nullptr, argv.data(), environ), 0);
    auto deadline = std::chrono::steady_clock::now() + 15s;
    // The spawn returns before cupsd listens. The socket is tried every 20 ms for up to 15
    // seconds, and the assertion below tries it once more and shows the scheduler's log on
    // failure.
    while (!socket_open(socket) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(socket_open(socket)) << fixture::read_file(dir.path / "log/error_log");
    server.emplace("CUPS_SERVER", socket.string());
    backend.emplace("QUARN_PRINTER_BACKEND", "cups");
    tmpdir.emplace("TMPDIR", dir.path.string() + "/tmp");
  }
  // The signal is followed by a wait, so the scheduler no longer writes into the folder when that
  // is removed, and no dead child is left behind.
  void TearDown() override {
    if (pid > 0) {
      ::kill(pid, SIGTERM);
      ::waitpid(pid, nullptr, 0);
    }
  }
};

}  // namespace

TEST_F(Cups, QueueIsListedAsAPrinter) {
  auto list = quarn::printer::list_printers();
  ASSERT_TRUE(list) << list.error();
  // The one queue in printers.conf must be the whole list.
  ASSERT_EQ(list->size(), 1u) << list->dump();
  EXPECT_EQ((*list)[0]["id"], "zebra");
  EXPECT_EQ((*list)[0]["name"], "zebra");
  EXPECT_EQ((*list)[0]["shared"], true);
  // The queue is shared, by "Shared Yes", yet still counts as local: the two flags are
  // independent.
  EXPECT_EQ((*list)[0]["network"], false);
}

TEST_F(Cups, TagArrivesByteForByte) {
  auto picture = fixture::png::grey(10, 1, std::vector<uint8_t>(10, 0));
  // The job goes to the queue named in the second field. The server in the third plays no part
  // here.
  auto result = quarn::printer::print_zpl({"zebra", "zebra", "ignored", false}, fixture::base64(picture));
  ASSERT_TRUE(result) << result.error();
  // Ten black pixels are ten set bits, filled up to two bytes: 11111111 11000000, or FFC0. The
  // numbers before it give 2 bytes in all and 2 bytes a row.
  const std::string expected = "^XA^FO0,0^GFA,2,2,2,FFC0^XZ";
  auto deadline = std::chrono::steady_clock::now() + 15s;
  // The call can return before the backend has run, so the output is polled. The backend writes to
  // a ".part" file and renames it, so a half-written tag is not seen under this name.
  while (fixture::read_file(output) != expected && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(50ms);
  EXPECT_EQ(fixture::read_file(output), expected) << fixture::read_file(dir.path / "log/error_log");
}

TEST_F(Cups, UnknownQueueFails) {
  auto picture = fixture::png::grey(10, 1, std::vector<uint8_t>(10, 0));
  auto result = quarn::printer::print_zpl({"x", "nope", "", false}, fixture::base64(picture));
  ASSERT_FALSE(result);
  EXPECT_TRUE(result.error().starts_with("Printer command failed: ")) << result.error();
}

TEST_F(Cups, AChangedServerSettingApplies) {
  // This first call matters: a server remembered from it would answer the second listing too, and
  // the test would then fail.
  ASSERT_TRUE(quarn::printer::list_printers());
  fixture::Env elsewhere("CUPS_SERVER", (dir.path / "nobody.sock").string());
  auto list = quarn::printer::list_printers();
  ASSERT_FALSE(list) << list->dump();
  EXPECT_NE(list.error().find("nobody.sock"), std::string::npos) << list.error();
}

TEST(CupsUnreachable, ListingAndPrintingFailWithTheReason) {
  fixture::TempDir dir;
  // Nothing listens on this port, so the test needs no cupsd and runs where the others are
  // skipped.
  fixture::Env server("CUPS_SERVER", "127.0.0.1:" + std::to_string(free_port()));
  fixture::Env backend("QUARN_PRINTER_BACKEND", "cups");
  fixture::Env tmpdir("TMPDIR", dir.path.string());
  auto list = quarn::printer::list_printers();
  ASSERT_FALSE(list) << list->dump();
  EXPECT_FALSE(list.error().empty());
  auto picture = fixture::png::grey(10, 1, std::vector<uint8_t>(10, 0));
  auto result = quarn::printer::print_zpl({"zebra", "zebra", "", false}, fixture::base64(picture));
  ASSERT_FALSE(result);
  EXPECT_TRUE(result.error().starts_with("Printer command failed: ")) << result.error();
  // There must be a reason after the prefix, not the prefix alone.
  EXPECT_GT(result.error().size(), std::string("Printer command failed: ").size());
  std::printf("listing: %s\nprint: %s\n", list.error().c_str(), result.error().c_str());
}
