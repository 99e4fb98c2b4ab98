#pragma once
// An empty database for one test, removed afterwards: a SQLite file in a
// temporary directory, or, when QUILLET_TEST_PG holds a PostgreSQL server URL
// (e.g. postgresql://postgres@/postgres?host=/tmp/x&port=5439), a database
// created on that server and dropped with FORCE.
#include <string>

namespace quillet::test {

class ScratchDatabase {
 public:
  ScratchDatabase();
  ~ScratchDatabase();
  ScratchDatabase(const ScratchDatabase&) = delete;
  ScratchDatabase& operator=(const ScratchDatabase&) = delete;

  const std::string& url() const { return url_; }  // for store::Database and Settings::db
  const std::string& dir() const { return dir_; }  // a temporary directory for other files
  bool on_postgresql() const { return !pg_database_.empty(); }

 private:
  void remove();
  std::string dir_;
  std::string url_;
  std::string pg_server_;
  std::string pg_database_;
};

}  // namespace quillet::test
