// quarn-invoke: the command-line twin of the page's bridge. One JSON request a line on standard
// input, {"cmd": "...", "args": {...}}; one JSON reply a line on standard output, in request
// order, {"ok": true, "value": ...} or {"ok": false, "error": "..."}. Requests go through the
// same handling as the window's (permission check, command table, task runner).
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "lib/bridge.h"
#include "lib/commands.h"
#include "platform/main_thread.h"

namespace {

int reply_fd = -1;
std::map<std::size_t, std::string> ready;  // replies waiting for earlier ones
std::size_t next_to_write = 0;
std::size_t received = 0;
bool input_done = false;

void write_all(const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const auto n = ::write(reply_fd, text.data() + done, text.size() - done);
    if (n <= 0) std::_Exit(1);
    done += static_cast<std::size_t>(n);
  }
}

void flush_in_order() {
  for (auto it = ready.find(next_to_write); it != ready.end(); it = ready.find(next_to_write)) {
    write_all(it->second + "\n");
    ready.erase(it);
    ++next_to_write;
  }
  if (input_done && next_to_write == received) quarn::platform::quit_main_loop(0);
}

}  // namespace

int main() {
  // Replies own standard output; whatever else writes there (log lines, the scale's "Weight: "
  // lines) goes to standard error instead.
  std::fflush(stdout);
  reply_fd = ::dup(STDOUT_FILENO);
  ::dup2(STDERR_FILENO, STDOUT_FILENO);

  quarn::platform::mark_main_thread();
  std::thread([] {
    std::string line;
    while (std::getline(std::cin, line)) {
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      quarn::platform::post_to_main([line = std::move(line)] {
        const std::size_t index = received++;
        quarn::handle_request(line, "main", &quarn::command_dispatch, [index](quarn::Reply reply) {
          ready.emplace(index, quarn::reply_json(reply));
          flush_in_order();
        });
      });
    }
    quarn::platform::post_to_main([] {
      input_done = true;
      flush_in_order();
    });
  }).detach();
  const int code = quarn::platform::run_main_loop();
  std::fflush(nullptr);
  std::_Exit(code);
}
