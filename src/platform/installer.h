#pragma once
// Hand-over of a verified update package to the system.
#include <expected>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quarn::platform {

struct InstallOptions {
  std::string install_mode;                 // Windows: "basicUi", "quiet" or "passive"
  std::vector<std::string> installer_args;  // Windows: handed to the installer after its own switches
};

class Installer {
 public:
  virtual ~Installer() = default;
  // Puts the package in place of the running program. On Windows it starts the package as
  // the installer and ends the process with exit code 0, so it returns only on failure.
  virtual std::expected<void, std::string> install(const std::filesystem::path& package,
                                                   const InstallOptions& options) = 0;
  // Starts the program anew with the same arguments, in place of this process.
  // Returns only when that fails, with the cause.
  virtual std::string restart() = 0;
};

// The installer's command-line switches: the install mode's own, then the configured arguments.
inline std::vector<std::string> installer_switches(const InstallOptions& options) {
  std::vector<std::string> switches;
  if (options.install_mode == "quiet")
    switches.push_back("/S");
  else if (options.install_mode == "passive")
    switches.push_back("/P");
  switches.insert(switches.end(), options.installer_args.begin(), options.installer_args.end());
  return switches;
}

// The installer of this platform. On Linux it replaces the executable the process was
// started from; restart() starts the new one.
std::unique_ptr<Installer> make_installer();

// The Windows hand-over: starts the package itself as the installer with installer_switches,
// detached, and ends this process at once with exit code 0.
std::unique_ptr<Installer> make_package_installer();

}  // namespace quarn::platform
