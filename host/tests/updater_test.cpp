/*
 * Runs check_for_update end to end against a LoopbackServer and a scratch executable in a
 * temporary directory. serve() installs a manifest route and an archive route, and run() wires a
 * CurlFetcher, an ExecutableInstaller and capturing callbacks into an UpdateEnvironment. Each test
 * then checks the returned outcome, the captured log lines, dialog versions and restart count, the
 * contents of the executable and its .old/.new siblings, and the server's request log. A separate
 * test drives run_update_task with a stop token.
 */
#include "updater.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "base64.hpp"
#include "http_fetcher.hpp"
#include "support/loopback_server.hpp"
#include "support/minisign_fixture.hpp"

using namespace quillet::host;
using quillet::host::testing::LoopbackServer;
using quillet::host::testing::TestSigningKey;
namespace fs = std::filesystem;

namespace {

// Both contents are 19 bytes, the leading escape byte plus 18 characters, and differ so a file
// read shows which one is in place.
const std::string kOldExe = std::string(
    "\x7f"
    "ELF running 1.0.10",
    19);
const std::string kNewExe = std::string(
    "\x7f"
    "ELF release 1.0.11",
    19);

// Values are pasted in unescaped, so they must hold no quotes or backslashes; the one platform key
// matches env.platform set in run().
std::string manifest(const std::string& version, const std::string& url,
                     const std::string& signature) {
  return R"({"version":")" + version + R"(","notes":"","platforms":{"linux-x86_64":{"url":")" +
         url + R"(","signature":")" + signature + "\"}}}";
}

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the update sequence against a loopback update server and a scratch
// executable, recording what the user and the log would see.
class UpdateSequence : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/quillet-update-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
    exe_ = dir_ / "quillet-desktop";
    std::ofstream(exe_, std::ios::binary) << kOldExe;
    // Starting with the owner execute bit set lets the install test check that the bit survives
    // replacement.
    fs::permissions(exe_, fs::perms::owner_all);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Each call replaces server_, destroying the previous server and starting a fresh one on a new
  // port, so request counts restart per call. The archive body is always kNewExe; only its status
  // varies.
  void serve(const std::string& version, const std::string& signature, int archive_status = 200) {
    server_ = std::make_unique<LoopbackServer>(std::map<std::string, LoopbackServer::Route>{});
    std::string archive_path = "/downloads/quillet-desktop-" + version;
    // The archive URL is built from this server's own port, so the manifest points back at it.
    server_->set_route("/downloads/latest.json",
                       {200, manifest(version, server_->url(archive_path), signature)});
    server_->set_route(archive_path, {archive_status, kNewExe});
  }

  UpdateOutcome run(std::string endpoint, std::string pubkey, bool answer_restart = false) {
    CurlFetcher fetcher("quillet-desktop/1.0.10 test", 1 << 20);
    ExecutableInstaller installer(exe_.string());
    UpdateEnvironment env;
    env.settings.update_endpoint = std::move(endpoint);
    env.settings.update_pubkey = std::move(pubkey);
    env.running_version = "1.0.10";
    env.platform = "linux-x86_64";
    env.fetcher = &fetcher;
    env.installer = &installer;
    env.log_warning = [&](const std::string& line) { log_.push_back(line); };
    // Records each offered version and returns answer_restart, standing for the user's choice in
    // the restart dialog.
    env.ask_restart = [&](const std::string& version) {
      dialog_versions_.push_back(version);
      return answer_restart;
    };
    env.restart = [&] { ++restarts_; };
    return check_for_update(env);
  }

  std::string endpoint() const { return server_->url("/downloads/latest.json"); }

  fs::path dir_, exe_;
  std::unique_ptr<LoopbackServer> server_;
  TestSigningKey key_ = TestSigningKey::generate();
  std::vector<std::string> log_;
  std::vector<std::string> dialog_versions_;
  int restarts_ = 0;
};

