#include "store/connection.hpp"

#include <poll.h>

#include <libpq-fe.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include "store/errors.hpp"

namespace quillet::store {

namespace {

// Without a limit, a server that drops packets holds a request for as long
// as the operating system keeps trying to connect.
std::string with_connect_timeout(const std::string& url) {
  if (url.find("connect_timeout=") != std::string::npos) return url;
  return url + (url.find('?') == std::string::npos ? "?" : "&") + "connect_timeout=5";
}

// The backends' type information is not exported by the SOCI libraries, so
// the sanitizer's check of the downcast cannot link; the backend is known
// from how the session was opened.
__attribute__((no_sanitize("vptr"))) PGconn* postgresql_handle(soci::session& s) {
  return static_cast<soci::postgresql_session_backend*>(s.get_backend())->conn_;
}

__attribute__((no_sanitize("vptr"))) sqlite_api::sqlite3* sqlite_handle(soci::session& s) {
  return static_cast<soci::sqlite3_session_backend*>(s.get_backend())->conn_;
}

}  // namespace

Connection::Connection(const std::string& url, Backend b) : backend(b) {
  try {
    if (backend == Backend::postgresql) {
      session.open(*soci::factory_postgresql(), with_connect_timeout(url));
    } else {
      session.open(*soci::factory_sqlite3(), "db=\"" + url + "\"");
      // Tells a UNIQUE violation apart from other constraints without reading
      // the message.
      sqlite_api::sqlite3_extended_result_codes(sqlite_handle(session), 1);
      session << "PRAGMA busy_timeout = 5000";
      session << "PRAGMA journal_mode = WAL";
      session << "PRAGMA synchronous = NORMAL";
      session << "PRAGMA foreign_keys = ON";
    }
  } catch (const soci::soci_error& e) {
    throw_open_error(e);
  }
}

bool Connection::closed_by_server() {
  if (backend != Backend::postgresql) return false;
  PGconn* pg = postgresql_handle(session);
  if (PQstatus(pg) != CONNECTION_OK) return true;
  // An idle session expects nothing from the server: anything readable is
  // its farewell or the end of the stream.
  pollfd p{PQsocket(pg), POLLIN, 0};
  return ::poll(&p, 1, 0) != 0;
}

bool Connection::gone() {
  return backend == Backend::postgresql && PQstatus(postgresql_handle(session)) != CONNECTION_OK;
}

void Connection::execute(const std::string& sql) {
  try {
    session << sql;
  } catch (const soci::soci_error& e) {
    lost = lost || gone();
    throw_statement_error(e, backend, sql, lost);
  }
}

}  // namespace quillet::store
