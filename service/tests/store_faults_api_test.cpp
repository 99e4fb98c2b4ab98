// The database going away and coming back. Requests meanwhile answer 503
// with a detail and Retry-After, never 500; broken pooled connections are
// replaced, so the service recovers by itself; a SQLite write lock held past
// the busy timeout is a 503 too.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "support/test_service.hpp"

namespace quillet::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string kShifts = "/api/v1/sv/shifts";
const std::string kWeek = kShifts + "?date_from=2030-01-07&date_to=2030-01-13";

nlohmann::json shift_body() {
  return {{"shift_type", "Theke"},
          {"start_time", "10:00"},
          {"end_time", "18:00"},
          {"shift_date", "2030-01-07"}};
}

void expect_unavailable(const HttpResult& r) {
  EXPECT_EQ(r.status, 503) << r.body;
  EXPECT_EQ(r.header("retry-after").value_or(""), "5");
  EXPECT_EQ(
      r.detail(),
      "Die Datenbank ist gerade nicht erreichbar. Bitte in einigen Sekunden erneut versuchen.");
}

// Signed-in reads and writes from several clients until stopped, counting
// the answers by status.
class Load {
 public:
  Load(TestService& service, std::string token) : service_(service), token_(std::move(token)) {
    for (int i = 0; i < 4; ++i) threads_.emplace_back([this, i] { run(i); });
  }
  ~Load() { stop(); }
  void stop() {
    running_ = false;
    for (auto& t : threads_)
      if (t.joinable()) t.join();
  }
  std::map<int, int> take_counts() {
    std::lock_guard lock(mutex_);
    return std::exchange(counts_, {});
  }
  std::optional<HttpResult> last_unavailable() {
    std::lock_guard lock(mutex_);
    return unavailable_;
  }

 private:
  void run(int i) {
    while (running_) {
      auto r = i == 0 ? service_.post(kShifts, shift_body(), token_) : service_.get(kWeek, token_);
      if (i == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // a week fills slowly
      std::lock_guard lock(mutex_);
      ++counts_[r.status];
      if (r.status == 503) unavailable_ = r;
    }
  }
  TestService& service_;
  std::string token_;
  std::atomic<bool> running_{true};
  std::mutex mutex_;
  std::map<int, int> counts_;
  std::optional<HttpResult> unavailable_;
  std::vector<std::thread> threads_;
};

// A PostgreSQL server of the test's own (made by scripts/pg.sh, as the test
// run makes its shared one), so that stopping it disturbs no other test.
class OwnPostgres {
 public:
  OwnPostgres() {
    char tmpl[] = "/tmp/quillet-pg-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
    port_ = 20000 + int(::getpid() % 20000);
    url_ = run_for_output("bash " + script() + " start " + dir_ + " " + std::to_string(port_));
  }
  ~OwnPostgres() {
    run_for_output("bash " + script() + " stop " + dir_);
    fs::remove_all(dir_);
  }
  const std::string& url() const { return url_; }
  void stop() { pg_ctl("-m fast -w stop"); }
  void start() {
    pg_ctl("-l " + dir_ + "/server.log -w -o \"-p " + std::to_string(port_) + " -k " + dir_ +
           " -c listen_addresses=''\" start");
  }

 private:
  // scripts/pg.sh of the repository the test was built in.
  static std::string script() {
    for (auto p = fs::read_symlink("/proc/self/exe").parent_path(); p != p.parent_path();
         p = p.parent_path())
      if (fs::exists(p / "scripts" / "pg.sh")) return (p / "scripts" / "pg.sh").string();
    throw std::runtime_error("scripts/pg.sh not found above the test executable");
  }
  void pg_ctl(const std::string& args) {
    const char* bin = std::getenv("PG_BIN");
    std::string command = std::string(bin ? bin : "/usr/lib/postgresql/15/bin") + "/pg_ctl -D " +
                          dir_ + "/data " + args;
    if (::getuid() == 0) command = "runuser -u postgres -- " + command;  // as pg.sh does
    run_for_output(command + " >/dev/null");
  }
  static std::string run_for_output(const std::string& command) {
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) throw std::runtime_error("cannot run " + command);
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    if (::pclose(p) != 0) throw std::runtime_error("failed: " + command);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  }
  std::string dir_, url_;
  int port_;
};