// No server is started here, so server_ stays null and only the log and dialog are checked.
TEST_F(UpdateSequence, NoEndpointLogsOnceAndContactsNobody) {
  EXPECT_EQ(run("", ""), UpdateOutcome::CheckFailed);
  EXPECT_EQ(log_, std::vector<std::string>{"update check failed: no update endpoint configured"});
  EXPECT_TRUE(dialog_versions_.empty());
}

// Both a missing key and a non-minisign key stop the updater before any request, which the empty
// request log confirms.
TEST_F(UpdateSequence, AnEndpointWithoutAUsableKeyMakesTheUpdaterUnavailable) {
  serve("1.0.11", base64_encode(key_.sign(kNewExe, true)));
  EXPECT_EQ(run(endpoint(), ""), UpdateOutcome::Unavailable);
  EXPECT_EQ(run(endpoint(), "bm90IGEga2V5"), UpdateOutcome::Unavailable);
  EXPECT_EQ(log_, (std::vector<std::string>{
                      "updater unavailable: no update public key configured",
                      "updater unavailable: the update public key is not a minisign public key"}));
  EXPECT_TRUE(server_->requests().empty());
}

TEST_F(UpdateSequence, TheSameOrAnOlderVersionChangesNothing) {
  // "1.0.9" and "0.9.99" must count as older than the running "1.0.10" even though "1.0.9" sorts
  // higher as text.
  for (const char* offered : {"1.0.10", "1.0.9", "0.9.99"}) {
    serve(offered, base64_encode(key_.sign(kNewExe, true)));
    EXPECT_EQ(run(endpoint(), key_.public_key_setting), UpdateOutcome::NoUpdate) << offered;
    EXPECT_EQ(server_->requests().size(), 1u) << "only the manifest is fetched";
  }
  EXPECT_TRUE(log_.empty());
  EXPECT_TRUE(dialog_versions_.empty());
  EXPECT_EQ(read(exe_), kOldExe);
}

// With answer_restart false the new file is installed, the old one kept as .old, the dialog shown
// once and restart never called. Each fetch sends its own Accept value.
TEST_F(UpdateSequence, ANewerSignedVersionIsInstalledThenOffered) {
  serve("1.0.11", base64_encode(key_.sign(kNewExe, true)));
  EXPECT_EQ(run(endpoint(), key_.public_key_setting), UpdateOutcome::InstalledLater);
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(dialog_versions_, std::vector<std::string>{"1.0.11"});
  EXPECT_EQ(restarts_, 0);
  EXPECT_EQ(read(exe_), kNewExe);
  EXPECT_EQ(read(exe_.string() + ".old"), kOldExe);
  EXPECT_FALSE(fs::exists(exe_.string() + ".new"));
  EXPECT_TRUE((fs::status(exe_).permissions() & fs::perms::owner_exec) != fs::perms::none);
  auto requests = server_->requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0], "GET /downloads/latest.json accept=application/json");
  EXPECT_EQ(requests[1], "GET /downloads/quillet-desktop-1.0.11 accept=application/octet-stream");
}

// Uses the non-prehashed "Ed" form, and answering yes to the dialog calls restart exactly once.
TEST_F(UpdateSequence, NeuStartenRestarts) {
  serve("1.0.11", base64_encode(key_.sign(kNewExe, false)));
  EXPECT_EQ(run(endpoint(), key_.public_key_setting, true), UpdateOutcome::InstalledRestart);
  EXPECT_EQ(restarts_, 1);
}

// Checks that a key and signature written by the real minisign program verify, using the
// non-legacy form.
TEST_F(UpdateSequence, AReleaseSignedWithTheMinisignProgramInstalls) {
  auto made = quillet::host::testing::sign_with_minisign_program(kNewExe, false);
  serve("1.0.11", base64_encode(made.signature_file));
  EXPECT_EQ(run(endpoint(), made.public_key_setting), UpdateOutcome::InstalledLater);
  EXPECT_EQ(read(exe_), kNewExe);
}

