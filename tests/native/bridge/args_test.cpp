// Reading a call's arguments, the request text's duplicate keys, and the reply forms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "lib/args.h"
#include "lib/bridge.h"
#include "lib/commands.h"
#include "platform/main_thread.h"

using nlohmann::json;

namespace {

// Where the settle callback leaves its result. The count is kept apart from the reply so that a
// second settlement would show.
struct Captured {
  std::optional<quarn::Reply> reply;
  int count = 0;
};

// The callback holds its own share of `out`, so the test can read the reply after the call object
// is gone.
quarn::CommandCall call_of(const std::string& command, quarn::Body body, std::shared_ptr<Captured> out) {
  quarn::platform::mark_main_thread();  // settle in place on this thread
  return quarn::CommandCall(command, std::move(body), {}, [out](quarn::Reply r) {
    out->reply = std::move(r);
    ++out->count;
  });
}

// One row: the body to read from and what should come out of it.
struct ArgCase {
  std::string name;
  quarn::Body body;
  bool ok;
  std::string text;  // the value read, or the whole rejection text
};

// The rows keep two kinds of refusal apart. A body that is an array reads like an object without
// the key, while a key that is present with null is a type error, not a missing key.
TEST(ArgumentReading, TextArgumentTable) {
  const std::vector<ArgCase> cases{
      {"present", json{{"filePath", "/logs"}}, true, "/logs"},
      {"extra keys ignored", json{{"filePath", "/logs"}, {"other", 1}, {"FilePath", 2}}, true, "/logs"},
      {"missing key", json::object(), false,
       "invalid args `filePath` for command `get_temperature`: command get_temperature missing required key "
       "filePath"},
      {"key differs in case", json{{"filepath", "/logs"}}, false,
       "invalid args `filePath` for command `get_temperature`: command get_temperature missing required key "
       "filePath"},
      {"body not an object", json::array({"/logs"}), false,
       "invalid args `filePath` for command `get_temperature`: command get_temperature missing required key "
       "filePath"},
      {"number", json{{"filePath", 5}}, false,
       "invalid args `filePath` for command `get_temperature`: invalid type: integer `5`, expected a string"},
      {"null for a required key", json{{"filePath", nullptr}}, false,
       "invalid args `filePath` for command `get_temperature`: invalid type: null, expected a string"},
      {"object", json{{"filePath", json::object()}}, false,
       "invalid args `filePath` for command `get_temperature`: invalid type: map, expected a string"},
      {"bytes payload", quarn::Bytes{{1, 2, 3}}, false,
       "invalid args `filePath` for command `get_temperature`: command get_temperature expected a value for "
       "key "
       "filePath but the IPC call used a bytes payload"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto out = std::make_shared<Captured>();
    auto value = quarn::read_string_arg(call_of("get_temperature", c.body, out), "filePath");
    // An assertion that stops the test, because the next line takes either the value or the error
    // and must know which one is there.
    ASSERT_EQ(value.has_value(), c.ok);
    EXPECT_EQ(c.ok ? *value : value.error(), c.text);
  }
}

// Absent and null both read as "no flag given" and are no error. Text "true" and the number 1 are
// refused, so nothing is converted to a boolean.
TEST(ArgumentReading, OptionalFlagTable) {
  struct FlagCase {
    std::string name;
    quarn::Body body;
    std::optional<std::optional<bool>> read;  // outer empty: an error
  };
  // The first two rows fill the outer optional with an empty inner one, which means success
  // without a value. A plain nullopt leaves the outer one empty, which means an error.
  const std::vector<FlagCase> cases{
      {"absent", json::object(), std::optional<bool>{}},
      {"null", json{{"checkRemoved", nullptr}}, std::optional<bool>{}},
      {"true", json{{"checkRemoved", true}}, std::optional<bool>{true}},
      {"false", json{{"checkRemoved", false}}, std::optional<bool>{false}},
      {"text", json{{"checkRemoved", "true"}}, std::nullopt},
      {"number", json{{"checkRemoved", 1}}, std::nullopt},
      {"bytes", quarn::Bytes{}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto out = std::make_shared<Captured>();
    auto value = quarn::read_optional_bool_arg(call_of("get_scale_weight", c.body, out), "checkRemoved");
    ASSERT_EQ(value.has_value(), c.read.has_value()) << (value ? "" : value.error());
    if (value)
      EXPECT_EQ(*value, *c.read);
    else
      EXPECT_TRUE(value.error().starts_with("invalid args `checkRemoved` for command `get_scale_weight`: "));
  }
}

// The wrapper returns true although the reply is a rejection, so its result must not be taken as
// the success of the command.
TEST(ArgumentReading, WrapperSettlesExactlyOnceWithoutRunningTheBodyOnAnError) {
  auto out = std::make_shared<Captured>();
  EXPECT_TRUE(quarn::greet_command_wrapper(call_of("greet", json{{"name", 3}}, out)));
  ASSERT_EQ(out->count, 1);
  EXPECT_FALSE(out->reply->ok);
  EXPECT_EQ(out->reply->json,
            "invalid args `name` for command `greet`: invalid type: integer `3`, expected a string");
}

// Both arguments are missing here. That the text names `printer`, and that there is one reply,
// shows that reading ends at the first failure.
TEST(ArgumentReading, PrintReadsPrinterFirstAndStopsThere) {
  auto out = std::make_shared<Captured>();
  quarn::print_zpl_command_future(call_of("print_zpl", json::object(), out));
  ASSERT_EQ(out->count, 1);
  EXPECT_EQ(out->reply->json,
            "invalid args `printer` for command `print_zpl`: command print_zpl missing required key printer");
}

// The reply is there as soon as the function returns, and it is the argument error, not a text
// from the scale.
TEST(ArgumentReading, CheckRemovedOfAnotherTypeNeverTouchesTheScale) {
  auto out = std::make_shared<Captured>();
  quarn::get_scale_weight_command_future(call_of("get_scale_weight", json{{"checkRemoved", "no"}}, out));
  ASSERT_EQ(out->count, 1);
  EXPECT_EQ(
      out->reply->json,
      "invalid args `checkRemoved` for command `get_scale_weight`: invalid type: string \"no\", expected a "
      "boolean");
}

// The later reject neither calls the callback again nor changes the reply. The stored text has
// quotes because resolve writes its value out as JSON.
TEST(ArgumentReading, SettlingTwiceKeepsTheFirst) {
  auto out = std::make_shared<Captured>();
  auto call = call_of("greet", json::object(), out);
  call.resolve("first");
  call.reject("second");
  EXPECT_EQ(out->count, 1);
  EXPECT_EQ(out->reply->json, "\"first\"");
}

// These two bytes are not valid UTF-8, so the JSON library throws when it writes the string out.
// The call has to turn that into a rejection, or the request would stay without an answer.
TEST(ArgumentReading, AValueThatCannotBeSerialisedRejects) {
  auto out = std::make_shared<Captured>();
  call_of("read_quarn_config", json::object(), out).resolve(json(std::string("\xff\xfe")));
  ASSERT_EQ(out->count, 1);
  EXPECT_FALSE(out->reply->ok);
  EXPECT_NE(out->reply->json.find("invalid UTF-8"), std::string::npos) << out->reply->json;
}

// A parsed JSON object holds each key once, so repeats have to be noted while the text is read.
// Here `id` comes three times and `name` twice inside `printer`, and each is listed once.
TEST(RequestText, KeysGivenTwiceInAnArgumentObjectAreKept) {
  const auto parsed = quarn::parse_request(
      R"({"cmd":"print_zpl","args":{"printer":{"id":"a","name":"n","id":"b","x":{"k":1,"k":2},"name":"m","id":"c"},)"
      R"("base64Image":"A","base64Image":"B"}})");
  ASSERT_TRUE(parsed) << parsed.error();
  EXPECT_EQ(parsed->command, "print_zpl");
  const auto& dup = parsed->duplicated_keys;
  ASSERT_TRUE(dup.contains("printer"));
  EXPECT_EQ(dup.at("printer"),
            (std::vector<std::string>{"id", "name"}));  // once each, nested ones not counted
  EXPECT_EQ(dup.size(), 1u);                            // args' own repeated key is not an argument object
}

// A request without "args" gets an empty object, so commands that take no arguments need no
// special case. Byte values run from 0 to 255, so 256 spoils the whole request, as does a command
// that is not text or a request that is not an object.
TEST(RequestText, BodyForms) {
  auto no_args = quarn::parse_request(R"({"cmd":"tare_scale"})");
  ASSERT_TRUE(no_args);
  EXPECT_EQ(std::get<json>(no_args->body), json::object());
  auto bytes = quarn::parse_request(R"({"cmd":"greet","bytes":[0,255]})");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::get<quarn::Bytes>(bytes->body).data, (std::vector<std::uint8_t>{0, 255}));
  EXPECT_FALSE(quarn::parse_request(R"({"cmd":"greet","bytes":[256]})"));
  EXPECT_FALSE(quarn::parse_request(R"({"cmd":7})"));
  EXPECT_FALSE(quarn::parse_request(R"(["greet"])"));
}

// The text has just enough digits to give the same 32-bit float again: 1234.5678f is stored as
// about 1234.56775, and "1234.5677" is enough to find it. JSON has no infinity or NaN, so these
// become null.
TEST(ReplyForms, WeightIsTheShortestDecimalOfThe32BitFloat) {
  const std::vector<std::pair<float, std::string>> cases{
      {300.0f, "300"},
      {0.0f, "0"},
      {-0.0f, "-0"},
      {0.1f, "0.1"},
      {-12.35f, "-12.35"},
      {1234.5678f, "1234.5677"},
      {1e-45f, "1e-45"},
      {3.4028235e38f, "3.4028235e+38"},
      {std::numeric_limits<float>::infinity(), "null"},
      {-std::numeric_limits<float>::infinity(), "null"},
      {std::numeric_limits<float>::quiet_NaN(), "null"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(quarn::float_json(value), text);
    // "null" cannot be read back as a number, so those rows stop at the text. The sign of -0 is
    // also pinned by the text alone, since -0 equals 0 as a float.
    if (std::isfinite(value)) {
      EXPECT_EQ(std::strtof(text.c_str(), nullptr), value) << text;  // reads back as the same float
      EXPECT_NO_THROW(json::parse(text));
    }
  }
}

// On success the text is already JSON and goes in as it is, so "300" becomes a number. On failure
// it is plain text and gets quoted and escaped.
TEST(ReplyForms, ReplyLines) {
  EXPECT_EQ(quarn::reply_json({true, "300"}), R"({"ok":true,"value":300})");
  EXPECT_EQ(quarn::reply_json({true, "null"}), R"({"ok":true,"value":null})");
  EXPECT_EQ(quarn::reply_json({false, "Failed to open port."}),
            R"({"ok":false,"error":"Failed to open port."})");
  EXPECT_EQ(quarn::reply_json({false, "a \"q\"\n"}), R"({"ok":false,"error":"a \"q\"\n"})");
}

}  // namespace
