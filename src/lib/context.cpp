#include "lib/context.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "context/context.h"

namespace quarn {

namespace {

#ifdef QUARN_TEST_PAGE_BUILD
// QUARN_TEST_PAGE names a local HTML file that tests of the real window show in place of the
// page document, under the app's own origin; every other file still comes from the embedded
// table. Only a file path is taken, never an address.
std::expected<std::optional<std::string>, std::string> test_page() {
  const char* path = std::getenv("QUARN_TEST_PAGE");
  if (path == nullptr || *path == '\0') return std::optional<std::string>{};
  const std::filesystem::path file(path);
  std::error_code ec;
  if (!file.is_absolute() || !std::filesystem::is_regular_file(file, ec))
    return std::unexpected("QUARN_TEST_PAGE must name an existing local file by its absolute path: " +
                           file.string());
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) return std::unexpected("cannot read QUARN_TEST_PAGE file " + file.string());
  return std::optional<std::string>{text.str()};
}
#else
// The released program shows its own page only.
std::expected<std::optional<std::string>, std::string> test_page() { return std::optional<std::string>{}; }
#endif

int hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Table keys are plain paths; the web view hands them percent-encoded.
std::string percent_decoded(const std::string& path) {
  std::string out;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '%' && i + 2 < path.size() && hex(path[i + 1]) >= 0 && hex(path[i + 2]) >= 0) {
      out += static_cast<char>(hex(path[i + 1]) * 16 + hex(path[i + 2]));
      i += 2;
    } else {
      out += path[i];
    }
  }
  return out;
}

}  // namespace

bool shows_test_page() {
#ifdef QUARN_TEST_PAGE_BUILD
  return std::getenv("QUARN_TEST_PAGE") != nullptr;
#else
  return false;
#endif
}

platform::AssetSource page_asset_source(const context::AssetTable& table, std::optional<std::string> index) {
  return [&table, index = std::move(index)](const std::string& path) -> std::optional<platform::Asset> {
    auto served = context::serve(table, percent_decoded(path));
    if (!served) return std::nullopt;
    if (index && served->key == "/index.html") return platform::Asset{"text/html", *index};
    // One block copy: a reload serves the 2 MB script again.
    return platform::Asset{
        std::move(served->content_type),
        std::string(reinterpret_cast<const char*>(served->bytes.data()), served->bytes.size())};
  };
}

std::expected<ApplicationContext, std::string> application_context() {
  auto page = test_page();
  if (!page) return std::unexpected(page.error());
  auto description = context::application_context();
  if (!description) return std::unexpected(description.error());
  const context::Context& d = *description;

  ApplicationContext c;
  c.identifier = d.identifier;
  c.product_name = d.product_name;
  c.version = d.version;
  // The page document opens at the origin's root: at "/index.html" the page's router would
  // find no route and the kiosk would start on its not-found page.
  for (const auto& w : d.windows)
    c.windows.push_back(WindowConfig{w.label, w.title, static_cast<int>(w.width), static_cast<int>(w.height),
                                     w.url == "index.html" ? "/" : "/" + w.url, w.create});
  const auto updater_object = d.plugins.find("updater");
  if (updater_object == d.plugins.end())
    return std::unexpected(std::string("the description has no updater settings"));
  auto updater = updater::settings_from_description(*updater_object, d.version);
  if (!updater) return std::unexpected(updater.error().details);
  c.updater = std::move(*updater);
  c.icon_rgba = d.default_window_icon.rgba;
  c.icon_width = static_cast<int>(d.default_window_icon.width);
  c.icon_height = static_cast<int>(d.default_window_icon.height);

  c.assets = page_asset_source(*d.assets, std::move(*page));
  return c;
}

}  // namespace quarn
