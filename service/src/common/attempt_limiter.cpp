#include "common/attempt_limiter.hpp"

#include <algorithm>
#include <stdexcept>

namespace quillet::common {

namespace {
void prune(std::vector<AttemptLimiter::Clock::time_point>& times, std::chrono::seconds window,
           AttemptLimiter::Clock::time_point now) {
  auto live = std::find_if(times.begin(), times.end(), [&](auto t) { return t + window > now; });
  times.erase(times.begin(), live);
}
}  // namespace

AttemptLimiter::AttemptLimiter(std::size_t max_keys) : max_keys_(max_keys < 1 ? 1 : max_keys) {
  index_.reserve(max_keys_);
}

std::size_t AttemptLimiter::size() const {
  std::lock_guard lock(mutex_);
  return index_.size();
}

void AttemptLimiter::erase(Lru::iterator it) {
  index_.erase(it->key);
  lru_.erase(it);
}

// At most two entries per call: enough to keep up with the one or few keys
// each call adds, without a sweep whose cost grows with the table.
void AttemptLimiter::drop_expired_front(Clock::time_point now) {
  for (int i = 0; i < 2 && !lru_.empty(); ++i) {
    auto& front = lru_.front();
    if (!front.times.empty() && front.times.back() + front.window > now) return;
    erase(lru_.begin());
  }
}

// A key asked about is in use, refused or not: it moves to the back, so a key
// under attack is never the least recently used.
AttemptLimiter::Entry* AttemptLimiter::find_in_use(std::string_view key, Clock::time_point now) {
  auto it = index_.find(key);
  if (it == index_.end()) return nullptr;
  lru_.splice(lru_.end(), lru_, it->second);
  auto& entry = *it->second;
  prune(entry.times, entry.window, now);
  return &entry;
}

AttemptLimiter::Entry& AttemptLimiter::find_or_add(const Limit& limit) {
  if (auto it = index_.find(limit.key); it != index_.end()) {
    it->second->window = limit.window;
    return *it->second;
  }
  if (index_.size() >= max_keys_) erase(lru_.begin());
  lru_.push_back(Entry{limit.key, limit.window, {}});
  index_.emplace(lru_.back().key, std::prev(lru_.end()));
  return lru_.back();
}

std::int64_t AttemptLimiter::reserve(std::span<const Limit> limits, Clock::time_point now) {
  for (const auto& limit : limits)
    if (limit.key.size() > kMaxKeyLength) throw std::invalid_argument("attempt key too long");
  std::lock_guard lock(mutex_);
  drop_expired_front(now);
  std::int64_t wait = 0;
  for (const auto& limit : limits) {
    auto* entry = find_in_use(limit.key, now);
    if (!entry || entry->times.size() < limit.max_attempts) continue;
    // The oldest attempt that has to leave the window before one more fits.
    auto frees_at = entry->times[entry->times.size() - limit.max_attempts] + limit.window;
    auto seconds = std::chrono::ceil<std::chrono::seconds>(frees_at - now).count();
    wait = std::max<std::int64_t>(wait, std::max<std::int64_t>(seconds, 1));
  }
  if (wait > 0) return wait;
  for (const auto& limit : limits) {
    auto& times = find_or_add(limit).times;
    times.insert(std::upper_bound(times.begin(), times.end(), now), now);
  }
  return 0;
}

void AttemptLimiter::release(std::string_view key, Clock::time_point at) {
  std::lock_guard lock(mutex_);
  auto it = index_.find(key);
  if (it == index_.end()) return;
  auto& times = it->second->times;
  if (auto t = std::find(times.begin(), times.end(), at); t != times.end()) times.erase(t);
  if (times.empty()) erase(it->second);
}

void AttemptLimiter::reset(std::string_view key) {
  std::lock_guard lock(mutex_);
  if (auto it = index_.find(key); it != index_.end()) erase(it->second);
}

}  // namespace quillet::common
