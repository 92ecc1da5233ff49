// The CUPS backend against a cupsd of our own: a raw queue that writes every job to a file.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "printer/printer.h"
#include "support.h"

extern char** environ;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const char* cupsd_program() {
  for (const char* p : {"/usr/sbin/cupsd", "/usr/local/sbin/cupsd"})
    if (::access(p, X_OK) == 0) return p;
  return nullptr;
}

int free_port() {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(s);
  return ntohs(a.sin_port);
}

bool port_open(int port) {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(s);
  return ok;
}

struct Cups : testing::Test {
  fixture::TempDir dir;
  fs::path output = dir.path / "zebra.out";
  pid_t pid = -1;
  int port = 0;
  std::optional<fixture::Env> server, backend, tmpdir;

  void SetUp() override {
    const char* cupsd = cupsd_program();
    if (!cupsd) GTEST_SKIP() << "cupsd is not installed here (Debian package cups-daemon)";
    port = free_port();
    for (const char* sub : {"conf", "spool", "spool/tmp", "cache", "state", "log", "tmp"})
      fs::create_directories(dir.path / sub);
    const std::string d = dir.path.string();
    fixture::write_file(dir.path / "conf/cupsd.conf",
                        "Listen 127.0.0.1:" + std::to_string(port) +
                            "\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                            "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                            "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");
    fixture::write_file(dir.path / "conf/cups-files.conf",
                        "ServerRoot " + d + "/conf\nRequestRoot " + d + "/spool\nTempDir " + d + "/spool/tmp\n" +
                            "CacheDir " + d + "/cache\nStateDir " + d + "/state\nErrorLog " + d + "/log/error_log\n" +
                            "AccessLog " + d + "/log/access_log\nPageLog " + d + "/log/page_log\nFileDevice Yes\n" +
                            "SystemGroup " + std::to_string(::getgid()) + "\n");
    // A queue without a driver is raw: the job's bytes reach the device unchanged.
    fixture::write_file(dir.path / "conf/printers.conf", "<Printer zebra>\nInfo Zebra kit tags\nDeviceURI file://" +
                                                             output.string() +
                                                             "\nState Idle\nAccepting Yes\nShared Yes\n</Printer>\n");
    fixture::write_file(output, "");
    std::vector<std::string> args = {cupsd, "-f", "-c", d + "/conf/cupsd.conf", "-s", d + "/conf/cups-files.conf"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ASSERT_EQ(::posix_spawn(&pid, cupsd, nullptr, nullptr, argv.data(), environ), 0);
    auto deadline = std::chrono::steady_clock::now() + 15s;
    while (!port_open(port) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(port_open(port)) << fixture::read_file(dir.path / "log/error_log");
    server.emplace("CUPS_SERVER", "127.0.0.1:" + std::to_string(port));
    backend.emplace("QUARN_PRINTER_BACKEND", "cups");
    tmpdir.emplace("TMPDIR", dir.path.string() + "/tmp");
  }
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
  ASSERT_EQ(list->size(), 1u) << list->dump();
  EXPECT_EQ((*list)[0]["id"], "zebra");
  EXPECT_EQ((*list)[0]["name"], "zebra");
  EXPECT_EQ((*list)[0]["shared"], true);
  EXPECT_EQ((*list)[0]["network"], false);
}

TEST_F(Cups, TagArrivesByteForByte) {
  auto picture = fixture::png::grey(10, 1, std::vector<uint8_t>(10, 0));
  auto result = quarn::printer::print_zpl({"zebra", "zebra", "ignored", false}, fixture::base64(picture));
  ASSERT_TRUE(result) << result.error();
  const std::string expected = "^XA^FO0,0^GFA,2,2,2,FFC0^XZ";
  auto deadline = std::chrono::steady_clock::now() + 15s;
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

TEST(CupsUnreachable, ListingAndPrintingFailWithTheReason) {
  fixture::TempDir dir;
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
  EXPECT_GT(result.error().size(), std::string("Printer command failed: ").size());
  std::printf("listing: %s\nprint: %s\n", list.error().c_str(), result.error().c_str());
}
