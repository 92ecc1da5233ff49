// The weight and tare commands against the simulated scale on a pseudo-terminal: replies,
// failures with their texts, the console lines, exclusive use and the development scale.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <map>
#include <thread>

#include "platform/serial_port.h"
#include "scale/scale.h"
#include "scale/scale_link.h"
#include "sim_scale_process.h"
#include "support.h"

namespace quarn::scale {
namespace {

using namespace std::chrono_literals;
using sim::SimScaleProcess;
using testing::console_lines_of;
using testing::sim_program;
using testing::TempSettings;
using Clock = std::chrono::steady_clock;
using Lines = std::vector<std::string>;
using Result = std::expected<WeightReading, std::string>;

// Runs the weight, tare and probe commands inside the test process while a simulated scale in its
// own process plays a list of steps on a pseudo-terminal. The commands take no port argument but
// look it up in the settings file, so a Rig or a TempSettings must exist before a command is
// called. A test then compares the result, the requests the simulator recorded and the lines
// captured from standard output. The simulator repeats its last step for further requests, so one
// step can serve a whole test.
const std::string kWeight = "43430000";
const std::string kTare = "45420000";

// A fresh simulator with its steps, and the settings pointing scalePort at it.
struct Rig {
  explicit Rig(std::vector<std::string> steps, nlohmann::json extra = nlohmann::json::object())
      : sim(sim_program(), steps) {
    nlohmann::json s = {{"scalePort", sim.path()}};
    // Keys in extra win over the one set above, so a test can add settings or replace scalePort
    // itself.
    s.update(extra);
    settings.write(s);
  }
  // The command let the port go: it opens at once.
  bool port_free() { return platform::open_serial_port(sim.path(), {9600, 100ms}).has_value(); }
  // Declared before sim, so it is built first and destroyed last: LOCALAPPDATA points at the new
  // folder before the simulator starts, and the folder is removed only after the simulator object
  // is gone.
  TempSettings settings;
  SimScaleProcess sim;
};

// Turns success and failure into one text, so a single comparison covers both and a mismatch
// prints readably. 12.345f becomes "12.345", a failure becomes "error: " and its message.
std::string show(const Result& r) { return r ? format_weight(*r) : "error: " + r.error(); }

struct WeightCase {
  const char* what;
  std::vector<std::string> steps;
  Result expected;
  // How many weight requests the command must send before it returns: one for each unusable reply,
  // plus the one that ends it.
  std::size_t requests;
};

TEST(GetScaleWeight, RepliesFromTheScale) {
  // A reply without a usable number leads to another request, while a failed read or broken UTF-8
  // ends the command. The three bad replies before "weight 4" therefore cost four requests. In the
  // failing cases the step after the fault would give a reading, so a wrongly repeated request
  // would show up as 6 or 7 instead of the error. The doubled backslashes leave the escapes for
  // the simulator to expand.
  const WeightCase cases[] = {
      {"noise around the number", {"reply S   12.345 kg\\r\\n"}, 12.345f, 1},
      {"negative, passed on", {"reply S-0.35kg"}, -0.35f, 1},
      {"zero", {"weight 0.000"}, 0.0f, 1},
      {"a scale with a load", {"scale 1.25"}, 1.25f, 1},
      {"letters, commas and plus as noise", {"reply ST,GS,+001.250kg"}, 1.25f, 1},
      {"exponent", {"reply S 1e3"}, 1000.0f, 1},
      {"no leading S, then a reading", {"garbage", "weight 2.5"}, 2.5f, 2},
      {"blank before S, then a reading", {"reply  S1.2", "weight 3"}, 3.0f, 2},
      {"comma decimal, two numbers, two replies, then a reading",
       {"reply S 12,5", "reply S 1.2 kg 3", "reply S 1.2\\nS 1.3\\n", "weight 4"},
       4.0f,
       4},
      {"beyond the 32-bit range is no reading", {"reply S 1e39", "weight 5"}, 5.0f, 2},
      {"not UTF-8",
       {"invalid-utf8", "weight 6"},
       std::unexpected(std::string(
           "Failed to convert serial data to string: invalid utf-8 sequence of 1 bytes from index 7")),
       1},
      {"silence",
       {"silence", "weight 7"},
       std::unexpected(std::string("Failed to read from serial port: Operation timed out")),
       1},
  };
  for (const auto& c : cases) {
    Rig rig(c.steps);
    Result result;
    // console_lines_of drops what the callback returns, so the result leaves through the captured
    // variable.
    const auto lines = console_lines_of([&] { result = get_scale_weight(std::nullopt); });
    EXPECT_EQ(show(result), show(c.expected)) << c.what;
    // Comparing the whole list, not just its length, also proves that a weight command sends no
    // tare.
    EXPECT_EQ(rig.sim.requests(), std::vector<std::string>(c.requests, kWeight)) << c.what;
    // The settings here have no scaleDebug: a success still writes its one weight line, and a
    // failure is told only through the result.
    EXPECT_EQ(lines, result ? Lines{"Weight: " + format_weight(*result)} : Lines{}) << c.what;
    EXPECT_TRUE(rig.port_free()) << c.what;
  }
}

TEST(GetScaleWeight, SilenceFailsAfterTheWaitAndTheTimeOut) {
  Rig rig({"silence"}, {{"scaleDebug", true}});
  const auto t0 = Clock::now();
  Result result;
  const auto lines = console_lines_of([&] { result = get_scale_weight(false); });
  // The read time-out is 1 s, and the remaining 100 ms are the wait before it. Only a lower bound
  // is checked, as a busy machine may take longer.
  EXPECT_GE(Clock::now() - t0, 1100ms);
  EXPECT_EQ(show(result), "error: Failed to read from serial port: Operation timed out");
  // With scaleDebug on, a failed weight read is also written to the console, as the last line. The
  // silence case in the table above runs without it and expects no line.
  EXPECT_EQ(lines.back(), "Failed to read from serial port: Operation timed out");
}

// The only step repeats, so no round ever brings a number and the command has to stop by itself
// after kMaxWeightRounds requests. The expected message has that limit written out as 30.
TEST(GetScaleWeight, AScaleThatNeverSendsANumberIsGivenUpOn) {
  Rig rig({"garbage"});
  Result result;
  console_lines_of([&] { result = get_scale_weight(std::nullopt); });
  EXPECT_EQ(show(result), "error: Failed to read weight: no weight in 30 scale replies");
  EXPECT_EQ(rig.sim.requests().size(), static_cast<std::size_t>(kMaxWeightRounds));
  EXPECT_TRUE(rig.port_free());
}

TEST(GetScaleWeight, DiagnosticLinesFollowScaleDebug) {
  // The JSON value true and the texts "true" and "True" switch the diagnostic lines on. The second
  // loop shows that another text and the number 1 do not.
  for (const auto& debug : {nlohmann::json(true), nlohmann::json("true"), nlohmann::json("True")}) {
    Rig rig({"weight 12.345"}, {{"scaleDebug", debug}});
    const auto lines = console_lines_of([&] { EXPECT_EQ(get_scale_weight(std::nullopt).value(), 12.345f); });
    // The order matters: opening is reported as finished before the weight is written, and the
    // weight line comes last.
    EXPECT_EQ(lines,
              (Lines{"Opening scale communication...", "Using port specified in config: " + rig.sim.path(),
                     "Successfully opened port: " + rig.sim.path(), "Finished open_scale_communication.",
                     "Weight: 12.345"}));
  }
  for (const auto& debug : {nlohmann::json(false), nlohmann::json("yes"), nlohmann::json(1)}) {
    Rig rig({"weight 12.345"}, {{"scaleDebug", debug}});
    const auto lines = console_lines_of([&] { EXPECT_EQ(get_scale_weight(std::nullopt).value(), 12.345f); });
    EXPECT_EQ(lines, Lines{"Weight: 12.345"}) << debug.dump();
  }
}

TEST(OpenScaleCommunication, APortThatNeverOpensFailsAfterThreeAttempts) {
  TempSettings settings;
  settings.write({{"scaleDebug", true}, {"scalePort", "/dev/ttyQUARN-none"}});
  const auto t0 = Clock::now();
  Result result;
  const auto lines = console_lines_of([&] { result = get_scale_weight(std::nullopt); });
  // Opening a missing path fails at once, so these 600 ms come from the pauses that go with the
  // three attempts.
  EXPECT_GE(Clock::now() - t0, 600ms);
  EXPECT_EQ(show(result), "error: Failed to open port.");
  // The console gets this detailed cause for each attempt, while the caller only gets the short
  // "Failed to open port.".
  const std::string cause = "SerialError { kind: NoDevice, description: \"No such file or directory\" }";
  EXPECT_EQ(lines,
            (Lines{"Opening scale communication...", "Using port specified in config: /dev/ttyQUARN-none",
                   "Attempt 1: Failed to open port /dev/ttyQUARN-none: " + cause,
                   "Attempt 2: Failed to open port /dev/ttyQUARN-none: " + cause,
                   "Attempt 3: Failed to open port /dev/ttyQUARN-none: " + cause,
                   "Failed to open port /dev/ttyQUARN-none: \"Failed to open port /dev/ttyQUARN-none after 3 "
                   "attempts\"",
                   "Finished open_scale_communication."}));
}

TEST(OpenScaleCommunication, WithoutSettingsFileNothingButTheResult) {
  TempSettings settings;  // no file: COM1, which is no terminal here
  Result result;
  // Without a file scaleDebug counts as off, so the failed attempts leave no trace on the console.
  EXPECT_EQ(console_lines_of([&] { result = tare_scale(); }), Lines{});
  EXPECT_EQ(show(result), "error: Failed to open port.");
}

TEST(OpenScaleCommunication, ANonTerminalPathIsRefusedAndLeftAlone) {
  TempSettings settings;
  const auto file = settings.dir() / "scale.txt";
  // The unnamed stream closes at the end of this statement, so the text is on disk before the
  // command looks at the file.
  std::ofstream(file) << "S 1.0";
  settings.write({{"scaleDebug", true}, {"scalePort", file.string()}});
  Result result;
  const auto lines = console_lines_of([&] { result = get_scale_weight(std::nullopt); });
  EXPECT_EQ(show(result), "error: Failed to open port.");
  // Index 2 is the first attempt, after the opening line and the line naming the port.
  EXPECT_EQ(lines.at(2), "Attempt 1: Failed to open port " + file.string() +
                             ": SerialError { kind: InvalidInput, description: \"Not a terminal device\" }");
  EXPECT_FALSE(is_scale_port_available());
  // "S 1.0" is five bytes. Any other size would mean that the refused open had truncated the file
  // or that a request had been written into it.
  EXPECT_EQ(std::filesystem::file_size(file), 5u);
}

struct TareCase {
  const char* what;
  std::vector<std::string> steps;
  Result expected;
  // The full list in order, because a tare command sends two kinds of request and the weight may
  // be asked for only after an accepted tare.
  std::vector<std::string> requests;
};

TEST(TareScale, TareThenTheWeightAfterIt) {
  // The tare is accepted for exactly "OK", with zero bytes allowed behind it; a line end or small
  // letters make it fail with the reply quoted as received. A refused tare is neither repeated nor
  // followed by a weight request. After "OK" the weight is read as usual, so "garbage" repeats
  // only the weight request. The "scale 1.25" step keeps its state between requests: the tare sets
  // the load to zero and the weight then reads 0.
  const TareCase cases[] = {
      {"OK then the weight", {"ok", "weight 0.0"}, 0.0f, {kTare, kWeight}},
      {"a scale with a load, zeroed by the tare", {"scale 1.25"}, 0.0f, {kTare, kWeight}},
      {"OK, the tare is not repeated while the weight is re-requested",
       {"ok", "garbage", "weight -0.5"},
       -0.5f,
       {kTare, kWeight, kWeight}},
      {"OK followed by zero bytes", {"reply OK\\0\\0", "weight 0.01"}, 0.01f, {kTare, kWeight}},
      {"OK with a line end",
       {"reply OK\\r\\n"},
       std::unexpected(std::string("Failed to tare scale, response: OK\r\n")),
       {kTare}},
      {"small letters",
       {"reply ok"},
       std::unexpected(std::string("Failed to tare scale, response: ok")),
       {kTare}},
      {"a weight in place of OK",
       {"weight 1.5"},
       std::unexpected(std::string("Failed to tare scale, response: S 1.5 kg\r\n")),
       {kTare}},
      {"not UTF-8",
       {"invalid-utf8"},
       std::unexpected(std::string(
           "Failed to convert serial data to string: invalid utf-8 sequence of 1 bytes from index 7")),
       {kTare}},
      {"silence",
       {"silence"},
       std::unexpected(std::string("Failed to read from serial port: Operation timed out")),
       {kTare}},
      {"OK, then silence on the weight",
       {"ok", "silence"},
       std::unexpected(std::string("Failed to read from serial port: Operation timed out")),
       {kTare, kWeight}},
  };
  for (const auto& c : cases) {
    Rig rig(c.steps);
    Result result;
    const auto lines = console_lines_of([&] { result = tare_scale(); });
    EXPECT_EQ(show(result), show(c.expected)) << c.what;
    EXPECT_EQ(rig.sim.requests(), c.requests) << c.what;
    EXPECT_EQ(lines, result ? Lines{"Weight: " + format_weight(*result)} : Lines{}) << c.what;
    EXPECT_TRUE(rig.port_free()) << c.what;
  }
}

TEST(TareScale, AFailedTareReadWritesNoDiagnosticLine) {
  Rig rig({"silence"}, {{"scaleDebug", true}});
  const auto lines = console_lines_of([&] { EXPECT_FALSE(tare_scale().has_value()); });
  // Unlike a failed weight read, a failed tare read adds nothing after the opening lines; the
  // failure is only in the result.
  EXPECT_EQ(lines.back(), "Finished open_scale_communication.");
}

TEST(ExclusiveUse, ACommandMeetingAHeldPortFailsAndTheProbeSaysFalse) {
  // The first read uses up "silence"; the second step is left for the read at the end.
  Rig rig({"silence", "weight 1.5"});
  EXPECT_TRUE(is_scale_port_available());
  // The first read holds the port for its 1 s time-out, longer than the retries of the second.
  auto first = std::async(std::launch::async, [] { return get_scale_weight(std::nullopt); });
  // A recorded request proves that the first command has the port open. Without this wait the
  // probe below could run before the port is taken and find it free.
  ASSERT_TRUE(rig.sim.wait_for_requests(1, 2s));
  EXPECT_FALSE(is_scale_port_available());
  EXPECT_EQ(show(get_scale_weight(std::nullopt)), "error: Failed to open port.");
  // Waiting for the first command here is what makes the port free for the two checks that follow.
  EXPECT_EQ(show(first.get()), "error: Failed to read from serial port: Operation timed out");
  EXPECT_TRUE(is_scale_port_available());
  EXPECT_EQ(get_scale_weight(std::nullopt).value(), 1.5f);
}

// Whichever command opens second finds the port busy and tries again. A quick read is over well
// within those retries, so both succeed, and the two recorded requests show that none was lost or
// sent twice.
TEST(ExclusiveUse, TwoQuickReadsAtOnceBothGetTheirOwnReply) {
  Rig rig({"weight 1.5"});
  auto a = std::async(std::launch::async, [] { return get_scale_weight(std::nullopt); });
  auto b = std::async(std::launch::async, [] { return get_scale_weight(std::nullopt); });
  EXPECT_EQ(show(a.get()), "1.5");
  EXPECT_EQ(show(b.get()), "1.5");
  EXPECT_EQ(rig.sim.requests(), (std::vector<std::string>{kWeight, kWeight}));
}

TEST(ExclusiveUse, AnotherProcessHoldingThePort) {
  Rig rig({"weight 1.5"}, {{"scaleDebug", true}});
  // The shell prints its process id only once flock has the lock, then turns into sleep under the
  // same id and keeps the lock.
  FILE* holder =
      ::popen(("exec flock -n " + rig.sim.path() + " sh -c 'echo $$; exec sleep 30'").c_str(), "r");
  ASSERT_NE(holder, nullptr);
  int pid = 0;
  // Blocks until the id arrives, so the lock is surely held from here on. If flock cannot get it,
  // nothing is printed and the test stops here.
  ASSERT_EQ(std::fscanf(holder, "%d", &pid), 1);
  EXPECT_FALSE(is_scale_port_available());
  Result result;
  const auto lines = console_lines_of([&] { result = get_scale_weight(std::nullopt); });
  EXPECT_EQ(show(result), "error: Failed to open port.");
  EXPECT_EQ(lines.at(2),
            "Attempt 1: Failed to open port " + rig.sim.path() +
                ": SerialError { kind: Busy, description: \"Port is in use by another program\" }");
  ::kill(pid, SIGTERM);
  ::pclose(holder);
  EXPECT_TRUE(is_scale_port_available());
}

TEST(IsScalePortAvailable, OneQuickOpenWithoutRequests) {
  Rig rig({"weight 1.5"}, {{"scaleEnvironment", "development"}});
  EXPECT_TRUE(is_scale_port_available());  // the development scale does not stop the probe
  EXPECT_TRUE(rig.sim.requests().empty());
  // Takes effect at the next call, since each command reads the file anew.
  rig.settings.write({{"scalePort", "/dev/ttyQUARN-none"}, {"scaleDebug", true}});
  const auto t0 = Clock::now();
  bool available = true;
  const auto lines = console_lines_of([&] { available = is_scale_port_available(); });
  EXPECT_FALSE(available);
  EXPECT_LT(Clock::now() - t0, 200ms);  // no retry, no pause
  // Even with scaleDebug on the probe writes only the choice of port, with no opening or attempt
  // lines.
  EXPECT_EQ(lines, Lines{"Using port specified in config: /dev/ttyQUARN-none"});
}

// How many times the settings file is opened while `f` runs: the kernel queues one event per
// opening as it happens, so all of them are there when `f` returns. Closings are watched too, as
// the kernel merges an event into an unread one just like it.
template <typename F>
int openings_of(const std::filesystem::path& file, F&& f) {
  // Non-blocking, so the read loop below ends once the queue is empty instead of waiting for
  // another event.
  const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  EXPECT_GE(fd, 0);
  // The watch is on the file itself, so the file must already exist when this is called.
  EXPECT_GE(::inotify_add_watch(fd, file.c_str(), IN_OPEN | IN_CLOSE), 0);
  f();
  int count = 0;
  alignas(inotify_event) char buffer[4096];
  // One read can return several events of varying size, so the inner loop steps by the header plus
  // the length each event states.
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
    for (char* p = buffer; p < buffer + n;
         p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
      if (reinterpret_cast<inotify_event*>(p)->mask & IN_OPEN) ++count;
  ::close(fd);
  return count;
}

TEST(Settings, EachCommandReadsTheSettingsFileOnce) {
  // With the debug lines on, one command looks the settings up many times.
  const std::pair<const char*, std::function<std::string()>> commands[] = {
      {"weight", [] { return show(get_scale_weight(std::nullopt)); }},
      {"tare", [] { return show(tare_scale()); }},
      {"probe", [] { return std::string(is_scale_port_available() ? "available" : "not available"); }},
  };
  const std::map<std::string, std::string> answers{
      {"weight", "1.5"}, {"tare", "1.5"}, {"probe", "available"}};
  for (const auto& [what, command] : commands) {
    // One list serves all three commands. The tare takes "ok" and then reads 1.5; the weight
    // command finds no leading S in that first reply, asks again and also gets 1.5; the probe
    // sends nothing.
    Rig rig({"ok", "weight 1.5"}, {{"scaleDebug", true}});
    std::string answer;
    int openings = 0;
    const auto lines = console_lines_of([&] {
      openings = openings_of(rig.settings.dir() / "quarn" / "quarn.config.json", [&] { answer = command(); });
    });
    EXPECT_EQ(answer, answers.at(what));
    EXPECT_EQ(openings, 1) << what;
    // At least one line shows that scaleDebug was really in force, so the single opening was
    // counted with the diagnostic lookups included.
    EXPECT_GE(lines.size(), 1u) << what;
  }
}

TEST(DevelopmentScale, AnswersAfterTheWaitWithoutThePort) {
  Rig rig({"weight 1.5"}, {{"scaleEnvironment", "development"}, {"scaleDebug", true}});
  Lines lines;
  const auto t0 = Clock::now();
  Result removed, plain, absent, tare;
  // The commands are started and awaited inside the callback, so anything they print falls within
  // the capture.
  lines = console_lines_of([&] {
    auto r = std::async(std::launch::async, [] { return get_scale_weight(true); });
    auto p = std::async(std::launch::async, [] { return get_scale_weight(false); });
    auto a = std::async(std::launch::async, [] { return get_scale_weight(std::nullopt); });
    auto t = std::async(std::launch::async, [] { return tare_scale(); });
    removed = r.get(), plain = p.get(), absent = a.get(), tare = t.get();
  });
  const auto elapsed = Clock::now() - t0;
  EXPECT_GE(elapsed, 1500ms);
  // Each command waits about 1.5 s. One after the other the four would need 6 s, so this bound
  // shows that they do not wait for each other.
  EXPECT_LT(elapsed, 2500ms);
  // The argument matters only to the development scale: true gives 0, while false and no value
  // give 300. A tare gives 0.
  EXPECT_EQ(show(removed), "0");
  EXPECT_EQ(show(plain), "300");
  EXPECT_EQ(show(absent), "300");
  EXPECT_EQ(show(tare), "0");
  EXPECT_EQ(lines, Lines{});
  EXPECT_TRUE(rig.sim.requests().empty());
}

TEST(DevelopmentScale, OnlyTheExactWordCounts) {
  // Neither a capital letter nor a leading blank is forgiven. The real port is used then, and the
  // true passed below does not turn the 1.5 into 0.
  for (const char* word : {"Development", " development"}) {
    Rig rig({"weight 1.5"}, {{"scaleEnvironment", word}});
    Result result;
    console_lines_of([&] { result = get_scale_weight(true); });
    EXPECT_EQ(show(result), "1.5") << word;
    EXPECT_EQ(rig.sim.requests().size(), 1u) << word;
  }
}

}  // namespace
}  // namespace quarn::scale
