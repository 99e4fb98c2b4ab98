// A failed statement leaves its SQL template and the database's error code
// in the log, the answer and the command line's output — never a bound
// value. The database driver appends every bound value (PIN hashes and
// lookup values, names, notes) to its messages, and PostgreSQL's details
// quote the whole failing row; these tests make statements that carry such
// values fail on a constraint and look for them everywhere.
#include <gtest/gtest.h>

#include <regex>
#include <vector>

#include "app/cli.hpp"
#include "app/secrets.hpp"
#include "identity/pin.hpp"
#include "support/scratch_database.hpp"
#include "support/test_service.hpp"

namespace quillet::test {
namespace {

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

// A constraint that a statement writing a row of `table` (`event`: INSERT,
// UPDATE OF …) breaks when `condition` holds for the row, its columns written
// NEW.column: a trigger on SQLite, a CHECK on PostgreSQL (whose message then
// quotes the whole row).
void forbid(store::Database& db, const std::string& table, const std::string& event,
            const std::string& condition) {
  db.with_global([&](store::GlobalDb& g) {
    if (g.backend() == store::Backend::postgresql) {
      const std::string on_columns = std::regex_replace(condition, std::regex("NEW\\."), "");
      g.exec("ALTER TABLE " + table + " ADD CONSTRAINT forbidden CHECK (NOT (" + on_columns +
             ")) NOT VALID");
    } else {
      g.exec("CREATE TRIGGER forbidden BEFORE " + event + " ON " + table + " WHEN " + condition +
             " BEGIN SELECT RAISE(ABORT, 'forbidden'); END");
    }
  });
}

TEST_F(ApiTest, AFailedStatementLogsItsTemplateNotItsValues) {
  auto venue = service.create_venue("BAR1");
  service.add_member(venue, "manager", "111111", "Jonas", "Becker");
  const auto token = service.sign_in("BAR1", "111111");
  forbid(service.db(), "shifts", "INSERT", "NEW.notes LIKE '%Attest%'");

  CaptureStderr();
  auto r = service.post("/api/v1/sv/shifts",
                        {{"shift_type", "Theke"},
                         {"start_time", "10:00"},
                         {"end_time", "18:00"},
                         {"shift_date", "2030-01-07"},
                         {"notes", "Vertretung für Sabine (Attest bis Freitag)"}},
                        token);
  const std::string log = GetCapturedStderr();
  EXPECT_EQ(r.status, 500) << r.body;
  EXPECT_EQ(r.detail(), "Interner Fehler. Bitte später erneut versuchen.");
  EXPECT_NE(log.find("INSERT INTO shifts"), std::string::npos) << log;
  EXPECT_TRUE(
      std::regex_search(log, std::regex(R"(\((SQLite|PostgreSQL) \w+\) in: INSERT INTO shifts)")))
      << log;
  for (const std::string* text : {&log, static_cast<const std::string*>(&r.body)}) {
    for (const char* secret : {"Attest", "Sabine", "Theke", "2030-01-07"})
      EXPECT_EQ(text->find(secret), std::string::npos) << secret << " in: " << *text;
  }
}

// The command line as an operator runs it (in this process, to read its output).
struct CliRun {
  int exit_code;
  std::string out, err;
};

CliRun cli(std::vector<std::string> args) {
  std::vector<char*> argv{const_cast<char*>("quillet-service")};
  for (auto& a : args) argv.push_back(a.data());
  CaptureStdout();
  CaptureStderr();
  const int code = app::run_cli(int(argv.size()), argv.data());
  std::string out = GetCapturedStdout();
  return {code, std::move(out), GetCapturedStderr()};
}

TEST(StoreSecrets, AFailedPinChangeShowsNoHashNoLookupValueNoPin) {
  ScratchDatabase db;
  const std::vector<std::string> settings{"--db",   db.url(),          "--key-dir",
                                          db.dir(), "--pin-hash-cost", "min"};
  auto with = [&](std::vector<std::string> args) {
    args.insert(args.end(), settings.begin(), settings.end());
    return cli(args);
  };
  auto created = with({"create-venue", "--code", "BAR1", "--name", "Bar", "--owner-first-name",
                       "Erika", "--owner-pin", "111111"});
  ASSERT_EQ(created.exit_code, 0) << created.err;
  std::smatch ids;
  ASSERT_TRUE(std::regex_search(created.out, ids, std::regex("venue id (\\w+), owner id (\\w+)")))
      << created.out;
  const std::string venue_id = ids[1], owner_id = ids[2];
  {
    store::Database store(db.url(), 1);
    forbid(store, "staff", "UPDATE OF pin_hash", "NEW.pin_lookup IS NOT NULL");
  }

  auto refused = with({"set-pin", "--venue", "BAR1", "--staff", owner_id, "--pin", "654321"});
  EXPECT_EQ(refused.exit_code, 1);
  const std::string output = refused.out + refused.err;
  EXPECT_NE(output.find("UPDATE staff SET pin_hash"), std::string::npos) << output;
  const identity::PinHasher pins(app::load_or_create_key(db.dir(), "pin.key"),
                                 identity::pin_hash_cost("min"));
  EXPECT_EQ(output.find(pins.lookup(venue_id, "654321")), std::string::npos) << output;
  EXPECT_EQ(output.find("$argon2id"), std::string::npos) << output;
  EXPECT_EQ(output.find("654321"), std::string::npos) << output;
  EXPECT_EQ(output.find("Erika"), std::string::npos) << output;
  EXPECT_FALSE(std::regex_search(output, std::regex("[0-9a-f]{64}"))) << output;
}

}  // namespace
}  // namespace quillet::test
