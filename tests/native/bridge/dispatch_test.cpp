// The command table through build/quarn-invoke, a real process: names, argument errors,
// replies and their order.
#include <gtest/gtest.h>

#include <zlib.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "../printer/support.h"
#include "../support/process.h"

using nlohmann::json;
using namespace quarn::test;

namespace {

struct Outcome {
  bool ok;
  json value;  // the value, or the error text
};

// Runs all lines through one process, so the requests of a test share its state, and returns one
// parsed reply for each output line. A line that is not JSON makes the parser throw and fails the
// test.
std::vector<json> invoke(const std::vector<std::string>& lines, const TempDir& home) {
  std::string input;
  for (const auto& l : lines) input += l + "\n";
  auto done = run(build_dir() / "quarn-invoke", {}, {{"LOCALAPPDATA", home.path().string()}}, input);
  // An expectation rather than an assertion, because a fatal assertion cannot be used in a
  // function that returns a value.
  EXPECT_EQ(done.exit_code, 0) << done.err;
  std::vector<json> replies;
  std::istringstream out(done.out);
  for (std::string line; std::getline(out, line);) replies.push_back(json::parse(line));
  return replies;
}

// ReachesBody is for commands whose outcome depends on the machine: success passes, and so does a
// failure that does not come from the table or the argument reader.
enum class Expect { Value, Rejection, ReachesBody };

// For ReachesBody rows `wanted` is not looked at.
struct Case {
  std::string request;
  Expect expect;
  json wanted;  // the value, or the exact rejection text
};

// Each test gets a fresh fixture, so the settings folder is never shared between tests.
class Dispatch : public ::testing::Test {
 protected:
  // The port path is one that the tests expect to be unavailable, so is_scale_port_available has a
  // fixed answer. The read_quarn_config rows repeat this document and must change with it.
  void SetUp() override {
    write_file(home.path() / "quarn" / "quarn.config.json",
               R"({"name":"Kiosk 7","scalePort":"/dev/null-scale"})");
  }
  TempDir home;
};

// Names match exactly: another case or a trailing space makes another command, and the rejection
// repeats the name as it was sent. read_quarn_config succeeds even when "args" is an array, since
// it reads no argument.
TEST_F(Dispatch, EachNameReachesItsCommandOrIsRejected) {
  const std::vector<Case> cases{
      {R"({"cmd":"greet","args":{"name":"Ana"}})", Expect::Value,
       "Hello, Ana! You've been greeted from C++!"},
      {R"({"cmd":"greet","args":{"name":""}})", Expect::Value, "Hello, ! You've been greeted from C++!"},
      {R"({"cmd":"greet","args":{"name":"<b>\"x\"</b>"}})", Expect::Value,
       "Hello, <b>\"x\"</b>! You've been greeted from C++!"},
      {R"({"cmd":"read_quarn_config"})", Expect::Value,
       json{{"name", "Kiosk 7"}, {"scalePort", "/dev/null-scale"}}},
      {R"({"cmd":"read_quarn_config","args":[1,2]})", Expect::Value,
       json{{"name", "Kiosk 7"}, {"scalePort", "/dev/null-scale"}}},
      {R"({"cmd":"is_scale_port_available"})", Expect::Value, false},
      // Device bodies: the call must reach them (their own texts are theirs to test).
      {R"({"cmd":"get_scale_weight","args":{}})", Expect::ReachesBody, nullptr},
      {R"({"cmd":"tare_scale"})", Expect::ReachesBody, nullptr},
      {R"({"cmd":"list_printers","args":{"junk":true}})", Expect::ReachesBody, nullptr},
      {R"({"cmd":"get_temperature","args":{"filePath":"/nonexistent/logger"}})", Expect::ReachesBody,
       nullptr},
      {R"({"cmd":"print_zpl","args":{"printer":{"id":"P1","name":"Zebra","server":"srv","network":true},"base64Image":"!"}})",
       Expect::ReachesBody, nullptr},
      {R"({"cmd":"Greet","args":{"name":"Ana"}})", Expect::Rejection, "Command Greet not found"},
      {R"({"cmd":"GREET","args":{"name":"Ana"}})", Expect::Rejection, "Command GREET not found"},
      {R"({"cmd":"greet ","args":{"name":"Ana"}})", Expect::Rejection, "Command greet  not found"},
      {R"({"cmd":"get_weight"})", Expect::Rejection, "Command get_weight not found"},
      {R"({"cmd":""})", Expect::Rejection, "Command  not found"},
      {R"({"cmd":"plugin:fs|read_text_file","args":{"path":"/etc/passwd"}})", Expect::Rejection,
       "plugin:fs|read_text_file not allowed on window \"main\", origin: local. No capability grants it; "
       "permissions "
       "associated with this command: fs:allow-read-text-file, fs:read-all, "
       "fs:read-app-specific-dirs-recursive, "
       "fs:read-files"},
      // Granted, but the updater is driven from the native side only and answers no page call.
      {R"({"cmd":"plugin:updater|check"})", Expect::Rejection, "Command plugin:updater|check not found"},
  };
  std::vector<std::string> lines;
  for (const auto& c : cases) lines.push_back(c.request);
  const auto replies = invoke(lines, home);
  // Replies are matched to rows by position, so a missing one has to stop the test before the loop
  // goes past the end.
  ASSERT_EQ(replies.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].request);
    const auto& r = replies[i];
    switch (cases[i].expect) {
      case Expect::Value: EXPECT_EQ(r, (json{{"ok", true}, {"value", cases[i].wanted}})); break;
      case Expect::Rejection: EXPECT_EQ(r, (json{{"ok", false}, {"error", cases[i].wanted}})); break;
      case Expect::ReachesBody:
        // A body may fail in its own words, but a text of its own that holds either phrase below
        // would fail the row.
        if (!r.value("ok", false)) {
          const auto text = r.at("error").get<std::string>();
          EXPECT_EQ(text.find("not found"), std::string::npos) << text;
          EXPECT_EQ(text.find("invalid args"), std::string::npos) << text;
        }
        break;
    }
  }
}

