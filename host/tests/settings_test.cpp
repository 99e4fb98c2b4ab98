#include "settings.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

using namespace quillet::host;
namespace fs = std::filesystem;

namespace {

auto env_of(std::map<std::string, std::string> vars) {
  return [vars](const char* name) -> std::optional<std::string> {
    auto it = vars.find(name);
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/quillet-settings-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string write(const std::string& text) {
    auto p = dir_ / "settings.json";
    std::ofstream(p) << text;
    return p.string();
  }
  fs::path dir_;
};

TEST_F(SettingsFile, DefaultsAreEmptySoNothingIsContacted) {
  auto s = merge_settings(read_settings_file((dir_ / "absent.json").string()),
                          read_settings_env(env_of({})), {});
  EXPECT_EQ(s.service_origin, "");
  EXPECT_EQ(s.menu_origin, "");
  EXPECT_EQ(s.update_endpoint, "");
  EXPECT_EQ(s.update_pubkey, "");
}

TEST_F(SettingsFile, FlagsBeatEnvironmentBeatsFile) {
  auto file = read_settings_file(write(R"({"service_origin": "https://file.example",
      "menu_origin": "https://menu.example", "update_endpoint": "https://up.example/latest.json",
      "update_pubkey": "FILEKEY"})"));
  auto env = read_settings_env(env_of(
      {{"QUILLET_SERVICE_ORIGIN", "https://env.example"}, {"QUILLET_UPDATE_PUBKEY", "ENVKEY"}}));
  PartialSettings flags;
  flags.service_origin = "http://127.0.0.1:8780/";
  auto s = merge_settings(file, env, flags);
  EXPECT_EQ(s.service_origin, "http://127.0.0.1:8780");
  EXPECT_EQ(s.menu_origin, "https://menu.example");
  EXPECT_EQ(s.update_endpoint, "https://up.example/latest.json");
  EXPECT_EQ(s.update_pubkey, "ENVKEY");
}

TEST_F(SettingsFile, BadValuesFailWithAMessageNamingThem) {
  EXPECT_THROW(read_settings_file(write("{not json")), std::runtime_error);
  EXPECT_THROW(read_settings_file(write(R"({"service_origin": 8780})")), std::runtime_error);
  PartialSettings bad;
  bad.service_origin = "http://user@evil.example";
  try {
    merge_settings({}, {}, bad);
    FAIL() << "accepted a userinfo origin";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("venue-service origin"), std::string::npos) << e.what();
  }
  PartialSettings endpoint;
  endpoint.update_endpoint = "file:///tmp/latest.json";
  EXPECT_THROW(merge_settings({}, {}, endpoint), std::runtime_error);
}

TEST(SettingsPath, UsesTheUsersConfigDirectory) {
  EXPECT_EQ(default_settings_path(env_of({{"XDG_CONFIG_HOME", "/cfg"}, {"HOME", "/home/o"}})),
            "/cfg/quillet-desktop/settings.json");
  EXPECT_EQ(default_settings_path(env_of({{"HOME", "/home/o"}})),
            "/home/o/.config/quillet-desktop/settings.json");
}

}  // namespace
