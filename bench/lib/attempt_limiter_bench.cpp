// The sign-in attempt limiter under a flood of distinct keys: heap in use
// and time per attempt as the number of keys grows past what it holds.
// Built and run by bench/signin-abuse.
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "common/attempt_limiter.hpp"

using quillet::common::AttemptLimiter;
using quillet::common::Limit;

namespace {
std::size_t heap_in_use() {
  return mallinfo2().uordblks;
}

// CPU time of this thread: the machine is shared, wall time would count the
// other processes' turns.
double cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// A sign-in's three keys, as the service builds them, for a code and address.
std::int64_t attempt(AttemptLimiter& l, std::size_t n, AttemptLimiter::Clock::time_point now) {
  const std::string code = "CODE-" + std::to_string(n);
  const std::string address = "10." + std::to_string(n / 65536 % 256) + "." +
                              std::to_string(n / 256 % 256) + "." + std::to_string(n % 256);
  const Limit limits[] = {{"a|" + code + "|" + address, 5, std::chrono::minutes(15)},
                          {"v|" + code, 50, std::chrono::minutes(15)},
                          {"r|" + address, 60, std::chrono::minutes(1)}};
  return l.reserve(limits, now);
}
}  // namespace

int main() {
  const std::size_t max_keys = 100000;  // as the service holds
  const auto base = heap_in_use();
  AttemptLimiter limiter(max_keys);
  std::printf(
      "limiter: at most %zu keys; each attempt counts under 3 keys (venue+address, venue, "
      "address)\n",
      max_keys);
  std::printf("%12s %12s %14s %20s\n", "attempts", "keys held", "heap in use",
              "CPU time per attempt");
  std::size_t done = 0;
  auto now = AttemptLimiter::Clock::now();
  for (std::size_t target : {1000, 10000, 33334, 100000, 300000, 1000000}) {
    const double start = cpu_seconds();
    const std::size_t from = done;
    for (; done < target; ++done) attempt(limiter, done, now);
    const double seconds = cpu_seconds() - start;
    std::printf("%12zu %12zu %11.1f MB %17.2f us\n", done, limiter.size(),
                (heap_in_use() - base) / 1e6, seconds * 1e6 / double(done - from));
  }
  // With the table full, time per attempt on distinct keys at 100,000 held.
  const double start = cpu_seconds();
  const std::size_t extra = 200000;
  for (std::size_t i = 0; i < extra; ++i) attempt(limiter, done + i, now);
  const double seconds = cpu_seconds() - start;
  std::printf("full table (%zu keys): %.2f us per attempt over %zu new codes\n", limiter.size(),
              seconds * 1e6 / double(extra), extra);
  return 0;
}
