#include "store/migrations.hpp"

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <stdexcept>

#include "store/database.hpp"

namespace quillet::store {

namespace {

// Earlier texts of committed migrations that databases in use may have
// applied, by file. Only ever grows, and only for files edited before
// checksums were kept; each entry names the migration that brings such a
// database to the schema a fresh one gets.
const std::map<std::string, std::vector<std::string>, std::less<>> kAcceptedEarlierChecksums = {
    // Before it gained staff_by_name and dropped staff_by_venue; repaired by
    // 202612161400_identity_staff_by_name.sql.
    {"0003_lookup_indexes.sql",
     {"d0800dbacca0e37984d9002989660fbb5e2630de4457defd4c2c80b834926eb1"}},
};

// The files from before the naming rule.
const char* const kEarlyNames[] = {"0001_core.sql", "0002_team.sql", "0003_lookup_indexes.sql"};

// Two services starting at once against one PostgreSQL server must not both
// apply the same migration.
constexpr const char* kLock = "SELECT 1 AS locked FROM (SELECT pg_advisory_lock(7304219)) AS l";
constexpr const char* kUnlock =
    "SELECT 1 AS unlocked FROM (SELECT pg_advisory_unlock(7304219)) AS u";

// Not empty, and every character passes `is` (::isdigit, ::islower, …).
bool every_char(std::string_view s, int (*is)(int)) {
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [is](unsigned char c) { return is(c) != 0; });
}

int number(std::string_view digits) {
  int n = 0;
  for (char c : digits) n = n * 10 + (c - '0');
  return n;
}

bool is_stamp(std::string_view s) {
  if (s.size() != 12 || !every_char(s, ::isdigit)) return false;
  int year = number(s.substr(0, 4)), month = number(s.substr(4, 2)), day = number(s.substr(6, 2));
  int hour = number(s.substr(8, 2)), minute = number(s.substr(10, 2));
  static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12 || day < 1 || day > days[month - 1] || hour > 23 || minute > 59)
    return false;
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return year >= 2026 && !(month == 2 && day == 29 && !leap);
}

int is_lower_or_digit(int c) {
  return std::islower(c) || std::isdigit(c);
}

bool is_lower_word(std::string_view s) {
  return every_char(s, is_lower_or_digit);
}

bool has_checksum_column(GlobalDb& db) {
  auto sql =
      db.backend() == Backend::postgresql
          ? "SELECT column_name AS name FROM information_schema.columns "
            "WHERE table_schema = current_schema() AND table_name = 'schema_migrations' "
            "AND column_name = 'checksum'"
          : "SELECT name FROM pragma_table_info('schema_migrations') WHERE name = 'checksum'";
  return db.query_one(sql).has_value();
}

const Migration* embedded(std::string_view name) {
  for (const auto& m : embedded_migrations())
    if (m.name == name) return &m;
  return nullptr;
}

bool accepted_earlier(std::string_view name, const std::string& checksum) {
  auto it = kAcceptedEarlierChecksums.find(name);
  return it != kAcceptedEarlierChecksums.end() &&
         std::find(it->second.begin(), it->second.end(), checksum) != it->second.end();
}

// The bookkeeping table, with the checksum column that databases from before
// checksums lack; then every applied migration checked against the binary's.
void check_applied(GlobalDb& db) {
  db.transaction([&] {
    db.exec(
        "CREATE TABLE IF NOT EXISTS schema_migrations "
        "(version TEXT PRIMARY KEY, applied_at TEXT NOT NULL, checksum TEXT)");
    if (!has_checksum_column(db)) db.exec("ALTER TABLE schema_migrations ADD COLUMN checksum TEXT");
    for (const auto& row :
         db.query("SELECT version, checksum FROM schema_migrations ORDER BY version")) {
      const auto& name = row.str("version");
      const Migration* m = embedded(name);
      if (!m) continue;  // applied by a newer build; its own check is that build's
      auto current = migration_checksum(m->sql);
      auto applied = row.opt_str("checksum");
      if (!applied) {
        // Applied before checksums were kept: the file of today vouches for it.
        db.exec("UPDATE schema_migrations SET checksum = :c WHERE version = :v",
                {{"c", current}, {"v", name}});
      } else if (*applied != current && !accepted_earlier(name, *applied)) {
        throw std::runtime_error(
            "migration " + name + " differs from the one this database applied (checksum " +
            applied->substr(0, 12) + "… in the database, " + current.substr(0, 12) +
            "… in this build): a committed migration must never change; restore "
            "service/migrations/" +
            name + " and put the change into a new migration");
      }
    }
  });
}