// The `print_zpl` rows fix the reading order. A printer without `network` is reported although the
// picture is missing too, and only a complete printer lets the reader get as far as `base64Image`.
TEST_F(Dispatch, ArgumentErrorsStopBeforeTheBody) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"({"cmd":"greet"})",
       "invalid args `name` for command `greet`: command greet missing required key name"},
      {R"({"cmd":"greet","args":{"name":null}})",
       "invalid args `name` for command `greet`: invalid type: null, expected a string"},
      {R"({"cmd":"get_temperature","args":{"filePath":5}})",
       "invalid args `filePath` for command `get_temperature`: invalid type: integer `5`, expected a string"},
      {R"({"cmd":"get_scale_weight","args":{"checkRemoved":"true"}})",
       "invalid args `checkRemoved` for command `get_scale_weight`: invalid type: string \"true\", expected "
       "a boolean"},
      {R"({"cmd":"print_zpl","args":{"base64Image":"AAAA"}})",
       "invalid args `printer` for command `print_zpl`: command print_zpl missing required key printer"},
      {R"({"cmd":"print_zpl","args":{"printer":{"id":"P1","name":"Zebra","server":"srv","network":false}}})",
       "invalid args `base64Image` for command `print_zpl`: command print_zpl missing required key "
       "base64Image"},
      {R"({"cmd":"print_zpl","args":{"printer":{"id":"P1","name":"Zebra","server":"srv"}}})",
       "invalid args `printer` for command `print_zpl`: missing field `network`"},
      {R"({"cmd":"greet","bytes":[65,110,97]})",
       "invalid args `name` for command `greet`: command greet expected a value for key name but the IPC "
       "call used a "
       "bytes payload"},
  };
  std::vector<std::string> lines;
  for (const auto& c : cases) lines.push_back(c.first);
  const auto replies = invoke(lines, home);
  ASSERT_EQ(replies.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(replies[i], (json{{"ok", false}, {"error", cases[i].second}})) << cases[i].first;
}

