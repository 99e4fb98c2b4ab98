#include "store/database.hpp"

#include <sodium.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <filesystem>
#include <mutex>

#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include "store/connection.hpp"
#include "store/migrations.hpp"

namespace quillet::store {

namespace {

constexpr auto kReconnectPause = std::chrono::milliseconds(500);

bool is_postgres_url(const std::string& url) {
  return url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0;
}

// ":name" occurs as a placeholder (not as a prefix of a longer name).
bool has_placeholder(std::string_view sql, std::string_view name) {
  std::size_t pos = 0;
  while ((pos = sql.find(name, pos)) != std::string_view::npos) {
    bool starts = pos > 0 && sql[pos - 1] == ':' && (pos < 2 || sql[pos - 2] != ':');
    std::size_t end = pos + name.size();
    bool ends = end == sql.size() || !(std::isalnum(static_cast<unsigned char>(sql[end])) || sql[end] == '_');
    if (starts && ends) return true;
    pos = end;
  }
  return false;
}

Value read_column(const soci::row& r, std::size_t c) {
  if (r.get_indicator(c) == soci::i_null) return {};
  switch (r.get_properties(c).get_data_type()) {
    case soci::dt_string:
    case soci::dt_xml:
    case soci::dt_blob: return r.get<std::string>(c);
    case soci::dt_integer: return std::int64_t(r.get<int>(c));
    case soci::dt_long_long: return std::int64_t(r.get<long long>(c));
    case soci::dt_unsigned_long_long: return std::int64_t(r.get<unsigned long long>(c));
    case soci::dt_double: return r.get<double>(c);
    case soci::dt_date: {
      std::tm t = r.get<std::tm>(c);
      char buf[32];
      std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &t);
      return std::string(buf);
    }
  }
  return {};
}

// Prepares a statement once per connection and SQL text (and the kinds of
// values bound), then re-runs it with new values: parsing and planning are
// a large share of a small query's cost.
Prepared& prepared(Connection& conn, std::string_view sql, const Params& params, bool rows) {
  std::string key(sql);
  key += rows ? "\x1fR" : "\x1fX";
  for (const auto& [name, value] : params.items()) {
    if (!has_placeholder(sql, name)) continue;
    key += '\x1f' + name + (std::holds_alternative<std::int64_t>(value) ? 'i'
                             : std::holds_alternative<double>(value)    ? 'd'
                                                                        : 's');
  }
  if (auto it = conn.statements.find(key); it != conn.statements.end()) return *it->second;
  if (conn.statements.size() >= 256) conn.statements.clear();  // bounded; rebuilt on demand

  auto p = std::make_unique<Prepared>(conn.session);
  if (rows) p->statement.exchange(soci::into(p->row));
  for (const auto& [name, value] : params.items()) {
    if (!has_placeholder(sql, name)) continue;
    auto& b = p->bound.emplace_back();
    b.name = name;
    if (std::holds_alternative<std::int64_t>(value)) {
      p->statement.exchange(soci::use(b.integer, name));
    } else if (std::holds_alternative<double>(value)) {
      p->statement.exchange(soci::use(b.real, name));
    } else {
      p->statement.exchange(soci::use(b.text, b.ind, name));
    }
  }
  p->statement.alloc();
  p->statement.prepare(std::string(sql));
  p->statement.define_and_bind();
  return *conn.statements.emplace(std::move(key), std::move(p)).first->second;
}

std::vector<Row> run(Connection& conn, std::string_view sql, const Params& params, bool rows,
                     std::int64_t* affected) {
  std::vector<Row> out;
  Prepared* p = nullptr;
  try {
    p = &prepared(conn, sql, params, rows);
    for (auto& b : p->bound) {
      for (const auto& [name, value] : params.items()) {
        if (name != b.name) continue;
        if (const auto* i = std::get_if<std::int64_t>(&value)) {
          b.integer = *i;
        } else if (const auto* d = std::get_if<double>(&value)) {
          b.real = *d;
        } else if (const auto* t = std::get_if<std::string>(&value)) {
          b.text = *t;
          b.ind = soci::i_ok;
        } else {
          b.text.clear();
          b.ind = soci::i_null;
        }
        break;
      }
    }
    bool got = p->statement.execute(true);
    if (affected) *affected = p->statement.get_affected_rows();
    if (rows && got) {
      // Column names once per result, not once per row.
      auto names = std::make_shared<std::vector<std::string>>();
      for (std::size_t c = 0; c < p->row.size(); ++c) {
        std::string name = p->row.get_properties(c).get_name();
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char ch) { return char(std::tolower(ch)); });
        names->push_back(std::move(name));
      }
      Row::Columns columns = std::move(names);
      while (got) {
        std::vector<Value> values;
        values.reserve(columns->size());
        for (std::size_t c = 0; c < columns->size(); ++c) values.push_back(read_column(p->row, c));
        out.emplace_back(columns, std::move(values));
        got = p->statement.fetch();
      }
    }
  } catch (const soci::soci_error& e) {
    // A statement that failed may be left mid-way: prepare it afresh next time.
    if (p) {
      for (auto it = conn.statements.begin(); it != conn.statements.end(); ++it)
        if (it->second.get() == p) {
          conn.statements.erase(it);
          break;
        }
    }
    conn.lost = conn.lost || conn.gone();
    throw_statement_error(e, conn.backend, sql, conn.lost);
  }
  return out;
}

