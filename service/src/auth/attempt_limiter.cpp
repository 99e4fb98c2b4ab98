/*
 * Keeps, per key, the times of recent attempts oldest first; each public method takes the mutex,
 * and expired times are pruned only when a key is read or recorded.
 */
#include "auth/attempt_limiter.hpp"

namespace quillet::auth {

AttemptLimiter::AttemptLimiter(std::size_t max_attempts, std::chrono::seconds window)
    : max_attempts_(max_attempts), window_(window) {}

void AttemptLimiter::prune(std::deque<Clock::time_point>& times, Clock::time_point now) const {
  while (!times.empty() && times.front() + window_ <= now) times.pop_front();
}

// Keeps memory bounded when many distinct keys (codes, addresses) are tried.
void AttemptLimiter::sweep(Clock::time_point now) {
  // Below 10000 keys nothing is swept; from there on every key is pruned and emptied keys are
  // dropped.
  if (attempts_.size() < 10000) return;
  for (auto it = attempts_.begin(); it != attempts_.end();) {
    prune(it->second, now);
    it = it->second.empty() ? attempts_.erase(it) : std::next(it);
  }
}

std::int64_t AttemptLimiter::retry_after(const std::string& key, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  auto it = attempts_.find(key);
  if (it == attempts_.end()) return 0;
  prune(it->second, now);
  if (it->second.size() < max_attempts_) return 0;
  // The oldest kept attempt frees a slot when it leaves the window: with a 60-second window and
  // the oldest 10 seconds ago, 50 seconds remain. Rounded up and at least 1, so a full key never
  // gets 0.
  auto wait = it->second.front() + window_ - now;
  auto seconds = std::chrono::ceil<std::chrono::seconds>(wait).count();
  return seconds < 1 ? 1 : seconds;
}

void AttemptLimiter::record(const std::string& key, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  sweep(now);
  auto& times = attempts_[key];
  prune(times, now);
  times.push_back(now);
}

void AttemptLimiter::reset(const std::string& key) {
  std::lock_guard lock(mutex_);
  attempts_.erase(key);
}

}  // namespace quillet::auth
