/*
 * Gives the updater tests real processes and real files to work with. Everything external goes
 * through run(), which starts a program with a chosen environment and gathers its output under a
 * time limit; shell() builds on it and turns a failure into an exception. SigningKey and Authority
 * use shell() to drive the minisign and openssl command lines, and keep the paths of the files
 * these write. Those files belong in a folder that outlives their use, normally a TempDir, which
 * deletes its tree when it is destroyed.
 */
#pragma once
// Processes, folders, keys and certificates for the updater tests.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sodium.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace updater_test {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison or as no lines.
inline std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void write_file(const fs::path& path, const std::string& content) {
  fs::create_directories(path.parent_path());
  // The temporary stream closes at the end of this statement, so the content is on disk before a
  // program started next reads it.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

inline std::string base64(const std::string& bytes) {
  std::string out(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  // sodium counts the terminating zero in the encoded length: 3 bytes ask for 5 characters, of
  // which 4 are text.
  out.resize(out.size() - 1);
  return out;
}

// Owns its folder. Copying is forbidden because two owners would both delete the same tree.
struct TempDir {
  fs::path path;
  TempDir() {
    std::string name = (fs::temp_directory_path() / "quarn-updater-test-XXXXXX").string();
    // mkdtemp replaces the X's inside the buffer, so the real name is known only after the call.
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path = name;
  }
  ~TempDir() {
    // With an error code remove_all reports failure without throwing a filesystem error out of the
    // destructor.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
};

struct Finished {
  int exit_code = -1;  // -1 when killed or timed out
  std::string out, err;
};

// Runs a program with exactly the given environment, collecting both streams.
inline Finished run(const std::vector<std::string>& args, const std::vector<std::string>& env,
                    std::chrono::seconds limit = std::chrono::seconds(30)) {
  int out_pipe[2], err_pipe[2];
  // Close-on-exec leaves the child only the copies made on descriptors 1 and 2. A stray write end
  // would keep the stream from ever reaching its end.
  if (::pipe2(out_pipe, O_CLOEXEC) != 0 || ::pipe2(err_pipe, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
  std::vector<char*> argv, envp;
  // These pointers refer to the strings of the arguments, which must stay unchanged until the
  // spawn call returns.
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn does not search PATH, so the first argument has to be a path to the program.
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);
  Finished result;
  if (spawned != 0) {
    ::close(out_pipe[0]);
    ::close(err_pipe[0]);
    result.err = "cannot start " + args[0];
    return result;
  }
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // Both pipes are watched together; draining them one after the other could leave the child
  // blocked on the full one.
  pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open_streams = 2;
  bool timed_out = false;
  while (open_streams > 0) {
    // Time left is worked out anew each round, so the limit covers the whole run and not each
    // wait.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timed_out = true;
      break;
    }
    // A poll interrupted by a signal is simply retried with the time that remains.
    if (::poll(fds, 2, static_cast<int>(left.count())) < 0) continue;
    for (int i = 0; i < 2; ++i) {
      // A hang-up can arrive with data still in the pipe, so it also leads to a read; the stream
      // counts as finished only when a read returns nothing.
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[4096];
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
      } else {
        ::close(fds[i].fd);
        // poll ignores negative descriptors, so the finished stream drops out while the other goes
        // on.
        fds[i].fd = -1;
        --open_streams;
      }
    }
  }
  if (timed_out) ::kill(pid, SIGKILL);
  for (auto& f : fds)
    if (f.fd >= 0) ::close(f.fd);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!timed_out && WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  return result;
}

// Runs a shell command line; throws when it fails, with what it wrote.
inline void shell(const std::string& command) {
  // PATH is the only variable passed, so the tools must be in /usr/bin or /bin. Standard error is
  // merged into the output to keep messages in order.
  auto done = run({"/bin/sh", "-c", command + " </dev/null 2>&1"}, {"PATH=/usr/bin:/bin"});
  if (done.exit_code != 0) throw std::runtime_error(command + " failed: " + done.out + done.err);
}

// Makes the path one shell word, provided it contains no single quote itself.
inline std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// A minisign key pair made without a password.
struct SigningKey {
  fs::path public_file, secret_file;
  std::string setting;  // Base64 of the public-key file, as the updater takes it
  SigningKey(const fs::path& dir, const std::string& name)
      : public_file(dir / (name + ".pub")), secret_file(dir / (name + ".key")) {
    shell("minisign -G -W -p " + quoted(public_file) + " -s " + quoted(secret_file));
    setting = base64(read_file(public_file));
  }
  // The signature file's text for `file`; prehashed unless `legacy`.
  std::string sign(const fs::path& file, bool legacy = false, const std::string& comment = "release") const {
    // The signature goes to a file beside the package and is removed once read, so a served folder
    // keeps only the package. The comment is placed in single quotes and must not contain any.
    const fs::path sig = file.string() + ".minisig";
    shell(std::string("minisign -S ") + (legacy ? "-l " : "") + "-s " + quoted(secret_file) + " -m " +
          quoted(file) + " -x " + quoted(sig) + " -t '" + comment + "'");
    auto text = read_file(sig);
    fs::remove(sig);
    return text;
  }
};

// A certificate authority of the test's own, and a server certificate for 127.0.0.1 it signed.
struct Authority {
  fs::path ca_cert, server_cert, server_key;
  Authority(const fs::path& dir, const std::string& name) {
    fs::create_directories(dir);
    ca_cert = dir / (name + "-ca.pem");
    server_cert = dir / (name + "-server.pem");
    server_key = dir / (name + "-server.key");
    const auto ca_key = dir / (name + "-ca.key");
    const auto request = dir / (name + "-server.csr");
    const auto extensions = dir / (name + "-ext.cnf");
    // The tests reach the server by address, so the certificate needs an IP entry for the client's
    // host check to succeed.
    write_file(extensions, "subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
    // The order matters: the authority signs itself, the server key gets a request, and the
    // authority then signs that request. Unencrypted keys keep openssl from asking for a password.
    shell("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj '/CN=" + name +
          " test authority' -keyout " + quoted(ca_key) + " -out " + quoted(ca_cert));
    shell("openssl req -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj '/CN=127.0.0.1' -keyout " +
          quoted(server_key) + " -out " + quoted(request));
    shell("openssl x509 -req -days 2 -in " + quoted(request) + " -CA " + quoted(ca_cert) + " -CAkey " +
          quoted(ca_key) + " -CAcreateserial -extfile " + quoted(extensions) + " -out " +
          quoted(server_cert));
  }
};

}  // namespace updater_test