// A bytes payload or a plain text would be refused by a command that reads an argument. These two
// read none, so they must not look at the body.
TEST_F(Dispatch, CommandsWithoutArgumentsIgnoreAnyBody) {
  const auto replies = invoke({R"({"cmd":"read_quarn_config","bytes":[1,2,3]})",
                               R"({"cmd":"is_scale_port_available","args":"text"})"},
                              home);
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[0].at("ok"), true);
  EXPECT_EQ(replies[1], (json{{"ok", true}, {"value", false}}));
}

// Rejected weight calls and greetings take turns, so reply 2i belongs to a weight call and reply
// 2i+1 to greeting i. The number in the greeting ties each reply to its request.
TEST_F(Dispatch, RepliesComeInRequestOrderWhateverFinishesFirst) {
  // Worker-pool commands settle later than the main-thread ones queued behind them.
  std::vector<std::string> lines;
  for (int i = 0; i < 20; ++i) {
    lines.push_back(R"({"cmd":"get_scale_weight","args":{"checkRemoved":7}})");
    lines.push_back(R"({"cmd":"greet","args":{"name":")" + std::to_string(i) + R"("}})");
  }
  const auto replies = invoke(lines, home);
  ASSERT_EQ(replies.size(), lines.size());
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(replies[2 * i].at("ok"), false);
    EXPECT_EQ(replies[2 * i + 1].at("value"),
              "Hello, " + std::to_string(i) + "! You've been greeted from C++!");
  }
}

