// One weight exchange of the kiosk against the simulated scale, beside the protocol's floor:
// write the 4 request bytes, wait 100 ms, read once, on a port that is already open. The
// simulator paces its bytes at 9600 baud, so both sides pay the same line time.
//   quarn-scale-bench [rounds]   prints both medians and their ratio
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/serial_port.h"
#include "scale/scale.h"
#include "sim_scale_process.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const fs::path self = fs::canonical("/proc/self/exe");
  quarn::sim::SimScaleProcess sim((self.parent_path() / "quarn-sim-scale").string(),
                                  {"--baud", "9600", "weight 12.345"});
  if (sim.path().empty()) {
    std::fprintf(stderr, "the simulated scale did not start\n");
    return 1;
  }
  char tmpl[] = "/tmp/quarn-scale-bench-XXXXXX";
  const fs::path dir = ::mkdtemp(tmpl);
  fs::create_directories(dir / "quarn");
  std::ofstream(dir / "quarn" / "quarn.config.json") << "{\"scalePort\": \"" << sim.path() << "\"}";
  ::setenv("LOCALAPPDATA", dir.c_str(), 1);

  // The kiosk writes its "Weight: " line per read; keep it off the report.
  std::fflush(stdout);
  const int saved = ::dup(1);
  const int null_fd = ::open("/dev/null", O_WRONLY);
  ::dup2(null_fd, 1);

  std::vector<double> kiosk, floor;
  const std::array<std::byte, 4> request{std::byte{0x43}, std::byte{0x43}, std::byte{0}, std::byte{0}};
  bool failed = false;
  for (int i = 0; i <= rounds && !failed; ++i) {
    auto t0 = Clock::now();
    auto w = quarn::scale::get_scale_weight(std::nullopt);
    auto t1 = Clock::now();
    if (!w) {
      failed = true;
      break;
    }

    auto port = quarn::platform::open_serial_port(sim.path(), {9600, std::chrono::milliseconds(1000)});
    if (!port) {
      failed = true;
      break;
    }
    std::array<std::byte, 100> buffer{};
    auto t2 = Clock::now();
    (*port)->write_all(request);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    auto n = (*port)->read_some(buffer);
    auto t3 = Clock::now();
    port->reset();
    if (!n) {
      failed = true;
      break;
    }
    if (i == 0) continue;  // warm-up
    kiosk.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    floor.push_back(std::chrono::duration<double, std::milli>(t3 - t2).count());
  }

  std::fflush(stdout);
  ::dup2(saved, 1);
  fs::remove_all(dir);
  if (failed) {
    std::fprintf(stderr, "a weight exchange failed\n");
    return 1;
  }
  const double k = median(kiosk), f = median(floor);
  std::printf("scale weight read: kiosk %.2f ms, floor %.2f ms, ratio %.3f (median of %d)\n", k, f, k / f,
              rounds);
  return 0;
}
