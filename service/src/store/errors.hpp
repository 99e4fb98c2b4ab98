#pragma once
// Failed statements as the rest of the service sees them. The message keeps
// the statement's SQL template and the database's error code, never a bound
// value and never the database's own text: the driver appends every bound
// value (PIN hashes and lookup values, names, notes) to its messages, and
// PostgreSQL's details quote whole rows. Messages are safe to log and print.
#include <stdexcept>
#include <string>
#include <string_view>

namespace soci {
class soci_error;
}

namespace quillet::store {

enum class Backend { sqlite, postgresql };

class DatabaseError : public std::runtime_error {
 public:
  // code: "PostgreSQL 23505", "SQLite 2067", or "" when the driver gave none
  DatabaseError(std::string message, std::string code)
      : std::runtime_error(std::move(message)), code_(std::move(code)) {}
  const std::string& code() const { return code_; }

 private:
  std::string code_;
};

// A statement broke a UNIQUE constraint (the same on both databases), so
// callers can answer 409 for a taken value instead of a 500.
class UniqueViolation : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

// The database cannot serve now: the server is away, the connection broke,
// or SQLite's write lock stayed taken past the busy timeout. Worth a retry.
class Unavailable : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

// The database refused a value as data (a number out of its column's range,
// text it cannot store): the caller's input, not a fault of the service.
class InvalidValue : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

// Throws the store error for a driver error raised while running `sql`.
// `connection_lost` says whether the connection itself is gone.
[[noreturn]] void throw_statement_error(const soci::soci_error& e, Backend backend,
                                        std::string_view sql, bool connection_lost);
// Throws Unavailable for a connection that could not be opened. The driver's
// text is kept: it names the server and the reason, and no statement ran yet.
[[noreturn]] void throw_open_error(const soci::soci_error& e);

}  // namespace quillet::store
