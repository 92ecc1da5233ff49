// The released program shows its own page only: QUARN_TEST_PAGE is the test build's.
#include <gtest/gtest.h>

#include "../support/process.h"

using namespace quarn::test;

TEST(ReleasedProgram, ReadsNoTestPage) {
  TempDir home;
  // A relative path: the test build refuses it while it builds the context. Without a display,
  // the released program gets past the context and stops only at the window.
  const std::map<std::string, std::optional<std::string>> env{{"LOCALAPPDATA", home.path().string()},
                                                              {"DISPLAY", std::nullopt},
                                                              {"WAYLAND_DISPLAY", std::nullopt},
                                                              {"QUARN_TEST_PAGE", "page.html"}};
  const auto released = run(build_dir() / "quarn", {}, env, "");
  EXPECT_EQ(released.exit_code, 101);
  EXPECT_EQ(released.err.find("QUARN_TEST_PAGE"), std::string::npos) << released.err;
  EXPECT_TRUE(released.err.starts_with("Failed to setup app: ")) << released.err;
  const auto test_build = run(build_dir() / "quarn-test-host", {}, env, "");
  EXPECT_EQ(test_build.exit_code, 101);
  EXPECT_NE(test_build.err.find("QUARN_TEST_PAGE must name"), std::string::npos) << test_build.err;
  // Not even the variable's name is in the released program.
  EXPECT_EQ(read_file(build_dir() / "quarn").find("QUARN_TEST_PAGE"), std::string::npos);
}
