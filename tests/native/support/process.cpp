/*
 * Starts a program with its standard streams redirected, collects what it prints and reports how
 * it ended. Both output streams are read in pump alone; wait_for_line and wait call it in short
 * turns, so each can check its deadline or the child's state in between. The child leads a process
 * group of its own, which lets a kill reach its descendants as well. The remaining helpers make
 * temporary folders, read and write files, and restart a test program under a virtual display.
 */
#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

extern char** environ;

namespace quarn::test {

namespace {
using Clock = std::chrono::steady_clock;
}

Child::Child(const std::filesystem::path& program, const std::vector<std::string>& args,
             const std::map<std::string, std::optional<std::string>>& env, bool terminal_stdout) {
  int in[2], out[2], err[2];
  // Close-on-exec matters for the parent's ends: a child that inherited the write end of its own
  // input would not see end of file after close_stdin.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  if (terminal_stdout) {
    termios raw{};
    // Raw mode turns off output processing; otherwise the terminal would turn each "\n" into
    // "\r\n" and lines would end in a carriage return.
    cfmakeraw(&raw);
    if (openpty(&out[0], &out[1], nullptr, &raw, nullptr) != 0) throw std::runtime_error("openpty failed");
    fcntl(out[0], F_SETFD, FD_CLOEXEC);
    fcntl(out[1], F_SETFD, FD_CLOEXEC);
  } else if (pipe2(out, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  std::vector<std::string> env_text;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string entry = *e;
    const auto name = entry.substr(0, entry.find('='));
    // An inherited variable that `env` names is dropped here even if it gets a new value below, so
    // no name appears twice. One mapped to std::nullopt is not added back, which removes it.
    if (!env.contains(name)) env_text.push_back(entry);
  }
  for (const auto& [name, value] : env)
    if (value) env_text.push_back(name + "=" + *value);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  // The pointers are taken once env_text is complete, because a later push_back could move the
  // strings.
  for (auto& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);

  // The argument and environment arrays are built before the fork, so the child makes plain system
  // calls and allocates nothing before execve.
  pid_ = fork();
  if (pid_ == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    setpgid(0, 0);
    execve(program.c_str(), argv.data(), envp.data());
    // Reached when execve fails; 127 is what shells report for a command not found. _exit leaves
    // the parent's exit handlers and copied stdio buffers alone.
    _exit(127);
  }
  // The parent must give up the child's ends, or its reads would not reach end of file when the
  // child exits.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  in_ = in[1];
  out_ = out[0];
  err_ = err[0];
  // Writing to a child that has gone then fails with an error instead of ending the test process.
  // The setting holds for the whole process.
  signal(SIGPIPE, SIG_IGN);
}

Child::~Child() {
  if (!reaped_ && pid_ > 0) {
    // The negative id addresses the group; the second kill covers a child that has not reached
    // setpgid yet. A reaped child is skipped, as its id may belong to another process by then.
    kill(-pid_, SIGKILL);
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  for (int fd : {in_, out_, err_})
    if (fd >= 0) close(fd);
}

void Child::write_stdin(const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    auto n = ::write(in_, text.data() + done, text.size() - done);
    // Input the child no longer takes is dropped silently; a test notices through the output or
    // exit code.
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

void Child::close_stdin() {
  if (in_ >= 0) close(in_);
  in_ = -1;
}

void Child::pump(std::chrono::milliseconds timeout) {
  std::vector<pollfd> fds;
  if (out_ >= 0) fds.push_back({out_, POLLIN, 0});
  if (err_ >= 0) fds.push_back({err_, POLLIN, 0});
  if (fds.empty()) return;
  if (poll(fds.data(), fds.size(), static_cast<int>(timeout.count())) <= 0) return;
  for (auto& p : fds) {
    // A closed pipe may report POLLHUP without POLLIN. The read then returns 0, or an error on a
    // pseudo-terminal, and either one closes the stream and sets its descriptor to -1.
    if (!(p.revents & (POLLIN | POLLHUP))) continue;
    char buffer[4096];
    auto n = read(p.fd, buffer, sizeof buffer);
    auto& target = p.fd == out_ ? out_text_ : err_text_;
    if (n > 0) {
      target.append(buffer, static_cast<std::size_t>(n));
    } else {
      close(p.fd);
      (p.fd == out_ ? out_ : err_) = -1;
    }
  }
}

std::optional<std::string> Child::wait_for_line(const std::string& needle, std::chrono::milliseconds timeout,
                                                Stream stream) {
  const auto deadline = Clock::now() + timeout;
  const std::string& text = stream == Stream::out ? out_text_ : err_text_;
  // The position outlives the call, so each line is examined once per stream and lines passed over
  // are not offered again. With "a\nready\nb\n" and needle "ready", the call returns "ready" and
  // leaves the position at 8, before "b".
  std::size_t& scanned = stream == Stream::out ? scanned_out_ : scanned_err_;
  for (;;) {
    for (auto end = text.find('\n', scanned); end != std::string::npos; end = text.find('\n', scanned)) {
      std::string line = text.substr(scanned, end - scanned);
      scanned = end + 1;
      if (line.find(needle) != std::string::npos) return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0 || (out_ < 0 && err_ < 0)) return std::nullopt;
    pump(std::min(left, std::chrono::milliseconds(100)));
  }
}

Finished Child::wait(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  Finished result;
  int status = 0;
  for (;;) {
    // Reading goes on while waiting, so a child that fills a pipe is not stuck until the deadline.
    pump(std::chrono::milliseconds(20));
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      reaped_ = true;
      break;
    }
    if (Clock::now() > deadline) {
      kill(-pid_, SIGKILL);
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      reaped_ = true;
      result.out = out_text_;
      result.err = err_text_;
      return result;
    }
  }
  // Whatever is still in the pipes, as long as a writer (a grandchild) does not hold them open.
  const auto drain_until = Clock::now() + std::chrono::milliseconds(500);
  while ((out_ >= 0 || err_ >= 0) && Clock::now() < drain_until) pump(std::chrono::milliseconds(20));
  // A child ended by a signal gets 128 plus its number, as in shells: SIGKILL (9) gives 137.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = out_text_;
  result.err = err_text_;
  return result;
}

Finished run(const std::filesystem::path& program, const std::vector<std::string>& args,
             const std::map<std::string, std::optional<std::string>>& env, const std::string& input,
             std::chrono::milliseconds timeout) {
  Child child(program, args, env);
  child.write_stdin(input);
  child.close_stdin();
  return child.wait(timeout);
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quarn-test-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so the pattern holds the real path afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path build_dir() { return QUARN_BUILD_DIR; }
std::filesystem::path source_dir() { return QUARN_SOURCE_DIR; }

void write_file(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void rerun_under_xvfb(int argc, char** argv) {
  bool listing = false;
  for (int i = 1; i < argc; ++i) listing = listing || std::string_view(argv[i]) == "--gtest_list_tests";
  // The variable marks a process that was already restarted; without this check it would restart
  // itself without end.
  if (listing || std::getenv("QUARN_XVFB") != nullptr) return;
  setenv("QUARN_XVFB", "1", 1);
  std::vector<char*> args{const_cast<char*>("xvfb-run"), const_cast<char*>("-a")};
  for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  execvp("xvfb-run", args.data());
  // Reached only when execvp fails, since success replaces this process.
  std::perror("xvfb-run");
  std::exit(1);
}

}  // namespace quarn::test
