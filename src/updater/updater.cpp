/*
 * Runs one pass of self-update and reports how it went. update_check_task calls
 * check_and_install_update, which passes the first failure up as an UpdateError, and only the task
 * turns that error into a line on the error stream. Progress goes to the handle's output stream
 * through two callbacks that the download is given.
 */
#include "updater/updater.h"

#include <iostream>
#include <string>

#include "config/config.h"

namespace quarn::updater {

namespace {

// One write per line, so that lines of other threads do not cut into it.
void line(std::ostream& out, const std::string& text) { out << (text + "\n") << std::flush; }

}  // namespace

AppHandle::AppHandle() : out(&std::cout), err(&std::cerr) {}

void on_download_chunk(std::uint64_t& downloaded, std::size_t chunk_length,
                       std::optional<std::uint64_t> content_length, std::ostream& out) {
  downloaded += chunk_length;
  const std::string content = content_length ? "Some(" + std::to_string(*content_length) + ")" : "None";
  line(out, "Downloaded " + std::to_string(downloaded) + " of " + content);
}

void on_download_finished(std::ostream& out) { line(out, "Download finished"); }

std::expected<void, UpdateError> check_and_install_update(const AppHandle& app) {
  // Switched off counts as success and prints nothing.
  if (!config::update_enabled()) return {};
  std::ostream& out = *app.out;
  line(out, "Checking for updates...");

  auto updater = Updater::build(app.settings, *app.installer);
  if (!updater) return std::unexpected(updater.error());
  auto release = updater->check();
  if (!release) return std::unexpected(release.error());
  // Two layers: the outer one holds an error, the inner one is empty when the feed offers nothing
  // to install.
  if (!*release) {
    line(out, "No updates found");
    return {};
  }

  // The chunk callback adds to this local by reference, so the count starts at zero for each
  // download.
  std::uint64_t downloaded = 0;
  auto installed = updater->download_and_install(
      **release,
      [&](std::size_t chunk, std::optional<std::uint64_t> content) {
        on_download_chunk(downloaded, chunk, content, out);
      },
      [&] { on_download_finished(out); });
  if (!installed) return std::unexpected(installed.error());

  line(out, "Update installed");
  // If restart returns at all, it counts as a failure, and its text goes into the error.
  const std::string failed = app.installer->restart();
  return std::unexpected(UpdateError{UpdateError::Kind::Install, "cannot restart: " + failed});
}

void update_check_task(const AppHandle& app) {
  if (auto done = check_and_install_update(app); !done)
    line(*app.err, "Error during update: " + done.error().to_string());
}

}  // namespace quarn::updater
