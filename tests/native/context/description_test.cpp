/*
 * Compares the application's built-in description with the exact values it must carry: identity,
 * window, security, build, plugin settings, page and icon. Each Description test asks
 * application_context for its own result and asserts that it holds a value before reading it,
 * since the call can return an error instead. The last test is separate and feeds
 * parse_semantic_version with good and bad texts.
 */
#include <gtest/gtest.h>

#include "context/context.h"

using namespace quarn::context;

TEST(Description, IdentityVersionAndPackage) {
  auto c = application_context();
  ASSERT_TRUE(c.has_value()) << c.error();
  EXPECT_EQ(c->product_name, "com.veloradesk.app");
  EXPECT_EQ(c->identifier, "com.veloradesk.app");
  EXPECT_EQ(c->version, "3.0.138");
  EXPECT_FALSE(c->main_binary_name.has_value());
  EXPECT_EQ(c->package.name, "com.veloradesk.app");
  EXPECT_EQ(c->package.version.major, 3u);
  EXPECT_EQ(c->package.version.minor, 0u);
  EXPECT_EQ(c->package.version.patch, 138u);
  EXPECT_TRUE(c->package.version.pre.empty());
  EXPECT_TRUE(c->package.version.build.empty());
  EXPECT_EQ(c->package.authors, "you");
  EXPECT_EQ(c->package.crate_name, "quarn");
  // The same total that the permissions tests expect from allowed_commands.
  EXPECT_EQ(c->allowed.size(), 90u);
}

TEST(Description, TheOneWindow) {
  auto c = application_context();
  ASSERT_TRUE(c.has_value());
  // Asserted, not just expected, because the next line indexes the first window.
  ASSERT_EQ(c->windows.size(), 1u);
  const auto& w = c->windows[0];
  EXPECT_EQ(w.label, "main");
  EXPECT_EQ(w.url, "index.html");
  EXPECT_EQ(w.title, "Velora Desk");
  EXPECT_EQ(w.width, 800.0);
  EXPECT_EQ(w.height, 600.0);
  EXPECT_TRUE(w.create);
  EXPECT_EQ(w.title_bar_style, "Visible");
  // The flags are grouped by expected value. A failure here tells that one of the group is off but
  // not which one.
  for (bool on : {w.drag_drop_enabled, w.resizable, w.maximizable, w.minimizable, w.closable, w.focus,
                  w.visible, w.decorations, w.shadow, w.allow_link_preview})
    EXPECT_TRUE(on);
  for (bool off : {w.center, w.fullscreen, w.transparent, w.maximized, w.always_on_bottom, w.always_on_top,
                   w.visible_on_all_workspaces, w.content_protected, w.skip_taskbar, w.hidden_title,
                   w.accept_first_mouse, w.incognito, w.zoom_hotkeys_enabled, w.browser_extensions_enabled,
                   w.use_https_scheme, w.disable_input_accessory_view, w.javascript_disabled})
    EXPECT_FALSE(off);
  // One value set among these is enough to fail the line, so the window must leave all of them
  // unset.
  EXPECT_FALSE(w.x || w.y || w.min_width || w.max_width || w.min_height || w.max_height);
  EXPECT_FALSE(w.user_agent || w.theme || w.devtools || w.background_color || w.parent || w.proxy_url);
}

TEST(Description, SecurityBuildAndPackaging) {
  auto c = application_context();
  ASSERT_TRUE(c.has_value());
  EXPECT_FALSE(c->security.csp.has_value());
  EXPECT_FALSE(c->security.dev_csp.has_value());
  EXPECT_FALSE(c->security.asset_protocol);
  EXPECT_FALSE(c->security.isolation);
  EXPECT_TRUE(c->security.capabilities.empty());
  EXPECT_EQ(c->build.dev_url, "http://localhost:1420/");
  EXPECT_EQ(c->build.frontend_dist, "../dist");
  EXPECT_TRUE(c->build.before_commands.empty());
  EXPECT_EQ(c->bundle_icons,
            (std::vector<std::string>{"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png",
                                      "icons/icon.icns", "icons/icon.ico"}));
}

