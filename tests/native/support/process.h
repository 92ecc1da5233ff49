#pragma once
// Runs a program of the build as a real child process for tests: environment changes, standard
// input, captured output, line-by-line waits and a bounded wait for its exit.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quarn::test {

struct Finished {
  int exit_code = -1;  // -1 when it did not end in time (it is then killed)
  std::string out;
  std::string err;
};

class Child {
 public:
  // `env`: variables to set; a value of std::nullopt removes the variable.
  // `terminal_stdout`: standard output is a pseudo-terminal, so that programs (and their own
  // children) that buffer a pipe write each line at once.
  Child(const std::filesystem::path& program, const std::vector<std::string>& args,
        const std::map<std::string, std::optional<std::string>>& env, bool terminal_stdout = false);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  void write_stdin(const std::string& text);
  void close_stdin();
  enum class Stream { out, err };
  // Waits until a line of the stream contains `needle`; returns that line.
  std::optional<std::string> wait_for_line(const std::string& needle, std::chrono::milliseconds timeout,
                                           Stream stream = Stream::out);
  Finished wait(std::chrono::milliseconds timeout);
  pid_t pid() const { return pid_; }
  // What the stream has printed so far (as far as a wait has read it).
  const std::string& text(Stream stream) const { return stream == Stream::out ? out_text_ : err_text_; }

 private:
  void pump(std::chrono::milliseconds timeout);
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1, err_ = -1;
  std::string out_text_, err_text_;
  std::size_t scanned_out_ = 0, scanned_err_ = 0;
  bool reaped_ = false;
};

// Runs to the end with `input` on standard input.
Finished run(const std::filesystem::path& program, const std::vector<std::string>& args,
             const std::map<std::string, std::optional<std::string>>& env, const std::string& input,
             std::chrono::milliseconds timeout = std::chrono::seconds(30));

// A fresh folder under the temporary folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::filesystem::path build_dir();
std::filesystem::path source_dir();
void write_file(const std::filesystem::path& path, const std::string& text);
std::string read_file(const std::filesystem::path& path);

// Window tests need a display of their own: without one the test program starts itself again
// under `xvfb-run -a` and does not return (listing the tests needs none). Returns when it may run.
void rerun_under_xvfb(int argc, char** argv);

}  // namespace quarn::test
