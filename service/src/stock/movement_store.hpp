#pragma once
// Reading the movement ledger: a time window in instants, optionally one
// type and one article, newest first.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/database.hpp"

namespace quillet::stock {

struct MovementFilter {
  std::string from_instant;  // inclusive
  std::string to_instant;    // exclusive
  std::optional<std::string> type;
  std::optional<std::string> item_id;
};

struct MovementLine {
  std::string id;
  std::string occurred_at;
  std::string type;
  std::string item_id;
  std::string item_name;
  std::string category;
  std::string unit;
  std::int64_t bar_change_milli = 0;
  std::int64_t storage_change_milli = 0;
  std::string reason;
  std::optional<std::string> notes;
  std::string staff_name;
};

// limit 0: all of them.
std::vector<MovementLine> find_movements(store::VenueDb& db, const MovementFilter& f,
                                         std::int64_t limit, std::int64_t offset);
std::int64_t count_movements(store::VenueDb& db, const MovementFilter& f);

}  // namespace quillet::stock
