// A simulated weighing scale on a pseudo-terminal pair, for tests and for trying the kiosk by
// hand. Prints the terminal's path (put it in scalePort) as its first line, then one line
// "request <hex>" for every 4-byte request it receives, and answers each request with the next
// step of its script; the last step repeats.
//
//   quarn-sim-scale [--baud N] STEP...        steps as arguments
//   quarn-sim-scale [--baud N] --script FILE  one step a line, "#" starts a comment
//
// Steps: "weight <number>" (S <number> kg, CR LF), "ok" (OK), "silence" (no answer),
// "scale <number>" (a scale with that load: OK to a tare, which zeroes it, the reading otherwise),
// "garbage" (a reply without a leading S), "invalid-utf8" (a reading with a byte that is not
// UTF-8), "reply <text>" (the text with \r \n \t \0 \\ \xHH escapes).
// --baud N paces the reply bytes as a line of N baud would (10 bits a byte).
#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Step {
  bool silent = false;
  std::string reply;
  std::optional<double> load;  // answers by request kind
};

std::string unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    const char c = s[++i];
    switch (c) {
      case 'r': out += '\r'; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case '0': out += '\0'; break;
      case '\\': out += '\\'; break;
      case 'x':
        if (i + 2 < s.size()) {
          out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
          i += 2;
        }
        break;
      default:
        out += '\\';
        out += c;
        break;
    }
  }
  return out;
}

std::optional<Step> parse_step(const std::string& line) {
  const auto space = line.find(' ');
  const std::string word = line.substr(0, space);
  const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
  if (word == "weight") return Step{false, "S " + rest + " kg\r\n", std::nullopt};
  if (word == "ok") return Step{false, "OK", std::nullopt};
  if (word == "scale") return Step{false, "", std::atof(rest.c_str())};
  if (word == "silence") return Step{true, "", std::nullopt};
  if (word == "garbage") return Step{false, "U#?%garbage\r\n", std::nullopt};
  if (word == "invalid-utf8")
    return Step{false,
                "S 21.5 \xB0"
                "C\r\n",
                std::nullopt};
  if (word == "reply") return Step{false, unescape(rest), std::nullopt};
  return std::nullopt;
}

void write_all(int fd, const char* data, std::size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, data, n);
    if (w < 0) {
      if (errno == EINTR || errno == EAGAIN) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      return;
    }
    data += w;
    n -= static_cast<std::size_t>(w);
  }
}

int usage() {
  std::fprintf(stderr, "usage: quarn-sim-scale [--baud N] (--script FILE | STEP...)\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Started by a test: go when it goes.
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  std::vector<Step> steps;
  unsigned baud = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--baud" && i + 1 < argc) {
      baud = static_cast<unsigned>(std::atoi(argv[++i]));
      continue;
    }
    if (arg == "--script" && i + 1 < argc) {
      std::ifstream in(argv[++i]);
      if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[i]);
        return 2;
      }
      for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        auto step = parse_step(line);
        if (!step) {
          std::fprintf(stderr, "unknown step: %s\n", line.c_str());
          return 2;
        }
        steps.push_back(*step);
      }
      continue;
    }
    auto step = parse_step(arg);
    if (!step) {
      std::fprintf(stderr, "unknown step: %s\n", arg.c_str());
      return usage();
    }
    steps.push_back(*step);
  }
  if (steps.empty()) return usage();

  int master = -1, slave = -1;
  char name[256] = {};
  termios raw{};
  ::cfmakeraw(&raw);
  if (::openpty(&master, &slave, name, &raw, nullptr) != 0) {
    std::perror("openpty");
    return 1;
  }
  // Our own descriptor on the terminal side keeps the pair alive between the kiosk's opens.
  std::printf("%s\n", name);
  std::fflush(stdout);

  std::string pending;
  std::size_t next = 0;
  double tare = 0;
  const auto byte_time = baud ? std::chrono::microseconds(10'000'000 / baud) : std::chrono::microseconds(0);
  for (;;) {
    pollfd p{master, POLLIN, 0};
    if (::poll(&p, 1, -1) < 0) {
      if (errno == EINTR) continue;
      return 1;
    }
    char buf[256];
    const ssize_t n = ::read(master, buf, sizeof buf);
    if (n <= 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      continue;
    }
    pending.append(buf, static_cast<std::size_t>(n));
    while (pending.size() >= 4) {
      static const char* hex = "0123456789abcdef";
      std::string shown;
      for (int k = 0; k < 4; ++k) {
        const auto b = static_cast<unsigned char>(pending[k]);
        shown += hex[b >> 4];
        shown += hex[b & 15];
      }
      pending.erase(0, 4);
      std::printf("request %s\n", shown.c_str());
      std::fflush(stdout);
      Step step = steps[std::min(next, steps.size() - 1)];
      ++next;
      if (step.silent) continue;
      if (step.load) {
        char reading[64];
        std::snprintf(reading, sizeof reading, "S %.3f kg\r\n", *step.load - tare);
        if (shown == "45420000") tare = *step.load;
        step.reply = shown == "45420000" ? "OK" : reading;
      }
      if (baud) {
        std::this_thread::sleep_for(byte_time * 4);  // the request's own time on the line
        for (char c : step.reply) {
          write_all(master, &c, 1);
          std::this_thread::sleep_for(byte_time);
        }
      } else {
        write_all(master, step.reply.data(), step.reply.size());
      }
    }
  }
}
