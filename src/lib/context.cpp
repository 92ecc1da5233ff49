#include "lib/context.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "lib/provisional_page.h"

namespace quarn {

namespace {

// QUARN_TEST_PAGE names a local HTML file that tests of the real window show in place of the
// start page, under the app's own origin. Only a file path is taken, never an address.
std::expected<std::optional<std::string>, std::string> test_page() {
  const char* path = std::getenv("QUARN_TEST_PAGE");
  if (path == nullptr || *path == '\0') return std::optional<std::string>{};
  const std::filesystem::path file(path);
  std::error_code ec;
  if (!file.is_absolute() || !std::filesystem::is_regular_file(file, ec))
    return std::unexpected("QUARN_TEST_PAGE must name an existing local file by its absolute path: " + file.string());
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) return std::unexpected("cannot read QUARN_TEST_PAGE file " + file.string());
  return std::optional<std::string>{text.str()};
}

}  // namespace

std::expected<ApplicationContext, std::string> application_context() {
  auto page = test_page();
  if (!page) return std::unexpected(page.error());
  ApplicationContext context;
  context.identifier = "com.veloradesk.app";
  context.product_name = "com.veloradesk.app";
  context.version = "3.0.138";
  context.windows.push_back(WindowConfig{"main", "Velora Desk", 800, 600, "/index.html", true});
  context.updater.endpoints = {"https://releases.veloradesk.com/v3/kavri/vore/latest.json"};
  context.updater.windows_install_mode = "quiet";
  context.updater.windows_installer_args = {"/NS"};
  std::string index = page->value_or(std::string(kProvisionalPage));
  context.assets = [index = std::move(index)](const std::string& path) -> std::optional<platform::Asset> {
    if (path == "/" || path == "/index.html") return platform::Asset{"text/html", index};
    return std::nullopt;
  };
  return context;
}

}  // namespace quarn
