// The command line as an operator meets it: the real executable, its exit
// codes and messages, a venue created from the shell that can sign in, and a
// clean stop on SIGTERM.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include "support/http_client.hpp"

// Declared so spawn can copy sanitizer settings from the test's own environment.
extern char** environ;

namespace quillet::test {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// exit_code stays -1 when the process did not end through a normal exit.
struct Outcome {
  int exit_code = -1;
  std::string out, err;
};

// Each test gets its own temporary directory for the database, the keys and the captured streams;
// TearDown removes it.
class Cli : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/quillet-cli-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override {
    // server_ is non-zero only while a spawned serve process has not yet been reaped.
    if (server_ > 0) {  // a test that failed half-way leaves no service behind
      ::kill(server_, SIGKILL);
      ::waitpid(server_, nullptr, 0);
    }
    fs::remove_all(dir_);
  }

  // Starts the service executable with the test's database and key directory;
  // stdin comes from `input`, stdout and stderr go to files.
  pid_t spawn(const std::vector<std::string>& args, const std::string& input = "") {
    // The input is written to a file, which becomes the child's fd 0, so prompts read it as if it
    // were typed.
    std::ofstream(dir_ / "stdin") << input;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, (dir_ / "stdin").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, (dir_ / "out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, (dir_ / "err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The child gets only these variables plus sanitizer settings, so the operator's own
    // environment cannot change the outcome. Port 0 lets the system choose a free port, which the
    // test later reads from stdout.
    std::vector<std::string> env{"QUILLET_DB=" + (dir_ / "venue.db").string(),
                                 "QUILLET_KEY_DIR=" + (dir_ / "keys").string(),
                                 "QUILLET_PIN_HASH_COST=min", "QUILLET_LISTEN=127.0.0.1:0"};
    // rfind(prefix, 0) == 0 tests whether the entry starts with prefix.
    for (char** e = environ; *e; ++e) {
      if (std::string(*e).rfind("ASAN_", 0) == 0 || std::string(*e).rfind("UBSAN_", 0) == 0 ||
          std::string(*e).rfind("LSAN_", 0) == 0)
        env.emplace_back(*e);
    }
    std::vector<std::string> argv_s{QUILLET_SERVICE_BIN};
    argv_s.insert(argv_s.end(), args.begin(), args.end());
    std::vector<char*> argv, envp;
    // The char pointers point into argv_s and env, which outlive the posix_spawn call that reads
    // them.
    for (auto& a : argv_s) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, QUILLET_SERVICE_BIN, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(rc, 0) << "cannot start " << QUILLET_SERVICE_BIN;
    return pid;
  }

  Outcome finish(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal reports -1, so a crash never passes as exit code 0.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(dir_ / "out"), slurp(dir_ / "err")};
  }

  Outcome run(const std::vector<std::string>& args, const std::string& input = "") {
    return finish(spawn(args, input));
  }

  fs::path dir_;
  pid_t server_ = 0;
};

// Usage mistakes end with exit code 2, and failures while running a valid command end with 1. In
// each case the reason must appear on stderr.
TEST_F(Cli, RefusesBadUsageWithAReason) {
  struct Case {
    std::vector<std::string> args;
    int exit_code;
    const char* says;
  } cases[] = {
      {{"create-venue", "--name", "Bar"}, 2, "--code is required"},
      {{"create-venue", "--code", "X1", "--name", "Bar", "--colour", "red"},
       2,
       "unknown option --colour"},
      {{"set-pin", "--venue"}, 2, "--venue needs a value"},
      {{"serve", "--workers", "many"}, 1, "workers"},
      {{"frobnicate"}, 2, "unknown command \"frobnicate\""},
      {{"set-pin", "--venue", "NOPE", "--staff", "x", "--pin", "123456"},
       1,
       "Es gibt kein Lokal mit dem Code NOPE."},
  };
  for (const auto& c : cases) {
    auto r = run(c.args);
    EXPECT_EQ(r.exit_code, c.exit_code) << c.args.front() << ": " << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

// The refused PIN "12" must leave nothing behind. The next command reuses the code ecke-1, and
// only its success shows that.
TEST_F(Cli, CreatesAVenueWhoseOwnerSignsInAndStopsCleanlyOnSigterm) {
  // A PIN that breaks the rule leaves nothing behind: the same code is free afterwards.
  auto bad =
      run({"create-venue", "--code", "ecke-1", "--name", "Zur Ecke", "--owner-first-name", "Ida"},
          "12\n");
  EXPECT_EQ(bad.exit_code, 1);
  EXPECT_NE(bad.err.find("Die PIN muss aus genau sechs Ziffern bestehen."), std::string::npos)
      << bad.err;

  auto made =
      run({"create-venue", "--code", "ecke-1", "--name", "Zur Ecke", "--owner-first-name", "Ida"},
          "246810\n");
  ASSERT_EQ(made.exit_code, 0) << made.err;
  // The code is stored upper-cased, so ecke-1 becomes ECKE-1. The second attempt with ECKE-1
  // therefore collides with it.
  EXPECT_NE(made.out.find("venue ECKE-1 created"), std::string::npos) << made.out;
  EXPECT_EQ(made.out.find("246810"), std::string::npos) << "the PIN is never echoed";

  auto again =
      run({"create-venue", "--code", "ECKE-1", "--name", "Doppelt", "--owner-first-name", "Max"},
          "135790\n");
  EXPECT_EQ(again.exit_code, 1);
  EXPECT_NE(again.err.find("bereits vergeben"), std::string::npos) << again.err;

  // Polls stdout up to 200 times, 50 ms apart (10 s in all). It waits for a complete first line
  // starting with the listening prefix and takes the port number that follows.
  server_ = spawn({"serve"});
  const std::string listening = "listening on http://127.0.0.1:";
  std::uint16_t port = 0;
  for (int i = 0; i < 200 && port == 0; ++i) {
    const auto out = slurp(dir_ / "out");
    if (out.rfind(listening, 0) == 0 && out.find('\n') != std::string::npos)
      port = std::uint16_t(std::stoi(out.substr(listening.size())));
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_NE(port, 0) << slurp(dir_ / "err");

  // The lower-case code signs in with the PIN given at creation, which proves the shell-created
  // venue and owner work.
  auto login = http_request(port, "POST", "/api/v1/sv/auth/login",
                            R"({"venue_code":"ecke-1","pin":"246810"})",
                            {{"Content-Type", "application/json"}});
  EXPECT_EQ(login.status, 200) << login.body;
  EXPECT_EQ(login.json()["staff"]["first_name"], "Ida");

  ::kill(server_, SIGTERM);
  // std::exchange clears server_ before waiting, so TearDown does not kill the finished process
  // again.
  auto stopped = finish(std::exchange(server_, 0));
  EXPECT_EQ(stopped.exit_code, 0) << stopped.err;
  EXPECT_NE(stopped.err.find("stopping: finishing requests under way"), std::string::npos)
      << stopped.err;
}

}  // namespace
}  // namespace quillet::test
