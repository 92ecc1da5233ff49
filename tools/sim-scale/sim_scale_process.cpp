/*
 * Runs a child program with its standard output on a pipe, while a reader thread takes the first
 * line as the path and later "request " lines as requests. The reader stores both under the mutex
 * and wakes waiters after each line. Destruction stops the child first, so the reader meets end of
 * file and can be joined.
 */
#include "sim_scale_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quarn::sim {

SimScaleProcess::SimScaleProcess(const std::string& program, const std::vector<std::string>& args) {
  int fds[2];
  // Close-on-exec leaves the child only its duplicate on descriptor 1, so its exit ends the
  // stream.
  if (::pipe2(fds, O_CLOEXEC) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  std::vector<std::string> all{program};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  // On failure -1 keeps the destructor from signalling; the reader still starts and sees end of
  // file at once.
  if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  out_fd_ = fds[0];
  reader_ = std::thread([this] { follow(); });
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, std::chrono::seconds(5), [this] { return path_known_; });
}

SimScaleProcess::~SimScaleProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  if (reader_.joinable()) reader_.join();
  // Closed only after the join, since the reader uses it until then.
  if (out_fd_ >= 0) ::close(out_fd_);
}

void SimScaleProcess::follow() {
  std::string line;
  char buf[256];
  for (;;) {
    const ssize_t n = ::read(out_fd_, buf, sizeof buf);
    if (n <= 0) break;
    for (ssize_t i = 0; i < n; ++i) {
      if (buf[i] != '\n') {
        // A line split across two reads continues here.
        line += buf[i];
        continue;
      }
      std::lock_guard lock(mutex_);
      if (!path_known_) {
        path_ = line;
        path_known_ = true;
      } else if (line.rfind("request ", 0) == 0) {
        // Drops the 8-character prefix: "request 43430000" is stored as "43430000".
        requests_.push_back(line.substr(8));
      }
      line.clear();
      changed_.notify_all();
    }
  }
  std::lock_guard lock(mutex_);
  // Output that ends before any line leaves the path empty but releases the constructor early.
  path_known_ = true;
  changed_.notify_all();
}

bool SimScaleProcess::wait_for_requests(std::size_t count, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // Counts requests since the start, not since the last call; false on timeout.
  return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

std::vector<std::string> SimScaleProcess::requests() {
  std::lock_guard lock(mutex_);
  return requests_;
}

}  // namespace quarn::sim
