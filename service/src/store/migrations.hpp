#pragma once
// Versioned SQL migrations, compiled into the binary from service/migrations
// and applied in file-name order; the same files run on SQLite and PostgreSQL.
//
// A committed migration never changes. The database keeps the SHA-256 of
// every file it applied, and a start against a database whose applied file
// differs from the one in the binary stops with a message naming the file:
// a fix or a change is always a new file.
//
// File names: "YYYYMMDDHHMM_<folder>_<what>.sql" — the UTC minute the file
// was written, the folder under service/src whose code owns the tables it
// touches, and what it does in lower-case words joined by "_" (for example
// "202701051430_guests_reservation_notes.sql"). Subsystems written in parallel
// never collide, the order stays the order of writing, and every name sorts
// after the three files from before the rule (0001–0003), which keep theirs.
// migrations_test checks every file against the rule.
#include <string>
#include <string_view>
#include <vector>

namespace quillet::store {

class GlobalDb;

struct Migration {
  std::string name;  // "0001_core.sql"
  std::string sql;   // the file's bytes
};

const std::vector<Migration>& embedded_migrations();

// Splits a migration into statements at semicolons that end a line; comments
// ("-- …" lines) are dropped. Migrations keep to plain DDL/DML for this.
std::vector<std::string> split_statements(const std::string& sql);

// SHA-256 of a migration file's bytes, in lower-case hex.
std::string migration_checksum(std::string_view sql);

// Empty when `name` keeps the naming rule above; otherwise what is wrong,
// in words for the developer who added the file.
std::string migration_name_problem(std::string_view name);

// Checks the migrations the database applied against the binary's (filling
// in the checksums of rows from before checksums were kept), then applies
// the ones not yet applied, each in its own transaction. Throws
// std::runtime_error naming the file when an applied migration differs.
void apply_migrations(GlobalDb& db);

}  // namespace quillet::store
