// Runs the start-up update task the way the kiosk does, with the feed, key and certificate
// authority of a test: updater_probe <feed address> <public key> <CA file> <insecure 0|1> [installer].
// With "installer" the package is started as the installer, as on Windows.
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "updater/updater.h"

int main(int argc, char** argv) {
  if (argc != 5 && argc != 6) {
    std::cerr << "usage: updater_probe <feed> <pubkey> <ca-file> <insecure 0|1> [installer]\n";
    return 2;
  }
  quarn::updater::AppHandle app;
  app.settings.endpoints.clear();
  std::istringstream feeds(argv[1]);  // several addresses, separated by blanks
  for (std::string feed; feeds >> feed;) app.settings.endpoints.push_back(feed);
  app.settings.pubkey = argv[2];
  app.settings.ca_file = argv[3];
  app.settings.insecure_transport = std::strcmp(argv[4], "1") == 0;
  if (argc == 6 && std::strcmp(argv[5], "installer") == 0)
    app.installer = quarn::platform::make_package_installer();
  quarn::updater::update_check_task(app);
  std::cout << "kiosk still running\n";
  return 0;
}
