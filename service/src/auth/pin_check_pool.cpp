#include "auth/pin_check_pool.hpp"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace quillet::auth {

PinCheckPool::PinCheckPool(std::size_t threads, std::size_t max_waiting)
    : max_waiting_(max_waiting) {
  threads = std::max<std::size_t>(threads, 1);
  threads_.reserve(threads);
  for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

PinCheckPool::~PinCheckPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

std::size_t PinCheckPool::default_threads() {
  return std::max<std::size_t>(1, std::thread::hardware_concurrency() / 4);
}

std::optional<bool> PinCheckPool::run(std::function<bool()> check) {
  std::future<bool> answer;
  {
    std::lock_guard lock(mutex_);
    if (in_flight_ >= threads_.size() + max_waiting_) return std::nullopt;
    ++in_flight_;
    waiting_.push_back(Job{std::move(check), {}});
    answer = waiting_.back().answer.get_future();
  }
  wake_.notify_one();
  return answer.get();
}

void PinCheckPool::work() {
  // Below the request workers: when cores are short, ordinary requests go
  // first and sign-ins wait a little longer.
  setpriority(PRIO_PROCESS, gettid(), 10);
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
      if (waiting_.empty()) return;  // stopping and nothing left
      job = std::move(waiting_.front());
      waiting_.pop_front();
    }
    bool result = false;
    std::exception_ptr failure;
    try {
      result = job.check();
    } catch (...) {
      failure = std::current_exception();
    }
    {
      // Free the slot before answering: whoever sees the answer may run the next check.
      std::lock_guard lock(mutex_);
      --in_flight_;
    }
    if (failure) {
      job.answer.set_exception(failure);
    } else {
      job.answer.set_value(result);
    }
  }
}

}  // namespace quillet::auth