// The first run uses an unknown key id, the second the right key over other content; the log keeps
// them in that order.
TEST_F(UpdateSequence, ABadSignatureInstallsNothingAndShowsNoDialog) {
  auto other = TestSigningKey::generate();
  serve("1.0.11", base64_encode(other.sign(kNewExe, true)));
  EXPECT_EQ(run(endpoint(), key_.public_key_setting), UpdateOutcome::InstallFailed);
  auto forged = key_.sign(kOldExe, true);  // right key, other file
  serve("1.0.11", base64_encode(forged));
  EXPECT_EQ(run(endpoint(), key_.public_key_setting), UpdateOutcome::InstallFailed);
  EXPECT_EQ(log_, (std::vector<std::string>{
                      "update install failed: the signature was made with a different key",
                      "update install failed: the signature does not match the archive"}));
  EXPECT_TRUE(dialog_versions_.empty());
  EXPECT_EQ(read(exe_), kOldExe);
  EXPECT_FALSE(fs::exists(exe_.string() + ".new"));
}

// The manifest still returns 200; only the archive request gets the 404, and its status appears in
// the log.
TEST_F(UpdateSequence, AMissingArchiveReportsItsStatus) {
  serve("1.0.11", base64_encode(key_.sign(kNewExe, true)), 404);
  EXPECT_EQ(run(endpoint(), key_.public_key_setting), UpdateOutcome::InstallFailed);
  EXPECT_EQ(log_, std::vector<std::string>{
                      "update install failed: Download request failed with status: 404"});
  EXPECT_EQ(read(exe_), kOldExe);
}

TEST_F(UpdateSequence, ServerDownOrBrokenManifestIsACheckFailure) {
  std::string dead_endpoint;
  {
    // Destroyed at the end of this block, so its port is closed by the time run() connects.
    LoopbackServer gone({});
    dead_endpoint = gone.url("/downloads/latest.json");
  }
  EXPECT_EQ(run(dead_endpoint, key_.public_key_setting), UpdateOutcome::CheckFailed);
  server_ = std::make_unique<LoopbackServer>(
      std::map<std::string, LoopbackServer::Route>{{"/500", {500, "oops"}},
                                                   {"/junk", {200, "<html>"}},
                                                   {"/nover", {200, R"({"version":"soon"})"}}});
  EXPECT_EQ(run(server_->url("/500"), key_.public_key_setting), UpdateOutcome::CheckFailed);
  EXPECT_EQ(run(server_->url("/junk"), key_.public_key_setting), UpdateOutcome::CheckFailed);
  EXPECT_EQ(run(server_->url("/nover"), key_.public_key_setting), UpdateOutcome::CheckFailed);
  ASSERT_EQ(log_.size(), 4u);
  EXPECT_TRUE(log_[0].starts_with("update check failed: ")) << log_[0];
  // Matching "onnect" accepts the error text whether it writes "connect" or "Connect".
  EXPECT_NE(log_[0].find("onnect"), std::string::npos) << log_[0];
  EXPECT_EQ(log_[1], "update check failed: manifest request failed with status: 500");
  EXPECT_EQ(log_[2], "update check failed: the update manifest is not a JSON object");
  EXPECT_EQ(log_[3],
            "update check failed: the update manifest names an unreadable version \"soon\"");
  EXPECT_TRUE(dialog_versions_.empty());
}

// The stop arrives during the 30 s wait, so no check runs and nothing is logged. The second call,
// with a 1 ms wait and a token that is never stopped, runs the check; its empty environment logs
// one failure.
TEST(UpdateTask, QuittingDuringTheWaitSkipsTheCheck) {
  int logged = 0;
  UpdateEnvironment env;
  env.log_warning = [&](const std::string&) { ++logged; };
  std::stop_source stop;
  std::thread t([&] { run_update_task(env, std::chrono::seconds(30), stop.get_token()); });
  stop.request_stop();
  t.join();
  EXPECT_EQ(logged, 0);
  run_update_task(env, std::chrono::milliseconds(1), std::stop_source().get_token());
  EXPECT_EQ(logged, 1);
}

}  // namespace
