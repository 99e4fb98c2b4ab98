#pragma once
// Counts attempts per key in a sliding window, in memory: a restart forgets
// them, which is acceptable for a lock-out of minutes.
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace quillet::auth {

class AttemptLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  AttemptLimiter(std::size_t max_attempts, std::chrono::seconds window);

  // Seconds until another attempt is allowed; 0 when it is allowed now.
  std::int64_t retry_after(const std::string& key, Clock::time_point now);
  void record(const std::string& key, Clock::time_point now);
  void reset(const std::string& key);

 private:
  void prune(std::deque<Clock::time_point>& times, Clock::time_point now) const;
  void sweep(Clock::time_point now);

  std::size_t max_attempts_;
  std::chrono::seconds window_;
  std::mutex mutex_;
  std::unordered_map<std::string, std::deque<Clock::time_point>> attempts_;
};

}  // namespace quillet::auth
