/*
 * Keeps a process-wide map, guarded by cache_mutex, from staff id to the member's row and the time
 * it was loaded. current_caller answers from the map while an entry is younger than
 * kCallerCacheLifetime. Otherwise it reads the staff row from the global database and stores it.
 * forget_caller drops an entry so that the next call reads the store again.
 */
#include "identity/caller_cache.hpp"

#include <mutex>
#include <unordered_map>

namespace quillet::identity {

namespace {
using Clock = std::chrono::steady_clock;
struct Entry {
  CallerRecord record;
  Clock::time_point loaded;
};
std::mutex cache_mutex;
std::unordered_map<std::string, Entry> cache;

std::optional<CallerRecord> cached_caller(const std::string& staff_id) {
  std::lock_guard lock(cache_mutex);
  auto it = cache.find(staff_id);
  if (it == cache.end()) return std::nullopt;
  // An expired entry is removed only when it is looked up; others stay until the size bound
  // empties the map.
  if (Clock::now() - it->second.loaded >= kCallerCacheLifetime) {
    cache.erase(it);
    return std::nullopt;
  }
  return it->second.record;
}

void remember_caller(const CallerRecord& record) {
  std::lock_guard lock(cache_mutex);
  // Past 50000 entries the whole map is cleared at once instead of evicting single entries.
  if (cache.size() > 50000) cache.clear();  // bounded; refilled at one read per caller
  cache.insert_or_assign(record.staff_id, Entry{record, Clock::now()});
}
}  // namespace

std::optional<CallerRecord> current_caller(store::Database& db, const std::string& staff_id) {
  if (auto record = cached_caller(staff_id)) return record;
  std::optional<CallerRecord> record;
  db.with_global([&](store::GlobalDb& g) {
    auto row = g.query_one(
        "SELECT id, venue_id, role, display_name, is_active, credential_version FROM staff WHERE id = :id",
        {{"id", staff_id}});
    // A missing member is not cached, so every lookup of an unknown id reads the store.
    if (!row) return;
    record = CallerRecord{row->str("id"),           row->str("venue_id"),       row->str("role"),
                          row->str("display_name"), row->boolean("is_active"), row->integer("credential_version")};
    remember_caller(*record);
  });
  return record;
}

void forget_caller(const std::string& staff_id) {
  std::lock_guard lock(cache_mutex);
  cache.erase(staff_id);
}

}  // namespace quillet::identity
