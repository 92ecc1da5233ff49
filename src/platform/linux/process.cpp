/*
 * Runs a program to its end or to a time limit and collects its exit code, standard output and
 * standard error. The child is spawned with both outputs on pipes, which are drained under one
 * deadline, and is then reaped under the same deadline. Reaching the limit is not an error result:
 * the child's group is killed and timed_out is set, with the output read so far kept.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

extern char** environ;

namespace quarn::platform {

namespace {

std::string system_message(int error) { return std::system_category().message(error); }

// Closes its descriptor on every return path; reset() may be called early and repeatedly.
struct Fd {
  int fd = -1;
  Fd() = default;
  explicit Fd(int f) : fd(f) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { reset(); }
  void reset() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
};

}  // namespace

std::expected<ProcessOutput, std::string> run_program(const std::string& program,
                                                      const std::vector<std::string>& args,
                                                      std::chrono::milliseconds time_limit) {
  int out_pipe[2], err_pipe[2];
  // Close-on-exec keeps the pipe ends out of the child; the dup2 copies on 1 and 2 lack the flag
  // and survive.
  if (::pipe2(out_pipe, O_CLOEXEC) != 0) return std::unexpected(system_message(errno));
  Fd out_read(out_pipe[0]), out_write(out_pipe[1]);
  if (::pipe2(err_pipe, O_CLOEXEC) != 0) return std::unexpected(system_message(errno));
  Fd err_read(err_pipe[0]), err_write(err_pipe[1]);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out_write.fd, 1);
  posix_spawn_file_actions_adddup2(&actions, err_write.fd, 2);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // Its own process group, so the time limit also ends what it started.
  // and it starts with no blocked signals and SIGPIPE at its default, whatever the host set.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  // Zero makes the group id equal to the child's pid, which is why the kills below take -pid.
  posix_spawnattr_setpgroup(&attr, 0);
  sigset_t none, defaults;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &defaults);

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  pid_t pid = -1;
  int rc = ::posix_spawnp(&pid, program.c_str(), &actions, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) return std::unexpected(system_message(rc));
  // While this process holds a write end, the reads never see end of file and the loop would run
  // to the deadline.
  out_write.reset();
  err_write.reset();

  ProcessOutput result;
  const auto deadline = std::chrono::steady_clock::now() + time_limit;
  pollfd fds[2] = {{out_read.fd, POLLIN, 0}, {err_read.fd, POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open_pipes = 2;
  char buffer[65536];
  // Drain both pipes together: a program that fills one while we wait on the other would hang.
  while (open_pipes > 0) {
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // Fractions of a millisecond are cut off, so 0.9 ms left counts as expired, and a limit of 0
    // kills the child at once.
    if (left.count() <= 0) {
      result.timed_out = true;
      ::kill(-pid, SIGKILL);
      break;
    }
    // The cap of 3600000 ms keeps the value within int; a longer limit just takes more rounds.
    int n = ::poll(fds, 2, static_cast<int>(std::min<long long>(left.count(), 1000 * 60 * 60)));
    if (n < 0) {
      if (errno == EINTR) continue;
      ::kill(-pid, SIGKILL);
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(got));
      } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
        // poll ignores negative descriptors, so the finished pipe drops out while the other is
        // still drained.
        fds[i].fd = -1;
        --open_pipes;
      }
    }
  }

  // A program may close its outputs and go on running: the time limit holds for the wait too.
  int status = 0;
  // Polls for the exit with pauses of 1, 2, 4, 8, 16 and then 20 ms, so short programs are reaped
  // quickly and long ones cost little.
  for (auto pause = std::chrono::milliseconds(1);;) {
    // After a kill the wait may block, since the child is about to end; before that WNOHANG lets
    // the deadline be checked.
    const pid_t done = ::waitpid(pid, &status, result.timed_out ? 0 : WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) break;
    if (done == 0 && std::chrono::steady_clock::now() >= deadline) {
      result.timed_out = true;
      ::kill(-pid, SIGKILL);
      continue;
    }
    if (done == 0) {
      std::this_thread::sleep_for(pause);
      pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
  }
  // A child ended by a signal, as by the time limit, has no exit code and reports -1.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace quarn::platform
