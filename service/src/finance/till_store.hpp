#pragma once
// The daily till in the store: business days, the till's movements and the
// day's external costs. Opening and closing change a day in one statement
// each, so two parallel requests cannot both succeed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/database.hpp"

namespace quillet::finance {

struct TillDay {
  std::string id;
  std::string business_date;
  std::string status;  // open, needs_review, closed
  std::int64_t starting_float_cents = 0;
  std::optional<std::int64_t> counted_drawer_cents;
};

std::optional<TillDay> till_day(store::VenueDb& db, const std::string& id);
std::optional<TillDay> till_day_on(store::VenueDb& db, const std::string& business_date);

// The new day's id, or nothing when the venue already has a day on that
// date (the unique key decides, not an earlier read). Days opened before it
// and never closed are marked for review. Call it outside a transaction: on
// PostgreSQL the refused insert would spoil the caller's.
std::optional<std::string> open_till_day(store::VenueDb& db, const std::string& business_date,
                                         std::int64_t starting_float_cents, const std::string& by,
                                         const std::string& at);
// False when the day is already closed (or is no day of the venue).
bool close_till_day(store::VenueDb& db, const std::string& id, std::optional<std::int64_t> counted_drawer_cents,
                    const std::string& by, const std::string& at);

// Inside the caller's transaction: holds the day's row until the booking is
// written, so that a parallel closing waits for it. Nothing when the venue
// has no such day.
std::optional<TillDay> lock_till_day(store::VenueDb& db, const std::string& id);

struct TillMovement {
  std::string id;
  std::string source_type;  // bar_cash, payout
  std::int64_t amount_cents = 0;
  std::optional<std::string> note;
  bool counts_as_cost = false;
  std::optional<std::string> cost_category;
};

struct TillExtraCost {
  std::string id;
  std::string label;
  std::int64_t amount_cents = 0;
  std::string category;
  std::string paid_from;  // privat, bank, kasse
  std::optional<std::string> note;
};

// Both return the new record's id.
std::string add_till_movement(store::VenueDb& db, const std::string& day_id, const TillMovement& m,
                              const std::string& by, const std::string& at);
std::string add_till_extra_cost(store::VenueDb& db, const std::string& day_id, const TillExtraCost& c,
                                const std::string& by, const std::string& at);

std::vector<TillMovement> till_movements(store::VenueDb& db, const std::string& day_id);
std::vector<TillExtraCost> till_extra_costs(store::VenueDb& db, const std::string& day_id);

}  // namespace quillet::finance
