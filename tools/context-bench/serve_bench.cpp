// Time to answer the page's script from the embedded table, against handing out the same bytes
// already held in memory, with what that costs in size and memory: the executable, the table,
// and this process's resident memory as the table's cache fills.
//   bench-context-serve [rounds] [executable]
#include <malloc.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "context/context.h"
#include "lib/context.h"

using namespace quarn::context;
using clock_type = std::chrono::steady_clock;

namespace {

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double ms_since(clock_type::time_point t0) {
  return std::chrono::duration<double, std::milli>(clock_type::now() - t0).count();
}

double mib(double bytes) { return bytes / (1024.0 * 1024.0); }

// This process's resident memory, from /proc.
double resident_bytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::atof(line.c_str() + 6) * 1024.0;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  // Buffers of a few MB from the heap, never handed back: otherwise each side mostly times the
  // kernel faulting in fresh pages, which on a loaded machine swamps the copy both sides make.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  const AssetTable& table = generated::page_assets;
  const double resident_at_start = resident_bytes();
  // The page's one script is the largest .js under /assets/; the stand-in page has none.
  const AssetEntry* script = nullptr;
  for (const auto& e : table.entries)
    if (e.key.ends_with(".js") && (!script || e.plain_length > script->plain_length)) script = &e;
  if (!script) script = table.find("/index.html");
  const std::string key(script->key);

  auto t0 = clock_type::now();
  auto first = serve(key);
  const double first_ms = ms_since(t0);
  if (!first) {
    std::fprintf(stderr, "%s\n", first.error().c_str());
    return 1;
  }
  const double resident_after_script = resident_bytes();
  const std::vector<unsigned char> plain = first->bytes;
  const auto window_source = quarn::page_asset_source(table);
  size_t sink = 0;
  auto copy_ms = [&] {
    auto t0 = clock_type::now();
    std::vector<unsigned char> copy(plain.size());
    std::memcpy(copy.data(), plain.data(), plain.size());
    const double ms = ms_since(t0);
    sink += copy[copy.size() / 2];
    return ms;
  };
  // Each measure alternates with its floor.
  std::vector<double> table_ms, memory_ms, window_ms;
  for (int i = 0; i < rounds; ++i) {
    t0 = clock_type::now();
    auto s = serve(key);
    table_ms.push_back(ms_since(t0));
    sink += s->bytes.size();
    memory_ms.push_back(copy_ms());
  }
  for (int i = 0; i < rounds; ++i) {
    t0 = clock_type::now();
    auto a = window_source(key);
    window_ms.push_back(ms_since(t0));
    sink += a->body.size();
    memory_ms.push_back(copy_ms());
  }
  const double t = median(table_ms), m = median(memory_ms), w = median(window_ms);
  std::printf("script %s: %zu bytes plain, %zu compressed\n", key.c_str(), script->plain_length,
              script->length);
  std::printf("first request (decompressed): %.3f ms\n", first_ms);
  std::printf("serve from table (median of %d): %.3f ms per request\n", rounds, t);
  std::printf("copy from memory (median of %d): %.3f ms per request\n", rounds, m);
  std::printf("ratio table/memory: %.2f (goal at most 2)   (%zu)\n", m > 0 ? t / m : 0.0, sink % 2);
  std::printf("through the window's asset source (median of %d): %.3f ms, ratio %.2f\n", rounds, w,
              m > 0 ? w / m : 0.0);

  // Every file served once, as a visit to every screen would: the cache's share of memory.
  size_t plain_total = 0, packed_total = 0;
  for (const auto& e : table.entries) {
    plain_total += e.plain_length;
    packed_total += e.length;
    sink += serve(e.key)->bytes.size();
  }
  const double resident_after_all = resident_bytes();
  if (argc > 2) {
    struct stat st {};
    if (::stat(argv[2], &st) == 0)
      std::printf("executable %s: %.1f MiB\n", argv[2], mib(static_cast<double>(st.st_size)));
  }
  std::printf("table: %zu files, %.1f MiB compressed in the executable, %.1f MiB plain\n",
              table.entries.size(), mib(static_cast<double>(packed_total)),
              mib(static_cast<double>(plain_total)));
  std::printf(
      "resident memory: %.1f MiB at start, %.1f MiB after the script, %.1f MiB after every file "
      "(cache holds %.1f MiB, at most %.0f MiB)\n",
      mib(resident_at_start), mib(resident_after_script), mib(resident_after_all),
      mib(static_cast<double>(table.cache ? table.cache->held() : 0)),
      mib(static_cast<double>(table.cache ? table.cache->limit() : 0)));
  return sink == 0;
}