void apply_pending(GlobalDb& db) {
  for (const auto& m : embedded_migrations()) {
    db.transaction([&] {
      // Checked again inside the transaction: another service on the same
      // SQLite file may have applied it since.
      if (db.query_one("SELECT version FROM schema_migrations WHERE version = :v", {{"v", m.name}}))
        return;
      for (const auto& stmt : split_statements(m.sql)) db.exec(stmt);
      db.exec("INSERT INTO schema_migrations (version, applied_at, checksum) VALUES (:v, :at, :c)",
              {{"v", m.name}, {"at", now_instant()}, {"c", migration_checksum(m.sql)}});
    });
  }
}

}  // namespace

std::vector<std::string> split_statements(const std::string& sql) {
  std::vector<std::string> out;
  std::string current;
  std::istringstream in(sql);
  std::string line;
  auto flush = [&] {
    auto first = current.find_first_not_of(" \t\r\n");
    if (first != std::string::npos) out.push_back(current.substr(first));
    current.clear();
  };
  while (std::getline(in, line)) {
    auto text = line.substr(0, line.find("--"));
    auto last = text.find_last_not_of(" \t\r");
    if (last == std::string::npos) continue;
    text.resize(last + 1);
    if (text.back() == ';') {
      text.pop_back();
      current += text;
      flush();
    } else {
      current += text;
      current += '\n';
    }
  }
  flush();
  return out;
}

std::string migration_checksum(std::string_view sql) {
  unsigned char hash[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(hash, reinterpret_cast<const unsigned char*>(sql.data()), sql.size());
  char hex[2 * crypto_hash_sha256_BYTES + 1];
  sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
  return hex;
}

std::string migration_name_problem(std::string_view name) {
  for (const char* early : kEarlyNames)
    if (name == early) return "";
  const std::string rule =
      " — migrations are named YYYYMMDDHHMM_<folder>_<what>.sql: the UTC minute of writing, "
      "the folder under service/src that owns the tables, what it does in lower-case words "
      "joined by _";
  auto fail = [&](const std::string& why) { return std::string(name) + ": " + why + rule; };
  constexpr std::string_view ext = ".sql";
  if (name.size() < ext.size() || name.substr(name.size() - ext.size()) != ext)
    return fail("not a .sql file");
  auto stem = name.substr(0, name.size() - ext.size());
  auto first = stem.find('_');
  auto second = first == std::string_view::npos ? first : stem.find('_', first + 1);
  if (second == std::string_view::npos) return fail("not three parts");
  if (!is_stamp(stem.substr(0, first)))
    return fail("\"" + std::string(stem.substr(0, first)) + "\" is no minute");
  auto folder = stem.substr(first + 1, second - first - 1);
  if (!every_char(folder, ::islower))
    return fail("\"" + std::string(folder) + "\" is no folder name");
  auto what = stem.substr(second + 1);
  std::size_t start = 0;
  for (;;) {
    auto end = what.find('_', start);
    if (!is_lower_word(what.substr(start, end == std::string_view::npos ? end : end - start)))
      return fail("\"" + std::string(what) + "\" is not lower-case words joined by _");
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return "";
}

void apply_migrations(GlobalDb& db) {
  bool pg = db.backend() == Backend::postgresql;
  if (pg) db.query(kLock);
  try {
    check_applied(db);
    apply_pending(db);
  } catch (...) {
    if (pg) db.query(kUnlock);
    throw;
  }
  if (pg) db.query(kUnlock);
}

}  // namespace quillet::store