// `levels` arrays one inside the other.
std::string nested(std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// 510 arrays inside two levels make 512 and pass; 511 make 513 and are refused. The rows with
// 300000 levels would run a reader that calls itself for each level into deep recursion.
TEST_F(Dispatch, NestingBeyondTheBoundIsRefusedWhereverItSits) {
  // One text for all refused rows, whatever the command: the bound is applied before the command
  // is looked up, its arguments are read or the request is found to be no object.
  const std::string refusal = "invalid request: nesting deeper than 512 levels";
  // The request object and "args" are two levels: 510 more reach the bound exactly.
  const std::vector<std::pair<std::string, json>> cases{
      {R"({"cmd":"greet","args":{"name":"Ana","unused":)" + nested(510) + "}}",
       json{{"ok", true}, {"value", "Hello, Ana! You've been greeted from C++!"}}},
      {R"({"cmd":"greet","args":{"name":"Ana","unused":)" + nested(511) + "}}",
       json{{"ok", false}, {"error", refusal}}},
      {R"({"cmd":"greet","args":{"name":"Ana","unused":)" + nested(300000) + "}}",
       json{{"ok", false}, {"error", refusal}}},
      {R"({"cmd":"greet","args":{"name":)" + nested(300000) + "}}", json{{"ok", false}, {"error", refusal}}},
      {R"({"cmd":"plugin:app|version","args":{"unused":)" + nested(300000) + "}}",
       json{{"ok", false}, {"error", refusal}}},
      {R"({"cmd":"plugin:shell|open","args":{"path":"tel:1","with":)" + nested(300000) + "}}",
       json{{"ok", false}, {"error", refusal}}},
      {R"({"cmd":"read_quarn_config","args":)" + nested(300000) + "}",
       json{{"ok", false}, {"error", refusal}}},
      {R"({"cmd":"print_zpl","args":{"base64Image":"","printer":)" + nested(300000) + "}}",
       json{{"ok", false}, {"error", refusal}}},
      {nested(300000), json{{"ok", false}, {"error", refusal}}},
      // Brackets inside a text are no nesting.
      {R"({"cmd":"greet","args":{"name":")" + std::string(300000, '[') + R"("}})",
       json{{"ok", true},
            {"value", "Hello, " + std::string(300000, '[') + "! You've been greeted from C++!"}}},
      {R"({"cmd":"greet","args":{"name":"Bo"}})",
       json{{"ok", true}, {"value", "Hello, Bo! You've been greeted from C++!"}}},
  };
  std::vector<std::string> lines;
  for (const auto& c : cases) lines.push_back(c.first);
  // The last row is an ordinary greeting, so a full count also shows that the process lived
  // through the deep requests before it.
  const auto replies = invoke(lines, home);
  ASSERT_EQ(replies.size(), cases.size());
  // Names the row by its index, since printing the request could put hundreds of thousands of
  // brackets into the log.
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(replies[i], cases[i].second) << "case " << i;
}

// A white RGBA picture, deflated as a real encoder would: small to send, big to decode.
std::string white_png(uint32_t w, uint32_t h) {
  std::string raw;
  // Each PNG row starts with a filter byte, here 0 for no filter, followed by four bytes for each
  // pixel. Adding it as a char keeps the zero, which would end a string literal.
  const std::string row = '\0' + std::string(w * 4, '\xff');
  for (uint32_t y = 0; y < h; ++y) raw += row;
  // The worst-case size is reserved first. compress2 then overwrites `size` with the length it
  // used, and the buffer is cut down to that, so the chunk carries no stray bytes.
  uLongf size = compressBound(raw.size());
  std::string z(size, '\0');
  compress2(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(raw.data()), raw.size(),
            1);
  z.resize(size);
  namespace png = fixture::png;
  // The header gives width and height, 8 bits for each channel and colour type 6, which is RGBA.
  // The three zeros are the compression, filter and interlace methods.
  return std::string("\x89PNG\r\n\x1a\n") +
         png::chunk("IHDR", png::be32(w) + png::be32(h) + char(8) + char(6) + '\0' + '\0' + '\0') +
         png::chunk("IDAT", z) + png::chunk("IEND", "");
}

// One field of /proc/<pid>/status, as a number.
long status_field(pid_t pid, const std::string& name) {
  // The colon keeps a name from matching a longer field that starts the same way. stol skips the
  // blanks and stops at the unit, so "VmHWM:   20480 kB" gives 20480. The result is -1 when the
  // field or the process is not there.
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(name + ":")) return std::stol(line.substr(name.size() + 1));
  return -1;
}

