// The command table through build/quarn-invoke, a real process: names, argument errors,
// replies and their order.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../support/process.h"

using nlohmann::json;
using namespace quarn::test;

namespace {

struct Outcome {
  bool ok;
  json value;  // the value, or the error text
};

std::vector<json> invoke(const std::vector<std::string>& lines, const TempDir& home) {
  std::string input;
  for (const auto& l : lines) input += l + "\n";
  auto done = run(build_dir() / "quarn-invoke", {}, {{"LOCALAPPDATA", home.path().string()}}, input);
  EXPECT_EQ(done.exit_code, 0) << done.err;
  std::vector<json> replies;
  std::istringstream out(done.out);
  for (std::string line; std::getline(out, line);) replies.push_back(json::parse(line));
  return replies;
}

enum class Expect { Value, Rejection, ReachesBody };

struct Case {
  std::string request;
  Expect expect;
  json wanted;  // the value, or the exact rejection text
};

class Dispatch : public ::testing::Test {
 protected:
  void SetUp() override {
    write_file(home.path() / "quarn" / "quarn.config.json",
               R"({"name":"Kiosk 7","scalePort":"/dev/null-scale"})");
  }
  TempDir home;
};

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
  ASSERT_EQ(replies.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].request);
    const auto& r = replies[i];
    switch (cases[i].expect) {
      case Expect::Value: EXPECT_EQ(r, (json{{"ok", true}, {"value", cases[i].wanted}})); break;
      case Expect::Rejection: EXPECT_EQ(r, (json{{"ok", false}, {"error", cases[i].wanted}})); break;
      case Expect::ReachesBody:
        if (!r.value("ok", false)) {
          const auto text = r.at("error").get<std::string>();
          EXPECT_EQ(text.find("not found"), std::string::npos) << text;
          EXPECT_EQ(text.find("invalid args"), std::string::npos) << text;
        }
        break;
    }
  }
}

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

TEST_F(Dispatch, CommandsWithoutArgumentsIgnoreAnyBody) {
  const auto replies = invoke({R"({"cmd":"read_quarn_config","bytes":[1,2,3]})",
                               R"({"cmd":"is_scale_port_available","args":"text"})"},
                              home);
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[0].at("ok"), true);
  EXPECT_EQ(replies[1], (json{{"ok", true}, {"value", false}}));
}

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

TEST_F(Dispatch, NestingBeyondTheBoundIsRefusedWhereverItSits) {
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
  const auto replies = invoke(lines, home);
  ASSERT_EQ(replies.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(replies[i], cases[i].second) << "case " << i;
}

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
  for (std::string line; std::getline(out, line); ++count) EXPECT_NO_THROW(json::parse(line)) << line;
  EXPECT_EQ(count, 2);
}

}  // namespace
