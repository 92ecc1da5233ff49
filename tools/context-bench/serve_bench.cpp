// Time to answer the page's script from the embedded table (decompression included), against
// handing out the same bytes already held in memory. Prints one line per measure and the ratio.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "context/context.h"

using namespace quarn::context;
using clock_type = std::chrono::steady_clock;

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  const AssetTable& table = generated::page_assets;
  // The page's one script is the largest .js under /assets/; the stand-in page has none.
  const AssetEntry* script = nullptr;
  for (const auto& e : table.entries)
    if (e.key.ends_with(".js") && (!script || e.plain_length > script->plain_length)) script = &e;
  if (!script) script = table.find("/index.html");
  const std::string key(script->key);

  auto first = serve(key);
  if (!first) {
    std::fprintf(stderr, "%s\n", first.error().c_str());
    return 1;
  }
  const std::vector<unsigned char> plain = first->bytes;
  std::vector<double> table_ms, memory_ms;
  size_t sink = 0;
  for (int i = 0; i < rounds; ++i) {
    auto t0 = clock_type::now();
    auto s = serve(key);
    auto t1 = clock_type::now();
    std::vector<unsigned char> copy(plain.size());
    std::memcpy(copy.data(), plain.data(), plain.size());
    auto t2 = clock_type::now();
    sink += s->bytes.size() + copy[copy.size() / 2];
    table_ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    memory_ms.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  double t = median(table_ms), m = median(memory_ms);
  std::printf("script %s: %zu bytes plain, %zu compressed\n", key.c_str(), script->plain_length,
              script->length);
  std::printf("serve from table (median of %d): %.3f ms per request\n", rounds, t);
  std::printf("copy from memory (median of %d): %.3f ms per request\n", rounds, m);
  std::printf("ratio table/memory: %.1f (%zu)\n", m > 0 ? t / m : 0.0, sink % 2);
  return 0;
}
