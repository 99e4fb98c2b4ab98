/*
 * Keeps a process-wide map from staff id to caller record and load time, behind one mutex. Reads
 * drop entries older than kCallerCacheLifetime, writes replace by id, and forget_caller removes
 * one id.
 */
#include "auth/caller_cache.hpp"

#include <mutex>
#include <unordered_map>

namespace quillet::auth {

namespace {
using Clock = std::chrono::steady_clock;
struct Entry {
  CallerRecord record;
  Clock::time_point loaded;
};
std::mutex cache_mutex;
std::unordered_map<std::string, Entry> cache;
}  // namespace

std::optional<CallerRecord> cached_caller(const std::string& staff_id) {
  std::lock_guard lock(cache_mutex);
  auto it = cache.find(staff_id);
  if (it == cache.end()) return std::nullopt;
  // Age is checked on read and the stale entry erased: an entry loaded at t already misses on a
  // read at t+5 s.
  if (Clock::now() - it->second.loaded >= kCallerCacheLifetime) {
    cache.erase(it);
    return std::nullopt;
  }
  return it->second.record;
}

void remember_caller(const CallerRecord& record) {
  std::lock_guard lock(cache_mutex);
  if (cache.size() > 50000) cache.clear();  // bounded; refilled at one read per caller
  cache.insert_or_assign(record.staff_id, Entry{record, Clock::now()});
}

void forget_caller(const std::string& staff_id) {
  std::lock_guard lock(cache_mutex);
  cache.erase(staff_id);
}

}  // namespace quillet::auth
