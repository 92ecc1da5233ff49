#pragma once
// Shared by the fuzz targets: a scratch folder of their own, removed when the run ends.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace quarn::fuzz {

inline const std::filesystem::path& scratch() {
  static const std::filesystem::path dir = [] {
    std::string tmpl = (std::filesystem::temp_directory_path() / "quarn-fuzz-XXXXXX").string();
    std::filesystem::path made = ::mkdtemp(tmpl.data());
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(scratch(), ec);
    });
    return made;
  }();
  return dir;
}

inline void write(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Points LOCALAPPDATA at the scratch folder, with `settings` as the kiosk's settings file.
inline std::filesystem::path settings_home(std::string_view settings) {
  ::setenv("LOCALAPPDATA", scratch().c_str(), 1);
  const auto file = scratch() / "quarn" / "quarn.config.json";
  write(file, settings);
  return file;
}

}  // namespace quarn::fuzz