// Sends 8 prints and 48 scale calls at once, then checks that threads and peak memory grew by no
// more than a fixed amount and that no label was lost.
TEST_F(Dispatch, AFloodOfDeviceCallsKeepsThreadsAndPicturesBounded) {
  // Prints go to a share folder; each picture decodes to 16 MiB of pixels.
  TempDir shares, temp;
  // The share back end is pointed at this folder, and the empty file stands for the printer, so
  // the printed bytes can be counted at the end.
  write_file(shares.path() / "localhost" / "ETIQ1", "");
  const std::string picture = fixture::base64(white_png(2048, 2048));
  const std::string print = R"({"cmd":"print_zpl","args":{"printer":{"id":"E","name":"ETIQ1","server":"K",)"
                            R"("network":false},"base64Image":")" +
                            picture + R"("}})";
  // TMPDIR gets a folder of its own so that the test can find the label file there. The sanitizer
  // option keeps freed memory from being held back for long, which would otherwise count towards
  // the peak.
  Child quarn(build_dir() / "quarn-invoke", {},
              {{"LOCALAPPDATA", home.path().string()},
               {"QUARN_PRINTER_BACKEND", "share"},
               {"QUARN_PRINTER_SHARE_ROOT", shares.path().string()},
               {"TMPDIR", temp.path().string()},
               {"ASAN_OPTIONS", "quarantine_size_mb=1"}});
  quarn.write_stdin(std::string(R"({"cmd":"greet","args":{"name":"first"}})") + "\n");
  // Waiting for this reply puts the two readings below after start-up, so the growth measured is
  // that of the flood.
  ASSERT_TRUE(quarn.wait_for_line("Hello, first!", std::chrono::seconds(30)));
  const long threads_before = status_field(quarn.pid(), "Threads");
  // VmHWM is the highest resident size so far and does not fall, so a reading taken after the
  // flood still shows its peak. The limit below is 3 * 16 * 1024 = 49152 kB, the pixels of three
  // pictures.
  const long peak_before = status_field(quarn.pid(), "VmHWM");
  // Each weight or tare call meets a port that never opens and holds its worker about 0.6 s.
  std::string input;
  for (int i = 0; i < 8; ++i) input += print + "\n";
  // Even one after the other, 48 calls of about 0.6 s take some 29 s, well within the two minutes
  // allowed below.
  for (int i = 0; i < 48; ++i)
    input += i % 2 ? "{\"cmd\":\"tare_scale\"}\n" : "{\"cmd\":\"get_scale_weight\"}\n";
  input += std::string(R"({"cmd":"greet","args":{"name":"last"}})") + "\n";
  quarn.write_stdin(input);
  // Replies keep the request order, so the first eight after the greeting belong to the prints.
  // This relies on each wait going on from the line last returned.
  for (int i = 0; i < 8; ++i) {
    const auto reply = quarn.wait_for_line("\"ok\"", std::chrono::minutes(2));
    ASSERT_TRUE(reply);
    EXPECT_EQ(json::parse(*reply), (json{{"ok", true}, {"value", nullptr}}));
  }
  // This greeting was sent last, so its reply means that all the device calls before it have been
  // answered.
  ASSERT_TRUE(quarn.wait_for_line("Hello, last!", std::chrono::minutes(2)));
  // Workers stay once started: the count now is the most there were.
  EXPECT_LE(status_field(quarn.pid(), "Threads") - threads_before, 16);
  // The peak grows by a few pictures' worth at most, however many prints were waiting (eight at
  // once took four times as much).
  EXPECT_LT(status_field(quarn.pid(), "VmHWM") - peak_before, 3 * 16 * 1024) << "kB";
  // The end of input tells the program to finish. The files are measured only after it has exited.
  quarn.close_stdin();
  EXPECT_EQ(quarn.wait(std::chrono::seconds(30)).exit_code, 0);
  // The file holds eight labels one after another, each as long as the label file left in the
  // temporary folder. A lost, cut or overwritten print would change the size.
  EXPECT_EQ(std::filesystem::file_size(shares.path() / "localhost" / "ETIQ1"),
            8 * std::filesystem::file_size(temp.path() / "label.zpl"));
}

// The first line is not JSON and the second names no command. Each still gets its own reply, so
// the lines after them keep their places.
TEST_F(Dispatch, MalformedRequestLinesAreAnsweredNotFatal) {
  const auto replies =
      invoke({"not json", R"({"args":{}})", R"({"cmd":"greet","args":{"name":"Bo"}})"}, home);
  ASSERT_EQ(replies.size(), 3u);
  EXPECT_EQ(replies[0].at("ok"), false);
  EXPECT_EQ(replies[1].at("ok"), false);
  EXPECT_EQ(replies[2].at("value"), "Hello, Bo! You've been greeted from C++!");
}

TEST_F(Dispatch, StandardOutputHoldsOnlyReplies) {
  // Whatever the device bodies print must not break the one-JSON-line-per-request contract.
  auto done = run(build_dir() / "quarn-invoke", {}, {{"LOCALAPPDATA", home.path().string()}},
                  "{\"cmd\":\"tare_scale\"}\n{\"cmd\":\"list_printers\"}\n");
  ASSERT_EQ(done.exit_code, 0);
  std::istringstream out(done.out);
  int count = 0;
  // A stray line is caught in one of two ways: it does not parse, or it raises the count above the
  // two requests.
  for (std::string line; std::getline(out, line); ++count) EXPECT_NO_THROW(json::parse(line)) << line;
  EXPECT_EQ(count, 2);
}

}  // namespace
