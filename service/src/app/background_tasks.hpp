#pragma once
// Work the service does on its own, without a request: at start and then
// every period, for every venue. Today that is closing forgotten clock-outs,
// so that the review list is complete even when nobody opened it.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "store/database.hpp"

namespace quillet::app {

// One pass over every venue; a failure in one venue is logged and does not
// stop the others.
void run_background_pass(store::Database& db);

class BackgroundTasks {
 public:
  BackgroundTasks(store::Database& db, std::chrono::seconds period);
  ~BackgroundTasks();  // stops the thread and waits for a pass under way
  BackgroundTasks(const BackgroundTasks&) = delete;
  BackgroundTasks& operator=(const BackgroundTasks&) = delete;

 private:
  void loop();
  store::Database& db_;
  std::chrono::seconds period_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace quillet::app
