#pragma once
// Shared pieces of the scale tests: a settings folder of their own and the console's lines.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace quarn::scale::testing {

// Points LOCALAPPDATA at a fresh folder; write() puts the settings file in place.
class TempSettings {
 public:
  TempSettings() {
    char tmpl[] = "/tmp/quarn-scale-test-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
    ::setenv("LOCALAPPDATA", dir_.c_str(), 1);
  }
  ~TempSettings() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  void write(const nlohmann::json& settings) const {
    std::filesystem::create_directories(dir_ / "quarn");
    std::ofstream(dir_ / "quarn" / "quarn.config.json") << settings.dump();
  }
  void remove() const { std::filesystem::remove(dir_ / "quarn" / "quarn.config.json"); }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

inline std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Runs f with standard output captured and returns the lines written.
template <typename F>
std::vector<std::string> console_lines_of(F&& f) {
  ::testing::internal::CaptureStdout();
  f();
  return split_lines(::testing::internal::GetCapturedStdout());
}

inline std::string sim_program() { return std::string(QUARN_BUILD_DIR) + "/quarn-sim-scale"; }

}  // namespace quarn::scale::testing
