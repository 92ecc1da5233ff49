#include "logging/logging.h"

#include <mutex>

#include <spdlog/sinks/stdout_sinks.h>

namespace quarn::logging {

namespace {
std::mutex mutex;
std::vector<spdlog::sink_ptr>& sinks() {
  static std::vector<spdlog::sink_ptr> all{std::make_shared<spdlog::sinks::stdout_sink_mt>()};
  return all;
}
}  // namespace

std::expected<void, std::string> start(const std::filesystem::path&, const std::string&) {
  return std::unexpected(std::string("log file not implemented"));
}

std::shared_ptr<spdlog::logger> target(const std::string& name) {
  std::lock_guard lock(mutex);
  if (auto existing = spdlog::get(name)) return existing;
  auto logger = std::make_shared<spdlog::logger>(name, sinks().begin(), sinks().end());
  logger->set_level(spdlog::level::trace);
  logger->set_pattern("[%Y-%m-%d][%H:%M:%S][%n][%l] %v", spdlog::pattern_time_type::utc);
  spdlog::register_logger(logger);
  return logger;
}

}  // namespace quarn::logging
