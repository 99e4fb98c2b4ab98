/*
 * Runs a pass over every venue on a thread of its own, once at start and then each period, until
 * destruction sets stopping_, wakes the thread and joins it.
 */
#include "app/background_tasks.hpp"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "common/civil_time.hpp"
#include "team/auto_close.hpp"

namespace quillet::app {

void run_background_pass(store::Database& db) {
  std::vector<std::string> venues;
  db.with_global([&](store::GlobalDb& g) {
    for (const auto& row : g.query("SELECT id FROM venues ORDER BY id")) venues.push_back(row.str("id"));
  });
  for (const auto& venue_id : venues) {
    try {
      db.with_venue(venue_id, [](store::VenueDb& v) {
        team::close_forgotten_clock_outs(v, *common::parse_instant(store::now_instant()));
      });
    } catch (const std::exception& e) {
      std::fprintf(stderr, "background pass failed for a venue: %s\n", e.what());
    }
  }
}

BackgroundTasks::BackgroundTasks(store::Database& db, std::chrono::seconds period)
    : db_(db), period_(period), thread_([this] { loop(); }) {}

BackgroundTasks::~BackgroundTasks() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void BackgroundTasks::loop() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    // The pass runs without the lock, so the destructor can set stopping_ at once.
    lock.unlock();
    try {
      run_background_pass(db_);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "background pass failed: %s\n", e.what());
    }
    lock.lock();
    // The predicate ends the wait early once stopping_ is set.
    wake_.wait_for(lock, period_, [this] { return stopping_; });
  }
}

}  // namespace quillet::app
