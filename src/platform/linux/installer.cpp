/*
 * Replaces the running program with an update package, either by swapping the executable file or
 * by running the package as an installer. The swap copies the package to a staging file, gives it
 * the old file's mode, flushes it and renames it over the executable; restart() then executes the
 * path that install() remembered. The other way spawns the package in a session of its own and
 * exits. Failures come back as text with the system's reason.
 */
#include "platform/installer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

extern char** environ;

namespace quarn::platform {

namespace {

std::string os_error(const std::string& what) { return what + ": " + std::strerror(errno); }

std::expected<std::filesystem::path, std::string> running_executable() {
  std::error_code ec;
  auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::unexpected("cannot find the running executable: " + ec.message());
  const std::string text = path.string();
  // The kernel adds this suffix to the link text once the file is unlinked or replaced, and the
  // text then no longer names the program. A successful in-place install() puts this process in
  // that state, so a second install() ends with this error.
  constexpr std::string_view deleted = " (deleted)";
  if (text.ends_with(deleted)) return std::unexpected("the running executable was removed: " + text);
  return path;
}

// The arguments this process was started with, as the kernel recorded them.
std::vector<std::string> own_arguments() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> args;
  std::string::size_type start = 0;
  // Each argument ends in a NUL: "ab\0c\0" gives "ab" from 0 to 2, then "c" from 3 to 4, and stops
  // at 5. Two NULs in a row give an empty argument, which is kept.
  while (start < all.size()) {
    auto end = all.find('\0', start);
    if (end == std::string::npos) end = all.size();
    args.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  return args;
}

// The caller owns `out`, which stays open on success and failure alike. A file of 100000 bytes
// typically takes reads of 65536 and 34464 bytes, then one of 0 that ends the loop.
std::expected<void, std::string> copy_into(int out, const std::filesystem::path& from) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return std::unexpected(os_error("cannot open " + from.string()));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // The message is built before close, which may overwrite errno.
      auto error = os_error("cannot read " + from.string());
      ::close(in);
      return std::unexpected(error);
    }
    if (n == 0) break;
    for (ssize_t done = 0; done < n;) {
      // write may take fewer bytes than asked for, so each round resumes at `done`.
      const ssize_t w = ::write(out, buffer + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) {
        auto error = os_error("cannot write the new executable");
        ::close(in);
        return std::unexpected(error);
      }
      done += w;
    }
  }
  ::close(in);
  return {};
}

class LinuxInstaller final : public Installer {
 public:
  std::expected<void, std::string> install(const std::filesystem::path& package,
                                           const InstallOptions&) override {
    auto target = running_executable();
    if (!target) return std::unexpected(target.error());
    struct stat current {};
    if (::stat(target->c_str(), &current) != 0)
      return std::unexpected(os_error("cannot read " + target->string()));

    // The copy sits beside the executable so that the rename is atomic: a crash leaves
    // either the old or the new program, never a half-written one.
    std::string staging =
        (target->parent_path() / ("." + target->filename().string() + ".update-XXXXXX")).string();
    // mkostemp writes the chosen name into `staging` and creates the file with mode 0600; the
    // later rename or unlink relies on that name.
    const int out = ::mkostemp(staging.data(), O_CLOEXEC);
    if (out < 0) return std::unexpected(os_error("cannot create a file beside " + target->string()));
    auto fail = [&](std::string error) -> std::expected<void, std::string> {
      ::close(out);
      ::unlink(staging.c_str());
      return std::unexpected(std::move(error));
    };
    if (auto copied = copy_into(out, package); !copied) return fail(copied.error());
    // The mask keeps the permission, set-id and sticky bits and drops the file type, so 0100755
    // becomes 0755. Without this step the program would keep the staging file's owner-only mode
    // and could not be executed.
    if (::fchmod(out, current.st_mode & 07777) != 0) return fail(os_error("cannot set the file mode"));
    // The data must reach the disk before the rename, or a power loss could leave the program's
    // name on an incomplete file.
    if (::fsync(out) != 0) return fail(os_error("cannot flush the new executable"));
    // `fail` is not used here because it would close the descriptor a second time.
    if (::close(out) != 0) {
      ::unlink(staging.c_str());
      return std::unexpected(os_error("cannot close the new executable"));
    }
    if (::rename(staging.c_str(), target->c_str()) != 0) {
      auto error = os_error("cannot replace " + target->string());
      ::unlink(staging.c_str());
      return std::unexpected(error);
    }
    // Flushing the directory makes the rename itself durable. This is best effort: the new program
    // is already in place, so a failure is not reported.
    if (const int dir = ::open(target->parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
    // restart() needs this path because /proc/self/exe now refers to the replaced file.
    installed_ = *target;
    return {};
  }

  std::string restart() override {
    std::filesystem::path program = installed_;
    if (program.empty()) {
      auto running = running_executable();
      if (!running) return running.error();
      program = *running;
    }
    auto args = own_arguments();
    if (args.empty()) args.push_back(program.string());
    std::vector<char*> argv;
    // These pointers reach into the strings of `args`, which must stay unchanged until execv.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // execv discards the process image, and any output still buffered in it would be lost.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    ::execv(program.c_str(), argv.data());
    return os_error("cannot start " + program.string());
  }

 private:
  std::filesystem::path installed_;
};

class PackageInstaller final : public Installer {
 public:
  std::expected<void, std::string> install(const std::filesystem::path& package,
                                           const InstallOptions& options) override {
    if (::chmod(package.c_str(), 0700) != 0)
      return std::unexpected(os_error("cannot mark " + package.string() + " as a program"));
    std::vector<std::string> args = {package.string()};
    for (auto& s : installer_switches(options)) args.push_back(s);
    // Pointers are taken only once `args` is complete, since growth could move the strings and
    // leave them dangling. Mode "passive" with one configured argument gives the package path,
    // "/P", then that argument.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The installer outlives this process: it replaces the program it was started from.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const int started = ::posix_spawn(&pid, package.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (started != 0) {
      // posix_spawn returns its error code, while os_error reads errno.
      errno = started;
      return std::unexpected(os_error("cannot start the installer " + package.string()));
    }
    // _exit flushes no streams and runs no destructors, so pending output has to go out first.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    // The downloaded package stays for the installer; nothing else of this process runs.
    ::_exit(0);
  }

  std::string restart() override { return "the installer restarts the program"; }
};

}  // namespace

std::unique_ptr<Installer> make_installer() { return std::make_unique<LinuxInstaller>(); }
std::unique_ptr<Installer> make_package_installer() { return std::make_unique<PackageInstaller>(); }

}  // namespace quarn::platform
