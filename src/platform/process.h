#pragma once
// Launching a helper program: by name on PATH, with an argument list, never through a shell.
#include <chrono>
#include <expected>
#include <string>
#include <vector>

namespace quarn::platform {

struct ProcessOutput {
  int exit_code = -1;  // -1 when it ended by a signal (or was stopped at the time limit)
  bool timed_out = false;
  std::string out;  // standard output, raw bytes
  std::string err;  // standard error, raw bytes
};

// Starts `program` (looked up on PATH when it holds no slash) with `args`, its standard input
// closed (reads end of file at once), both outputs captured in full, and waits for it. A run
// past `time_limit` is killed and answered with what it wrote so far. The error is the
// system's reason the program could not be started.
std::expected<ProcessOutput, std::string> run_program(
    const std::string& program, const std::vector<std::string>& args,
    std::chrono::milliseconds time_limit = std::chrono::seconds(60));

}  // namespace quarn::platform