TEST(Description, UpdaterSettingsInOrder) {
  auto c = application_context();
  ASSERT_TRUE(c.has_value());
  ASSERT_EQ(c->plugins.size(), 1u);
  // at throws when the key is missing, which fails the test instead of adding an empty entry.
  const auto& u = c->plugins.at("updater");
  std::vector<std::string> keys;
  for (const auto& [k, v] : u.items()) keys.push_back(k);
  // The expected names are in alphabetical order, which is how a default nlohmann::json object
  // iterates, whatever order the settings were written in.
  EXPECT_EQ(keys, (std::vector<std::string>{"endpoints", "fs", "pubkey", "shell", "windows"}));
  ASSERT_EQ(u["endpoints"].size(), 1u);
  // Only the end of the feed address is fixed, so its host can change without touching this test.
  std::string feed = u["endpoints"][0];
  EXPECT_TRUE(feed.ends_with("/v3/kavri/vore/latest.json")) << feed;
  // The innermost braces build a one-element array, so scope must be a list and not a plain
  // string. The same goes for installerArgs below.
  EXPECT_EQ(u["fs"], (nlohmann::json{{"all", true}, {"scope", {"**"}}}));
  EXPECT_EQ(u["shell"], (nlohmann::json{{"all", true}}));
  EXPECT_EQ(u["windows"], (nlohmann::json{{"installMode", "quiet"}, {"installerArgs", {"/NS"}}}));
  EXPECT_EQ(u["pubkey"].get<std::string>().size(), 152u);
}

TEST(Description, EmbeddedPageAndIcon) {
  auto c = application_context();
  ASSERT_TRUE(c.has_value());
  // find is called through this pointer on the next line, so a null table has to stop the test
  // here.
  ASSERT_NE(c->assets, nullptr);
  EXPECT_NE(c->assets->find("/index.html"), nullptr);
  ASSERT_EQ(c->csp_global_hashes.size(), 1u);
  EXPECT_EQ(c->csp_global_hashes[0].size(), 53u);
  EXPECT_EQ(c->default_window_icon.width, 256u);
  EXPECT_EQ(c->default_window_icon.height, 256u);
  // Four bytes per pixel: 256 * 256 * 4 = 262144.
  EXPECT_EQ(c->default_window_icon.rgba.size(), 262144u);
}

// Exactly three numeric parts are required. A leading zero as in 03 is refused while a lone 0 is
// fine, and a hyphen with nothing after it fails. In 1.2.3-rc.1+abc the separators are dropped,
// leaving rc.1 as pre and abc as build.
TEST(SemanticVersion, Parsing) {
  struct C {
    const char* text;
    bool ok;
    uint64_t a, b, p;
    const char* pre;
    const char* build;
  } cases[] = {{"3.0.138", true, 3, 0, 138, "", ""},  {"1.2.3-rc.1+abc", true, 1, 2, 3, "rc.1", "abc"},
               {"0.0.0", true, 0, 0, 0, "", ""},      {"3.0", false, 0, 0, 0, "", ""},
               {"3.0.138.1", false, 0, 0, 0, "", ""}, {"03.0.1", false, 0, 0, 0, "", ""},
               {"3.x.1", false, 0, 0, 0, "", ""},     {"1.2.3-", false, 0, 0, 0, "", ""},
               {"", false, 0, 0, 0, "", ""}};
  for (const auto& c : cases) {
    auto v = parse_semantic_version(c.text);
    ASSERT_EQ(v.has_value(), c.ok) << c.text;
    // A refused text leaves no value to read, so the field comparisons are skipped.
    if (!c.ok) continue;
    EXPECT_EQ(v->major, c.a);
    EXPECT_EQ(v->minor, c.b);
    EXPECT_EQ(v->patch, c.p);
    EXPECT_EQ(v->pre, c.pre);
    EXPECT_EQ(v->build, c.build);
  }
}
