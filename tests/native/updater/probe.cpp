// Runs the start-up update task the way the kiosk does, with settings read from an updater object
// of the application description's form, as the test wrote it:
// updater_probe <updater object (JSON)> <running version> <CA file> [installer].
// With "installer" the package is started as the installer, as on Windows.
#include <cstring>
#include <iostream>
#include <string>

#include "updater/updater.h"

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::cerr << "usage: updater_probe <updater object> <version> <ca-file> [installer]\n";
    return 2;
  }
  auto settings = quarn::updater::settings_from_description(nlohmann::json::parse(argv[1]), argv[2]);
  if (!settings) {
    std::cerr << settings.error().to_string() << "\n";
    return 2;
  }
  quarn::updater::AppHandle app;
  app.settings = std::move(*settings);
  app.settings.ca_file = argv[3];
  if (argc == 5 && std::strcmp(argv[4], "installer") == 0)
    app.installer = quarn::platform::make_package_installer();
  quarn::updater::update_check_task(app);
  std::cout << "kiosk still running\n";
  return 0;
}
