#pragma once
// Counts attempts per key in a sliding window, in memory: a restart forgets
// them, which is acceptable for a lock-out of minutes.
//
// An attempt is counted before it is evaluated (reserve), so requests that
// arrive together cannot all pass the check before the first is counted; a
// caller gives the count back (release) when the attempt turned out not to
// be a failure.
//
// Memory and time are bounded whatever callers send: a key is at most
// kMaxKeyLength bytes, keeps at most its limit of timestamps, and at most
// max_keys keys are held. When full, the key asked about least recently goes:
// a key under attack is asked about all the time (refused attempts too), so
// wiping its count takes max_keys attempts under other keys between two of
// its own. Every call costs a few
// hash look-ups, independent of how many keys are held.
#include <chrono>
#include <cstdint>
#include <list>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillet::common {

struct Limit {
  std::string key;  // at most AttemptLimiter::kMaxKeyLength bytes
  std::size_t max_attempts;
  std::chrono::seconds window;
};

class AttemptLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::size_t kMaxKeyLength = 128;

  explicit AttemptLimiter(std::size_t max_keys);

  // Counts one attempt at `now` under every limit, or under none when any of
  // them is used up. Returns 0 when counted, else the seconds until every
  // used-up limit allows another attempt. Throws std::invalid_argument for a
  // key longer than kMaxKeyLength (callers build keys from checked parts).
  std::int64_t reserve(std::span<const Limit> limits, Clock::time_point now);
  // Takes back one attempt that reserve counted at `at` under key.
  void release(std::string_view key, Clock::time_point at);
  // Forgets every attempt under key.
  void reset(std::string_view key);

  std::size_t size() const;

 private:
  struct Entry {
    std::string key;
    std::chrono::seconds window;
    std::vector<Clock::time_point> times;  // oldest first, at most the limit's max_attempts
  };
  using Lru = std::list<Entry>;  // least recently used first

  Entry* find_in_use(std::string_view key, Clock::time_point now);
  Entry& find_or_add(const Limit& limit);
  void drop_expired_front(Clock::time_point now);
  void erase(Lru::iterator it);

  const std::size_t max_keys_;
  mutable std::mutex mutex_;
  Lru lru_;
  std::unordered_map<std::string_view, Lru::iterator> index_;  // views into lru_ keys
};

}  // namespace quillet::common