void run_transaction(Connection& conn, const std::function<void()>& fn) {
  if (conn.tx_depth > 0) {  // joins the outer transaction
    fn();
    return;
  }
  // SQLite: take the write lock at the start, so that a read-then-write
  // transaction waits for the busy timeout instead of failing on upgrade.
  conn.execute(conn.backend == Backend::sqlite ? "BEGIN IMMEDIATE" : "BEGIN");
  conn.tx_depth = 1;
  try {
    fn();
    conn.execute("COMMIT");
    conn.tx_depth = 0;
  } catch (...) {
    conn.tx_depth = 0;
    try {
      conn.session << "ROLLBACK";
    } catch (const std::exception&) {
      // The connection already ended the transaction; the first error matters.
    }
    throw;
  }
}

}  // namespace

// --- Executor ----------------------------------------------------------------

std::vector<Row> Executor::query(std::string_view sql, const Params& p) {
  return run(conn_, sql, p, true, nullptr);
}

std::optional<Row> Executor::query_one(std::string_view sql, const Params& p) {
  auto rows = run(conn_, sql, p, true, nullptr);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

std::int64_t Executor::exec(std::string_view sql, const Params& p) {
  std::int64_t affected = 0;
  run(conn_, sql, p, false, &affected);
  return affected;
}

Backend Executor::backend() const { return conn_.backend; }

void GlobalDb::transaction(const std::function<void()>& fn) { run_transaction(conn_, fn); }

// --- VenueDb -----------------------------------------------------------------

VenueDb::VenueDb(Connection& c, std::string venue_id) : conn_(c), venue_id_(std::move(venue_id)) {}

Params VenueDb::scoped(Params p, std::string_view sql) const {
  if (!has_placeholder(sql, "venue_id"))
    throw std::logic_error("venue-scoped SQL without :venue_id: " + std::string(sql));
  for (const auto& [name, value] : p.items()) {
    if (name == "venue_id") throw std::logic_error("handlers never bind :venue_id themselves");
  }
  p.add("venue_id", venue_id_);
  return p;
}

std::vector<Row> VenueDb::query(std::string_view sql, Params p) {
  return run(conn_, sql, scoped(std::move(p), sql), true, nullptr);
}

std::optional<Row> VenueDb::query_one(std::string_view sql, Params p) {
  auto rows = run(conn_, sql, scoped(std::move(p), sql), true, nullptr);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

std::int64_t VenueDb::exec(std::string_view sql, Params p) {
  std::int64_t affected = 0;
  run(conn_, sql, scoped(std::move(p), sql), false, &affected);
  return affected;
}

void VenueDb::transaction(const std::function<void()>& fn) { run_transaction(conn_, fn); }

Backend VenueDb::backend() const { return conn_.backend; }

// --- Database (the pool) -------------------------------------------------------

struct Database::Impl {
  std::string url;
  Backend backend;
  std::size_t pool_size;
  std::mutex mutex;
  std::condition_variable available;
  std::vector<std::unique_ptr<Connection>> all;
  std::vector<Connection*> idle;
  std::chrono::steady_clock::time_point next_attempt;
  std::chrono::steady_clock::time_point last_connected;

  Connection& borrow() {
    std::unique_lock lock(mutex);
    for (;;) {
      if (!idle.empty()) {
        auto* c = idle.back();
        idle.pop_back();
        // After a database restart every pooled connection is dead; each is
        // replaced when it is next needed, so the service recovers by itself.
        if (!c->closed_by_server()) return *c;
        auto dead = take_out(*c);
        lock.unlock();
        dead.reset();
        lock.lock();
        continue;
      }
      if (all.size() < pool_size) {
        // Shortly after an attempt to connect failed, requests are answered
        // at once instead of each waiting for an attempt of its own to fail
        // (up to the connect timeout when the server does not answer).
        if (std::chrono::steady_clock::now() < next_attempt)
          throw Unavailable("database unreachable: waiting before the next attempt to connect", "");
        all.push_back(nullptr);  // reserve the slot while opening without the lock
        const auto attempt_started = std::chrono::steady_clock::now();
        lock.unlock();
        std::unique_ptr<Connection> c;
        try {
          c = std::make_unique<Connection>(url, backend);
        } catch (...) {
          lock.lock();
          all.erase(std::find(all.begin(), all.end(), nullptr));
          // An attempt begun while the server was still starting may fail
          // after another one got through; the server is back, so no pause.
          if (last_connected < attempt_started)
            next_attempt = std::chrono::steady_clock::now() + kReconnectPause;
          available.notify_one();
          throw;
        }
        lock.lock();
        last_connected = std::chrono::steady_clock::now();
        next_attempt = {};
        auto slot = std::find(all.begin(), all.end(), nullptr);
        *slot = std::move(c);
        return **slot;
      }
      available.wait(lock);
    }
  }

  // Returns a borrowed connection to the pool on every exit path.
  struct Lease {
    Impl& impl;
    Connection& conn;
    ~Lease() { impl.give_back(conn); }
  };

  void give_back(Connection& c) {
    std::unique_ptr<Connection> dead;
    {
      std::lock_guard lock(mutex);
      if (c.lost) {
        dead = take_out(c);  // its slot opens a fresh connection on demand
      } else {
        idle.push_back(&c);
      }
    }
    available.notify_one();
  }

  // Removes a connection from the pool; the caller closes it outside the lock.
  std::unique_ptr<Connection> take_out(Connection& c) {
    auto it = std::find_if(all.begin(), all.end(), [&](const auto& p) { return p.get() == &c; });
    auto out = std::move(*it);
    all.erase(it);
    return out;
  }
};

Database::Database(const std::string& url, std::size_t pool_size) : impl_(std::make_unique<Impl>()) {
  impl_->url = url;
  impl_->backend = is_postgres_url(url) ? Backend::postgresql : Backend::sqlite;
  impl_->pool_size = std::max<std::size_t>(1, pool_size);
  if (impl_->backend == Backend::sqlite) {
    // A pooled connection is only ever used by the thread that leased it, so
    // SQLite's per-call connection mutexes are pure cost. Only possible before
    // the library's first use; if that has passed, it stays serialised.
    static std::once_flag multithread;
    std::call_once(multithread, [] { sqlite_api::sqlite3_config(SQLITE_CONFIG_MULTITHREAD); });
    auto parent = std::filesystem::path(url).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent);
  }
  // Open one connection now so that a wrong address fails the start, not the first request.
  Impl::Lease first{*impl_, impl_->borrow()};
}

Database::~Database() = default;

Backend Database::backend() const { return impl_->backend; }

void Database::with_venue(const std::string& venue_id, const std::function<void(VenueDb&)>& fn) {
  Impl::Lease b{*impl_, impl_->borrow()};
  VenueDb db(b.conn, venue_id);
  fn(db);
}

void Database::with_global(const std::function<void(GlobalDb&)>& fn) {
  Impl::Lease b{*impl_, impl_->borrow()};
  GlobalDb db(b.conn);
  fn(db);
}

void Database::migrate() {
  with_global([](GlobalDb& db) { apply_migrations(db); });
}

std::string new_id() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium failed to initialise");
  unsigned char raw[16];
  randombytes_buf(raw, sizeof raw);
  char hex[33];
  sodium_bin2hex(hex, sizeof hex, raw, sizeof raw);
  return hex;
}

std::string now_instant() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

}  // namespace quillet::store
