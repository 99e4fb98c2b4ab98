// Migrations against a real database (SQLite; PostgreSQL when QUILLET_TEST_PG
// is set): a start against a database whose applied migration differs from
// the binary's stops and names the file; a database from before checksums,
// migrated with the first text of 0003, starts and ends with the indexes a
// fresh database has.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "app/application.hpp"
#include "store/database.hpp"
#include "store/migrations.hpp"
#include "support/scratch_database.hpp"

namespace quillet::test {
namespace {

// 0003_lookup_indexes.sql as first committed, before it gained staff_by_name.
const std::string kFirst0003 =
    R"sql(-- Indexes for lookups that otherwise walk a table whose size grows with the
-- venues' history.
--  - A shift's people, read by shift within a venue: the planner used to take
--    the by-staff index and walk every assignment of the venue.
--  - Deleting a shift makes the database find its coverage requests and clock
--    entries by shift id alone (the foreign keys' cascade and set-null); the
--    venue-first indexes cannot serve that, so every delete scanned both tables.
CREATE INDEX shift_assignments_by_shift ON shift_assignments (venue_id, shift_id, seq);
CREATE INDEX coverage_requests_of_shift ON coverage_requests (shift_id);
CREATE INDEX clock_entries_of_shift ON clock_entries (shift_id);
)sql";

// What a start does to the database: the service built on it.
void start(const ScratchDatabase& database) {
  app::Settings s;
  s.db = database.url();
  s.key_dir = database.dir();
  s.pin_hash_cost = "min";
  s.workers = 1;
  app::Application app(s);
}

void run(const ScratchDatabase& database, const std::function<void(store::GlobalDb&)>& fn) {
  store::Database db(database.url(), 1);
  db.with_global(fn);
}

std::map<std::string, std::string> applied_checksums(const ScratchDatabase& database) {
  std::map<std::string, std::string> out;
  run(database, [&](store::GlobalDb& db) {
    for (const auto& r : db.query("SELECT version, checksum FROM schema_migrations"))
      out[r.str("version")] = r.opt_str("checksum").value_or("(none)");
  });
  return out;
}

// Every index by name, with its table and columns.
std::map<std::string, std::string> indexes(const ScratchDatabase& database) {
  std::map<std::string, std::string> out;
  run(database, [&](store::GlobalDb& db) {
    auto sql = db.backend() == store::Backend::postgresql
                   ? "SELECT indexname AS name, indexdef AS def FROM pg_indexes WHERE schemaname = "
                     "current_schema()"
                   : "SELECT m.name AS name, m.tbl_name || ' (' || (SELECT group_concat(i.name, ', "
                     "') FROM "
                     "pragma_index_info(m.name) AS i) || ')' AS def FROM sqlite_master AS m "
                     "WHERE m.type = 'index' AND m.sql IS NOT NULL";
    for (const auto& r : db.query(sql)) out[r.str("name")] = r.str("def");
  });
  return out;
}

std::map<std::string, std::string> checksums_of_the_binary() {
  std::map<std::string, std::string> out;
  for (const auto& m : store::embedded_migrations()) out[m.name] = store::migration_checksum(m.sql);
  return out;
}

const store::Migration& migration(const std::string& name) {
  for (const auto& m : store::embedded_migrations())
    if (m.name == name) return m;
  throw std::logic_error("no migration " + name);
}

TEST(Migrations, AFreshDatabaseRecordsEveryFileWithItsChecksum) {
  ScratchDatabase database;
  start(database);
  EXPECT_EQ(applied_checksums(database), checksums_of_the_binary());
  start(database);  // nothing left to apply, nothing refused
  EXPECT_EQ(applied_checksums(database), checksums_of_the_binary());
}

TEST(Migrations, AChangedAppliedMigrationStopsTheStartNamingTheFile) {
  const std::string last = store::embedded_migrations().back().name;
  struct Case {
    std::string file;
    std::string recorded;  // the checksum the database holds for it
  };
  const Case cases[] = {
      {"0001_core.sql", store::migration_checksum("CREATE TABLE venues (id TEXT);\n")},
      {"0003_lookup_indexes.sql",
       store::migration_checksum(migration("0003_lookup_indexes.sql").sql + "\n")},
      // 0003's earlier text is accepted for 0003 only.
      {"0002_team.sql", store::migration_checksum(kFirst0003)},
      {last, store::migration_checksum("")},
  };
  for (const auto& c : cases) {
    ScratchDatabase database;
    start(database);
    run(database, [&](store::GlobalDb& db) {
      db.exec("UPDATE schema_migrations SET checksum = :c WHERE version = :v",
              {{"c", c.recorded}, {"v", c.file}});
      if (c.file != last)
        db.exec("DELETE FROM schema_migrations WHERE version = :v", {{"v", last}});
    });
    try {
      start(database);
      ADD_FAILURE() << "the service started although " << c.file << " changed";
    } catch (const std::runtime_error& e) {
      std::string message = e.what();
      EXPECT_NE(message.find("migration " + c.file + " differs"), std::string::npos) << message;
      EXPECT_NE(message.find("new migration"), std::string::npos) << message;
    }
    // Nothing was applied past the refusal.
    if (c.file != last) {
      EXPECT_EQ(applied_checksums(database).count(last), 0u) << c.file;
    }
  }
}

// Databases migrated before checksums were kept: some with 0003 as first
// committed (without staff_by_name, still with staff_by_venue), one recording
// that text's checksum.
TEST(Migrations, ADatabaseFromBeforeChecksumsStartsAndIsRepaired) {
  ScratchDatabase fresh;
  start(fresh);
  const auto fresh_indexes = indexes(fresh);
  ASSERT_TRUE(fresh_indexes.count("staff_by_name"));
  ASSERT_FALSE(fresh_indexes.count("staff_by_venue"));

  struct Case {
    const char* what;
    bool checksum_column;
  };
  for (const Case c :
       {Case{"rows without checksums", false}, Case{"0003's first text recorded", true}}) {
    ScratchDatabase old;
    run(old, [&](store::GlobalDb& db) {
      db.exec(c.checksum_column ? "CREATE TABLE schema_migrations (version TEXT PRIMARY KEY, "
                                  "applied_at TEXT NOT NULL, checksum TEXT)"
                                : "CREATE TABLE schema_migrations (version TEXT PRIMARY KEY, "
                                  "applied_at TEXT NOT NULL)");
      for (const auto& [name, sql] :
           {std::pair{std::string("0001_core.sql"), migration("0001_core.sql").sql},
            std::pair{std::string("0002_team.sql"), migration("0002_team.sql").sql},
            std::pair{std::string("0003_lookup_indexes.sql"), kFirst0003}}) {
        for (const auto& stmt : store::split_statements(sql)) db.exec(stmt);
        db.exec(
            "INSERT INTO schema_migrations (version, applied_at) VALUES (:v, "
            "'2026-12-16T10:00:00Z')",
            {{"v", name}});
      }
      if (c.checksum_column)
        db.exec(
            "UPDATE schema_migrations SET checksum = :c WHERE version = '0003_lookup_indexes.sql'",
            {{"c", store::migration_checksum(kFirst0003)}});
    });
    ASSERT_TRUE(indexes(old).count("staff_by_venue")) << c.what;

    start(old);
    start(old);  // and again, with everything in place
    EXPECT_EQ(indexes(old), fresh_indexes) << c.what;
    auto applied = applied_checksums(old);
    auto expected = checksums_of_the_binary();
    if (c.checksum_column)
      expected["0003_lookup_indexes.sql"] = store::migration_checksum(kFirst0003);
    EXPECT_EQ(applied, expected) << c.what;
  }
}

}  // namespace
}  // namespace quillet::test