// Runs `make` with QUILLET_TEST_PG naming another server, so that the
// service's scratch database is created there.
template <typename Make>
auto with_test_server(const std::string& url, Make make) {
  const char* shared = std::getenv("QUILLET_TEST_PG");
  const std::string saved = shared ? shared : "";
  ::setenv("QUILLET_TEST_PG", url.c_str(), 1);
  auto made = make();
  ::setenv("QUILLET_TEST_PG", saved.c_str(), 1);
  return made;
}

bool on_postgresql() {
  const char* pg = std::getenv("QUILLET_TEST_PG");
  return pg && *pg;
}

TEST(StoreFaults, ThePostgresqlServerRestartsUnderLoad) {
  if (!on_postgresql()) GTEST_SKIP() << "a PostgreSQL server restarting (QUILLET_TEST_PG unset)";
  OwnPostgres server;
  auto service = with_test_server(server.url(), [] { return std::make_unique<TestService>(); });
  auto venue = service->create_venue("BAR1");
  service->add_member(venue, "manager", "111111");
  const auto token = service->sign_in("BAR1", "111111");
  ASSERT_EQ(service->get(kWeek, token).status, 200);

  Load load(*service, token);
  std::this_thread::sleep_for(500ms);
  for (const auto& [status, n] : load.take_counts())
    EXPECT_TRUE(status == 200 || status == 201) << status;
  server.stop();
  std::this_thread::sleep_for(2s);
  auto away = load.take_counts();
  EXPECT_EQ(away.count(500), 0u);
  EXPECT_GT(away[503], 0);
  for (const auto& [status, n] : away)
    EXPECT_TRUE(status == 503 || status == 200 || status == 201) << status;
  if (auto r = load.last_unavailable()) expect_unavailable(*r);

  server.start();
  // Back within the time it takes to reconnect, without restarting the service.
  const auto deadline = std::chrono::steady_clock::now() + 15s;
  while (service->get(kWeek, token).status != 200 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(100ms);
  load.take_counts();
  std::this_thread::sleep_for(1s);
  load.stop();
  auto after = load.take_counts();
  EXPECT_EQ(after.count(500) + after.count(503), 0u);
  EXPECT_GT(after[200], 0);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(service->get(kWeek, token).status, 200);
  EXPECT_EQ(service->post(kShifts, shift_body(), token).status, 201);
}

TEST_F(ApiTest, PooledConnectionsEndedByTheServerAreReplaced) {
  if (!service.on_postgresql()) GTEST_SKIP() << "PostgreSQL ends sessions; SQLite has none to end";
  auto venue = service.create_venue("BAR1");
  service.add_member(venue, "manager", "111111");
  const auto token = service.sign_in("BAR1", "111111");
  for (int round = 0; round < 3; ++round) {
    // Every pooled session busy at once, so that the pool holds several.
    std::vector<std::thread> clients;
    for (int i = 0; i < 4; ++i) clients.emplace_back([&] { service.get(kWeek, token); });
    for (auto& c : clients) c.join();
    // An administrator (or a failover) ends every session of the database.
    service.db().with_global([](store::GlobalDb& g) {
      g.query(
          "SELECT pg_terminate_backend(pid) AS ended FROM pg_stat_activity "
          "WHERE datname = current_database() AND pid <> pg_backend_pid()");
    });
    std::this_thread::sleep_for(100ms);
    for (int i = 0; i < 8; ++i) {
      auto r = service.get(kWeek, token);
      EXPECT_EQ(r.status, 200) << "round " << round << ": " << r.body;
    }
  }
}

TEST_F(ApiTest, ASqliteWriteLockHeldPastTheBusyTimeoutAnswers503) {
  if (service.on_postgresql()) GTEST_SKIP() << "SQLite's write lock";
  auto venue = service.create_venue("BAR1");
  service.add_member(venue, "manager", "111111");
  const auto token = service.sign_in("BAR1", "111111");
  service.db().with_global([&](store::GlobalDb& g) {
    g.transaction([&] {  // holds the write lock until the end
      expect_unavailable(service.post(kShifts, shift_body(), token));
      EXPECT_EQ(service.get(kWeek, token).status, 200) << "reads go on meanwhile";
    });
  });
  EXPECT_EQ(service.post(kShifts, shift_body(), token).status, 201);
}

}  // namespace
}  // namespace quillet::test
