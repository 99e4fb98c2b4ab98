#pragma once
// One pooled database session with its prepared statements. Private to the
// store: handlers reach it only through VenueDb / GlobalDb.
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include <soci/soci.h>

#include "store/database.hpp"

namespace quillet::store {

// A value bound to a prepared statement; SOCI keeps a pointer to it.
struct Bound {
  std::string name;
  std::string text;
  long long integer = 0;
  double real = 0;
  soci::indicator ind = soci::i_ok;
};

struct Prepared {
  explicit Prepared(soci::session& s) : statement(s) {}
  soci::row row;  // declared before the statement, which refers to it
  std::deque<Bound> bound;
  soci::statement statement;
};

class Connection {
 public:
  // Opens a session; throws Unavailable when the database cannot be reached.
  Connection(const std::string& url, Backend backend);

  // The server closed this idle connection (PostgreSQL restarted or ended the
  // session): it would fail its next statement. Asks the socket, not the
  // server, so it costs no round trip.
  bool closed_by_server();
  // After a failed statement: whether the connection itself is gone.
  bool gone();
  // Runs a statement that binds nothing (transaction control), with the
  // store's error translation.
  void execute(const std::string& sql);

  soci::session session;
  Backend backend;
  int tx_depth = 0;
  // Set when a statement found the connection gone; the pool replaces it.
  bool lost = false;
  // Declared after the session: statements are finalised before it closes.
  std::unordered_map<std::string, std::unique_ptr<Prepared>> statements;
};

}  // namespace quillet::store
