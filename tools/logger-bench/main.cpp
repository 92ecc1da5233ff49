// The data logger's newest reading of a 50 MB log, beside reading the whole file from the page
// cache, run alternately so a busy machine drifts both alike. Two logs: the newest reading on
// the last line, and one followed by a megabyte of lines without a reading.
//   quarn-logger-bench [rounds]   prints both medians and their ratio for each log
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "thermometer/thermometer.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

template <class F>
double ms(F&& f) {
  auto start = Clock::now();
  f();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void write_log(const fs::path& file, const std::string& after_newest) {
  std::ofstream out(file, std::ios::binary);
  const std::string line = "12345,2024-05-01 10:00:00,23,5\u2103,61,2%RH\r\n";
  for (size_t written = 0; written < 50u * 1000 * 1000; written += line.size()) out << line;
  out << "99999,2024-05-02 11:22:33,19,8\u2103,55,1%RH\r\n" << after_newest;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  std::string tmpl = (fs::temp_directory_path() / "quarn-logger-bench-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) return 1;
  const fs::path dir = tmpl;

  std::string junk;
  while (junk.size() < 1000 * 1000) junk += "12346,2024-05-02 11:22:34,sensor lost\r\n";
  const struct {
    const char* what;
    std::string after;
  } logs[] = {{"newest reading last", ""}, {"then 1 MB without a reading", junk}};

  size_t sink = 0;
  int failed = 0;
  for (const auto& log : logs) {
    write_log(dir / "1.csv", log.after);
    std::vector<double> reader, floor;
    std::string answer;
    for (int i = -1; i < rounds; ++i) {  // the first round warms the page cache
      const double r = ms([&] {
        auto reading = quarn::thermometer::get_temperature(dir.string());
        answer = reading ? reading->datetime : reading.error();
      });
      const double f = ms([&] {
        std::ifstream in(dir / "1.csv", std::ios::binary);
        std::vector<char> buffer(1 << 16);
        while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0)
          sink += static_cast<size_t>(in.gcount());
      });
      if (i < 0) continue;
      reader.push_back(r);
      floor.push_back(f);
    }
    const double r = median(reader), f = median(floor);
    std::printf(
        "data logger 50 MB, %s: newest reading %s in %.3f ms; plain read of the file %.2f ms; "
        "ratio %.4f (goal at most 0.1)\n",
        log.what, answer.c_str(), r, f, r / f);
    if (answer != "2024-05-02 11:22:33") failed = 1;
  }
  fs::remove_all(dir);
  return failed || sink == 0;
}
