#pragma once
// Self-update at start-up. The host's setup step hands update_check_task to its worker pool.
#include <cstdint>
#include <expected>
#include <iosfwd>
#include <memory>
#include <optional>

#include "platform/installer.h"
#include "updater/update_plugin.h"

namespace quarn::updater {

// What the update task works with: the updater's settings (from the application description),
// the platform's installer and the console streams.
struct AppHandle {
  UpdaterSettings settings;
  std::shared_ptr<platform::Installer> installer = platform::make_installer();
  std::ostream* out;
  std::ostream* err;
  AppHandle();
};

// Checks the release feed when the settings allow it and installs a newer signed version.
// Blocks its worker; prints its progress; reports failures on standard error and returns.
void update_check_task(const AppHandle& app);

// The start-up routine: gate, check, download and install, restart.
std::expected<void, UpdateError> check_and_install_update(const AppHandle& app);

// Progress of one download: adds the chunk to the running total and prints it.
void on_download_chunk(std::uint64_t& downloaded, std::size_t chunk_length,
                       std::optional<std::uint64_t> content_length, std::ostream& out);
void on_download_finished(std::ostream& out);

}  // namespace quarn::updater
