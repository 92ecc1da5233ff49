// The update task's settings come from the application description's `updater` object.
#include <gtest/gtest.h>

#include "context/context.h"
#include "lib/context.h"
#include "updater/update_plugin.h"

using nlohmann::json;
using quarn::updater::settings_from_description;

// Takes the expected values from the raw description and the actual ones from the started
// application's context, so a setting lost or changed between the two shows up here. The fixed
// values below also pin what the description itself must contain.
TEST(UpdaterSettings, TheStartedKioskTakesTheDescriptionsUpdaterObject) {
  const auto description = quarn::context::application_context();
  ASSERT_TRUE(description) << description.error();
  const json& object = description->plugins.at("updater");
  const auto context = quarn::application_context();
  ASSERT_TRUE(context) << context.error();
  const auto& settings = context->updater;
  // Turning the vector back into JSON compares the whole list at once, order included.
  EXPECT_EQ(json(settings.endpoints), object.at("endpoints"));
  ASSERT_EQ(settings.endpoints.size(), 1u);
  EXPECT_TRUE(settings.endpoints[0].ends_with("/v3/kavri/vore/latest.json"));
  EXPECT_EQ(settings.pubkey, object.at("pubkey"));
  EXPECT_EQ(settings.windows.install_mode, "quiet");
  EXPECT_EQ(settings.windows.installer_args, std::vector<std::string>{"/NS"});
  EXPECT_FALSE(settings.insecure_transport);
  // This literal has to move together with the application's version.
  EXPECT_EQ(settings.current_version, "3.0.138");
}

TEST(UpdaterSettings, ReadsItsFourKeysAndSkipsTheRest) {
  // nlohmann reads a braced list as an object only when every element is a pair that begins with a
  // string, so the two addresses stay an array while the outer pairs become keys.
  const json plain = {{"endpoints", {"https://a/latest.json", "https://b/latest.json"}},
                      {"pubkey", "KEY"},
                      {"windows", {{"installMode", "passive"}, {"installerArgs", {"/NS", "/D"}}}}};
  json extra = plain;
  extra["fs"] = {{"all", true}, {"scope", {"**"}}};
  extra["shell"] = {{"all", true}};
  extra["somethingElse"] = 5;
  // One set of expectations serves both objects, which proves that the unknown keys neither cause
  // an error nor alter a known setting.
  for (const json& object : {plain, extra}) {
    auto settings = settings_from_description(object, "1.2.3");
    ASSERT_TRUE(settings) << settings.error().to_string();
    EXPECT_EQ(settings->endpoints,
              (std::vector<std::string>{"https://a/latest.json", "https://b/latest.json"}));
    EXPECT_EQ(settings->pubkey, "KEY");
    EXPECT_EQ(settings->windows.install_mode, "passive");
    EXPECT_EQ(settings->windows.installer_args, (std::vector<std::string>{"/NS", "/D"}));
    EXPECT_FALSE(settings->insecure_transport);
    EXPECT_EQ(settings->current_version, "1.2.3");
  }
  // Each spelling is tried alone on a fresh copy, so one that works cannot hide one that is
  // ignored.
  for (const char* key : {"dangerousInsecureTransportProtocol", "dangerous-insecure-transport-protocol"}) {
    json insecure = plain;
    insecure[key] = true;
    auto settings = settings_from_description(insecure, "1.2.3");
    ASSERT_TRUE(settings) << key;
    EXPECT_TRUE(settings->insecure_transport) << key;
  }
}

TEST(UpdaterSettings, MalformedObjectIsASettingsError) {
  const json good = {{"endpoints", {"https://a/latest.json"}}, {"pubkey", "KEY"}};
  // Copies the valid object and overrides a single key, so a rejection can only come from that
  // key.
  auto with = [&](const char* key, json value) {
    json object = good;
    object[key] = std::move(value);
    return object;
  };
  // In order: not an object, no endpoints, endpoints as bare text, a number among them, a numeric
  // key, an unknown install mode, arguments as bare text, and a flag that is text instead of a
  // boolean.
  for (const json& object :
       {json::array(), json{{"pubkey", "KEY"}}, with("endpoints", "https://a"), with("endpoints", {1}),
        with("pubkey", 5), with("windows", {{"installMode", "silent"}}),
        with("windows", {{"installerArgs", "/NS"}}), with("dangerousInsecureTransportProtocol", "yes")}) {
    auto settings = settings_from_description(object, "1.2.3");
    ASSERT_FALSE(settings) << object.dump();
    EXPECT_EQ(settings.error().kind, quarn::updater::UpdateError::Kind::Settings);
  }
}
