/*
 * Gives each test a throw-away database. By default that is a database file path inside a fresh
 * temporary directory. When QUILLET_TEST_PG names a server, it is instead a newly created
 * PostgreSQL database with a random name. remove drops that database and deletes the directory;
 * both the destructor and a failing constructor call it.
 */
#include "support/scratch_database.hpp"

#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <sodium.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace quillet::test {

namespace {

// postgresql://user@host/dbname?params → the same URL naming another database.
std::string with_database(const std::string& url, const std::string& database) {
  auto scheme = url.find("://");
  auto slash = url.find('/', scheme + 3);
  auto query = url.find('?', scheme + 3);
  if (slash == std::string::npos || (query != std::string::npos && slash > query)) slash = query;
  std::string head = slash == std::string::npos ? url : url.substr(0, slash);
  std::string tail = query == std::string::npos ? "" : url.substr(query);
  return head + "/" + database + tail;
}

std::string random_suffix() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium failed to initialise");
  // Six random bytes give twelve hex characters; hex needs one more byte for the terminating NUL.
  unsigned char raw[6];
  randombytes_buf(raw, sizeof raw);
  char hex[13];
  sodium_bin2hex(hex, sizeof hex, raw, sizeof raw);
  return hex;
}

}  // namespace

ScratchDatabase::ScratchDatabase() {
  char tmpl[] = "/tmp/quillet-test-XXXXXX";
  // mkdtemp replaces the X's in place, so tmpl holds the created path afterwards.
  if (!::mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
  dir_ = tmpl;
  url_ = dir_ + "/service.db";
  try {
    if (const char* pg = std::getenv("QUILLET_TEST_PG"); pg && *pg) {
      pg_server_ = pg;
      pg_database_ = "quillet_test_" + random_suffix();
      soci::session admin(*soci::factory_postgresql(), pg_server_);
      admin << "CREATE DATABASE " + pg_database_;
      url_ = with_database(pg_server_, pg_database_);
    }
  } catch (...) {
    pg_database_.clear();
    remove();
    throw;
  }
}

ScratchDatabase::~ScratchDatabase() {
  remove();
}

void ScratchDatabase::remove() {
  if (!pg_database_.empty()) {
    try {
      soci::session admin(*soci::factory_postgresql(), pg_server_);
      // WITH (FORCE) ends any sessions still connected to the database, which would otherwise
      // block the drop.
      admin << "DROP DATABASE IF EXISTS " + pg_database_ + " WITH (FORCE)";
    } catch (const std::exception&) {
      // A database left behind on a throw-away test server is harmless.
    }
  }
  std::error_code ec;
  // The error_code overload does not throw, so the destructor cannot throw from here.
  std::filesystem::remove_all(dir_, ec);
}

}  // namespace quillet::test
