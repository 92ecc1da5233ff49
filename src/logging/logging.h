#pragma once
// The logging facility: every record goes to standard output and, once started, to the log file.
// Lines: [date][time][target][LEVEL] message, in UTC.
#include <expected>
#include <filesystem>
#include <memory>
#include <string>

#include <spdlog/spdlog.h>

namespace quarn::logging {

// Opens the log file `file_name` in `log_dir` (created when absent); an existing file over
// 40000 bytes is deleted first. Records logged before this went to standard output only.
std::expected<void, std::string> start(const std::filesystem::path& log_dir, const std::string& file_name);

// The logger of one target (the bracketed name on each line), sharing the facility's outputs.
std::shared_ptr<spdlog::logger> target(const std::string& name);

}  // namespace quarn::logging
