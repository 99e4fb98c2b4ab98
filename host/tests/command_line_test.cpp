#include "command_line.hpp"

#include <gtest/gtest.h>

using namespace quillet::host;

TEST(CommandLine, ReadsSettingsAndAutomationFlags) {
  auto cl = parse_command_line({"--service-origin", "http://127.0.0.1:8780",
                                "--screenshot=/tmp/a.png", "--eval-after-ready", "return 1",
                                "--eval-after-ready", "return 2", "--update-pubkey", "KEY"});
  EXPECT_EQ(cl.settings.service_origin, "http://127.0.0.1:8780");
  EXPECT_EQ(cl.settings.update_pubkey, "KEY");
  EXPECT_FALSE(cl.settings.menu_origin);
  EXPECT_EQ(cl.screenshot_path, "/tmp/a.png");
  EXPECT_EQ(cl.eval_after_ready, (std::vector<std::string>{"return 1", "return 2"}));
  EXPECT_TRUE(parse_command_line({"--version"}).show_version);
}

TEST(CommandLine, RefusesUnknownFlagsAndMissingValues) {
  EXPECT_THROW(parse_command_line({"--service-orign", "x"}), std::runtime_error);
  EXPECT_THROW(parse_command_line({"--screenshot"}), std::runtime_error);
}
