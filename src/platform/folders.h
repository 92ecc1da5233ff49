#pragma once
#include <filesystem>
#include <optional>

namespace quarn::platform {

// The per-user local application-data folder: LOCALAPPDATA when set (as on Windows),
// else $XDG_DATA_HOME, else ~/.local/share. No value when none of them can be read.
std::optional<std::filesystem::path> local_data_dir();

// The system's temporary folder.
std::filesystem::path temp_dir();

}  // namespace quarn::platform
