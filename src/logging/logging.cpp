/*
 * Writes log records to the console and, once start has succeeded, to a file too, in one line
 * format. A logger copies the shared sink list when it is made, so start adds the file both to
 * that list, for later loggers, and to the loggers already registered. One mutex covers start and
 * target, which keeps the list and the name lookup consistent.
 */
#include "logging/logging.h"

#include <mutex>
#include <vector>

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace quarn::logging {

namespace {

// In bytes, checked only in start: a file of 40000 is kept and appended to, one of 40001 is
// deleted and begun anew.
constexpr std::uintmax_t kMaxKeptSize = 40000;

// The level in capitals: TRACE, DEBUG, INFO, WARN, ERROR.
class UpperLevel final : public spdlog::custom_flag_formatter {
 public:
  void format(const spdlog::details::log_msg& msg, const std::tm&, spdlog::memory_buf_t& dest) override {
    std::string_view name;
    switch (msg.level) {
      case spdlog::level::trace: name = "TRACE"; break;
      case spdlog::level::debug: name = "DEBUG"; break;
      case spdlog::level::info: name = "INFO"; break;
      case spdlog::level::warn: name = "WARN"; break;
      // Critical records share the name ERROR, so the two cannot be told apart in the log.
      case spdlog::level::err:
      case spdlog::level::critical: name = "ERROR"; break;
      default: name = "OFF"; break;
    }
    dest.append(name.data(), name.data() + name.size());
  }
  std::unique_ptr<custom_flag_formatter> clone() const override { return std::make_unique<UpperLevel>(); }
};

std::unique_ptr<spdlog::formatter> line_format() {
  auto formatter = std::make_unique<spdlog::pattern_formatter>(spdlog::pattern_time_type::utc);
  // The flag must be added before the pattern is set, since spdlog resolves flags while it parses
  // the pattern. A line ends like "[quarn][INFO] text", with its time in UTC.
  formatter->add_flag<UpperLevel>('*').set_pattern("[%Y-%m-%d][%H:%M:%S][%n][%*] %v");
  return formatter;
}

std::mutex mutex;

// Used with the mutex held, as the vector itself has no locking.
std::vector<spdlog::sink_ptr>& sinks() {
  static std::vector<spdlog::sink_ptr> all = [] {
    auto console = std::make_shared<spdlog::sinks::stdout_sink_mt>();
    console->set_formatter(line_format());
    return std::vector<spdlog::sink_ptr>{console};
  }();
  return all;
}

std::shared_ptr<spdlog::logger> make_logger(const std::string& name) {
  auto logger = std::make_shared<spdlog::logger>(name, sinks().begin(), sinks().end());
  // spdlog's default level is info, which would drop debug and trace records.
  logger->set_level(spdlog::level::trace);
  // Flushing from the lowest level up writes each record out at once, so none waits in a buffer if
  // the process ends through std::_Exit.
  logger->flush_on(spdlog::level::trace);
  return logger;
}

}  // namespace

std::expected<void, std::string> start(const std::filesystem::path& log_dir, const std::string& file_name) {
  std::lock_guard lock(mutex);
  std::error_code ec;
  std::filesystem::create_directories(log_dir, ec);
  if (ec) return std::unexpected("failed to create log folder " + log_dir.string() + ": " + ec.message());
  const auto path = log_dir / file_name;
  if (std::filesystem::exists(path, ec)) {
    const auto size = std::filesystem::file_size(path, ec);
    if (ec)
      return std::unexpected("failed to read the size of log file " + path.string() + ": " + ec.message());
    if (size > kMaxKeptSize && !std::filesystem::remove(path, ec))
      return std::unexpected("failed to delete log file " + path.string() + ": " + ec.message());
  }
  spdlog::sink_ptr file;
  try {
    // The false means do not truncate, so earlier records stay.
    file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path.string(), false);
  } catch (const spdlog::spdlog_ex& e) {
    return std::unexpected("failed to open log file " + path.string() + ": " + e.what());
  }
  file->set_formatter(line_format());
  // The failures above return before this point, leaving the loggers with the console alone.
  sinks().push_back(file);
  // Loggers made before the start gain the file too.
  spdlog::apply_all([&](const std::shared_ptr<spdlog::logger>& logger) { logger->sinks().push_back(file); });
  // Records of libraries that log through spdlog's default logger take the same road.
  auto fallback = make_logger("quarn");
  // This also registers the logger by name, so target("quarn") returns this same one.
  spdlog::set_default_logger(fallback);
  return {};
}

std::shared_ptr<spdlog::logger> target(const std::string& name) {
  std::lock_guard lock(mutex);
  // register_logger throws on a name already taken, so lookup and registration share one lock.
  if (auto existing = spdlog::get(name)) return existing;
  auto logger = make_logger(name);
  spdlog::register_logger(logger);
  return logger;
}

}  // namespace quarn::logging
