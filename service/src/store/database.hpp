#pragma once
// The connection pool and the two ways to reach the data:
//  - VenueDb: every statement is scoped to one venue. Its SQL must use the
//    placeholder :venue_id (checked on every call; a statement without it is a
//    programming error), and the venue id is bound by the store, never by a
//    handler. Handlers of signed-in requests only ever get a VenueDb.
//  - GlobalDb: the few statements that precede a venue (sign-in looks up the
//    venue by code, the token check loads the caller by id, the CLI creates
//    venues). Not handed to request handlers.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/errors.hpp"
#include "store/value.hpp"

namespace quillet::store {

class Connection;  // one SOCI session, borrowed from the pool

// Runs statements on one borrowed connection.
class Executor {
 public:
  explicit Executor(Connection& c) : conn_(c) {}
  std::vector<Row> query(std::string_view sql, const Params& p = {});
  std::optional<Row> query_one(std::string_view sql, const Params& p = {});
  std::int64_t exec(std::string_view sql, const Params& p = {});  // affected rows
  Backend backend() const;

 protected:
  Connection& conn_;
};

class VenueDb {
 public:
  VenueDb(Connection& c, std::string venue_id);
  const std::string& venue_id() const { return venue_id_; }
  std::vector<Row> query(std::string_view sql, Params p = {});
  std::optional<Row> query_one(std::string_view sql, Params p = {});
  std::int64_t exec(std::string_view sql, Params p = {});
  // Runs fn inside one transaction; rolls back when fn throws.
  void transaction(const std::function<void()>& fn);
  Backend backend() const;

 private:
  Params scoped(Params p, std::string_view sql) const;
  Connection& conn_;
  std::string venue_id_;
};

class GlobalDb : public Executor {
 public:
  using Executor::Executor;
  void transaction(const std::function<void()>& fn);
};

class Database {
 public:
  // url: a SQLite file path, or "postgresql://…"
  Database(const std::string& url, std::size_t pool_size);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  Backend backend() const;
  void migrate();  // checks the applied migrations, applies the rest (store/migrations.hpp)

  // Borrow a connection for the duration of fn.
  void with_venue(const std::string& venue_id, const std::function<void(VenueDb&)>& fn);
  void with_global(const std::function<void(GlobalDb&)>& fn);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Random 128-bit id as 32 lower-case hex characters.
std::string new_id();
// Current instant "yyyy-MM-ddTHH:MM:SSZ".
std::string now_instant();

}  // namespace quillet::store
