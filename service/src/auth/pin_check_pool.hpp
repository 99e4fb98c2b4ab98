#pragma once
// PIN checks (Argon2id: tens of milliseconds of one core and 64 MB each at
// the default cost) run on a few threads of their own behind a short queue,
// at a lower scheduling priority than the request workers. However many
// sign-ins arrive, they use at most those threads' cores and memory and hold
// at most threads + max_waiting request workers; the rest are told to come
// back instead of queueing, so ordinary requests keep their workers and cores.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace quillet::auth {

class PinCheckPool {
 public:
  PinCheckPool(std::size_t threads, std::size_t max_waiting);
  ~PinCheckPool();
  PinCheckPool(const PinCheckPool&) = delete;
  PinCheckPool& operator=(const PinCheckPool&) = delete;

  // Runs check on a pool thread and waits for its answer (or its exception);
  // nullopt at once when every thread is busy and max_waiting checks wait.
  std::optional<bool> run(std::function<bool()> check);

  // One thread per four cores, at least one: sign-in never takes most of
  // the machine.
  static std::size_t default_threads();

 private:
  struct Job {
    std::function<bool()> check;
    std::promise<bool> answer;
  };
  void work();

  const std::size_t max_waiting_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> waiting_;
  std::size_t in_flight_ = 0;  // running or waiting
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace quillet::auth
