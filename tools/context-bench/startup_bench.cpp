// Start-up benchmark: from process start to the page's load finished, quarn against the bare
// window serving the same built page from memory, run alternately, and the resident memory of
// each at that moment (the window's process, and with the web view's processes). Needs a display.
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
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "context/asset_table.h"

extern char** environ;
using clock_type = std::chrono::steady_clock;

namespace {

// Resident bytes of a process, from /proc; 0 when it is gone.
double resident_bytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::atof(line.c_str() + 6) * 1024.0;
  return 0;
}

// The process and all its descendants (the web view's own processes).
double tree_resident_bytes(pid_t root) {
  std::vector<std::pair<pid_t, pid_t>> parent_of;  // (pid, parent)
  for (const auto& e : std::filesystem::directory_iterator("/proc")) {
    const std::string name = e.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(e.path() / "stat");
    std::string text;
    std::getline(stat, text);
    auto close = text.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    int ppid = 0;
    if (std::sscanf(text.c_str() + close + 1, " %c %d", &state, &ppid) == 2)
      parent_of.emplace_back(std::stoi(name), ppid);
  }
  std::vector<pid_t> tree{root};
  for (size_t i = 0; i < tree.size(); ++i)
    for (auto [pid, parent] : parent_of)
      if (parent == tree[i]) tree.push_back(pid);
  double sum = 0;
  for (pid_t pid : tree) sum += resident_bytes(pid);
  return sum;
}

struct Run {
  double ms = -1;  // to QUARN-LOAD-FINISHED; -1 on failure
  double resident = 0, tree_resident = 0;
};

// Spawns `argv` and waits for its line QUARN-LOAD-FINISHED.
Run time_to_load(std::vector<std::string> argv) {
  Run run;
  int fds[2];
  if (pipe(fds) != 0) return run;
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
    return run;
  }
  std::string seen;
  while (run.ms < 0) {
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, 30000) <= 0) break;
    char buf[4096];
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    seen.append(buf, static_cast<size_t>(n));
    if (seen.find("QUARN-LOAD-FINISHED") != std::string::npos) {
      run.ms = std::chrono::duration<double, std::milli>(clock_type::now() - start).count();
      run.resident = resident_bytes(pid);
      run.tree_resident = tree_resident_bytes(pid);
    }
  }
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  close(fds[0]);
  return run;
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
  std::vector<double> quarn, bare, quarn_mem, bare_mem, quarn_tree, bare_tree;
  time_to_load({argv[1]});  // warm the caches of both before measuring
  time_to_load({argv[2], page});
  for (int i = 0; i < rounds; ++i) {
    Run q = time_to_load({argv[1]});
    Run b = time_to_load({argv[2], page});
    if (q.ms < 0 || b.ms < 0) {
      std::fprintf(stderr, "a run did not report its page load\n");
      return 1;
    }
    quarn.push_back(q.ms);
    bare.push_back(b.ms);
    quarn_mem.push_back(q.resident);
    bare_mem.push_back(b.resident);
    quarn_tree.push_back(q.tree_resident);
    bare_tree.push_back(b.tree_resident);
  }
  double q = median(quarn), b = median(bare);
  std::printf("page %s\n", page.c_str());
  std::printf("start-up to page loaded (median of %d)\n  bare window  %8.1f ms\n  quarn        %8.1f ms\n",
              rounds, b, q);
  std::printf("  ratio (quarn / bare) %.2f   (goal <= 1.15)\n", q / b);
  const double mib = 1024.0 * 1024.0;
  std::printf(
      "resident memory at page loaded (median): window process bare %.1f MiB, quarn %.1f MiB (ratio %.2f)\n",
      median(bare_mem) / mib, median(quarn_mem) / mib, median(quarn_mem) / median(bare_mem));
  std::printf("  with the web view's processes: bare %.1f MiB, quarn %.1f MiB (ratio %.2f)\n",
              median(bare_tree) / mib, median(quarn_tree) / mib, median(quarn_tree) / median(bare_tree));
  return 0;
}
