#pragma once
// Self-update at start-up. The host's setup step hands update_check_task to its worker pool.
namespace quarn::updater {

// Checks the release feed when the settings allow it and installs a newer signed version.
// Blocks its worker; prints its progress; reports failures on standard error and returns.
void update_check_task();

}  // namespace quarn::updater
