// Start-up benchmark: from process start to the page's load finished, quarn against the bare
// window serving the same built page from memory, run alternately. Needs a display.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "context/asset_table.h"

extern char** environ;
using clock_type = std::chrono::steady_clock;

namespace {

// Milliseconds from spawning `argv` to its line QUARN-LOAD-FINISHED; -1 on failure.
double time_to_load(std::vector<std::string> argv) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  pid_t pid = 0;
  auto start = clock_type::now();
  int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    return -1;
  }
  std::string seen;
  double ms = -1;
  while (ms < 0) {
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, 30000) <= 0) break;
    char buf[4096];
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    seen.append(buf, static_cast<size_t>(n));
    if (seen.find("QUARN-LOAD-FINISHED") != std::string::npos)
      ms = std::chrono::duration<double, std::milli>(clock_type::now() - start).count();
  }
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  close(fds[0]);
  return ms;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <quarn> <bare window> [rounds]\n", argv[0]);
    return 2;
  }
  int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 10;
  // The bare window serves the very folder quarn's table was built from.
  const std::string page(quarn::context::generated::page_assets.source_dir);
  setenv("QUARN_LOAD_MARK", "1", 1);
  std::vector<double> quarn, bare;
  time_to_load({argv[1]});  // warm the caches of both before measuring
  time_to_load({argv[2], page});
  for (int i = 0; i < rounds; ++i) {
    double q = time_to_load({argv[1]});
    double b = time_to_load({argv[2], page});
    if (q < 0 || b < 0) {
      std::fprintf(stderr, "a run did not report its page load\n");
      return 1;
    }
    quarn.push_back(q);
    bare.push_back(b);
  }
  double q = median(quarn), b = median(bare);
  std::printf("page %s\n", page.c_str());
  std::printf("start-up to page loaded (median of %d)\n  bare window  %8.1f ms\n  quarn        %8.1f ms\n",
              rounds, b, q);
  std::printf("  ratio (quarn / bare) %.2f   (goal <= 1.15)\n", q / b);
  return 0;
}
