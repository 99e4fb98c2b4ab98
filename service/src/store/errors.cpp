/*
 * Turns a SOCI error from a failed statement into one of four store exceptions, going by the
 * driver's code: the SQLSTATE text on PostgreSQL or the extended result number on SQLite. A lost
 * connection overrides whatever the code said. Connections that fail to open take a separate path.
 */
#include "store/errors.hpp"

#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

namespace quillet::store {

namespace {

enum class Kind { other, unique, unavailable, invalid_value };

// SQLSTATE classes: 08 connection, 22 data, 23505 unique, 40P01 deadlock,
// 53 insufficient resources, 55P03 lock not available, 57P0x shutdown.
Kind postgresql_kind(const std::string& state) {
  // Prefix test: rfind from position 0 can only match at the start, so "08006" counts under "08".
  auto starts = [&](std::string_view prefix) { return state.rfind(prefix, 0) == 0; };
  if (state == "23505") return Kind::unique;
  if (starts("08") || starts("53") || starts("57P") || state == "40P01" || state == "55P03")
    return Kind::unavailable;
  if (starts("22")) return Kind::invalid_value;
  return Kind::other;
}

// Extended result codes (enabled on every connection).
Kind sqlite_kind(int code) {
  constexpr int busy = 5, locked = 6, too_big = 18, constraint_primary_key = 1555,
                constraint_unique = 2067;
  if (code == constraint_unique || code == constraint_primary_key) return Kind::unique;
  // Masking the low byte reduces an extended SQLite code to its primary code, so every busy or
  // locked variant counts; the unique checks above compare whole extended codes.
  if ((code & 0xff) == busy || (code & 0xff) == locked) return Kind::unavailable;
  if (code == too_big) return Kind::invalid_value;
  return Kind::other;
}

}  // namespace

void throw_statement_error(const soci::soci_error& e, Backend backend, std::string_view sql,
                           bool connection_lost) {
  std::string code;
  Kind kind = Kind::other;
  if (backend == Backend::postgresql) {
    if (const auto* pg = dynamic_cast<const soci::postgresql_soci_error*>(&e)) {
      code = "PostgreSQL " + pg->sqlstate();
      kind = postgresql_kind(pg->sqlstate());
    }
  } else if (const auto* lite = dynamic_cast<const soci::sqlite3_soci_error*>(&e)) {
    code = "SQLite " + std::to_string(lite->result());
    kind = sqlite_kind(lite->result());
  }
  // Checked after the code lookup, so a broken connection wins even over a code that mapped to
  // unique.
  if (connection_lost || e.get_error_category() == soci::soci_error::connection_error)
    kind = Kind::unavailable;

  std::string message = "database error";
  // Without a driver-specific error the code stays empty and the message reads "database error in:
  // <sql>"; with one it reads e.g. "database error (SQLite 2067) in: …".
  if (!code.empty()) message += " (" + code + ")";
  message += " in: ";
  message += sql;
  switch (kind) {
    case Kind::unique:
      throw UniqueViolation(std::move(message), std::move(code));
    case Kind::unavailable:
      throw Unavailable(std::move(message), std::move(code));
    case Kind::invalid_value:
      throw InvalidValue(std::move(message), std::move(code));
    case Kind::other:
      break;
  }
  throw DatabaseError(std::move(message), std::move(code));
}

void throw_open_error(const soci::soci_error& e) {
  throw Unavailable("database unreachable: " + e.get_error_message(), "");
}

}  // namespace quillet::store
