#pragma once
// The stock's articles and their ledger. Every change of a quantity goes
// through book_movement, which writes the movement and moves the article's
// quantities by the same amounts in one transaction: an article's quantities
// are always the sums of its movements.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/database.hpp"

namespace quillet::stock {

struct Item {
  std::string id;
  std::string name;
  std::string category;
  std::string unit;
  std::int64_t bar_milli = 0;
  std::int64_t storage_milli = 0;
  std::int64_t min_milli = 0;
  std::optional<std::int64_t> cost_cents;
  std::int64_t selling_cents = 0;
};

// Who made a change: a member, or the system (imports, the demo) without an id.
struct Actor {
  std::optional<std::string> staff_id;
  std::string name;
};

struct Movement {
  std::string type;
  std::int64_t bar_change_milli = 0;
  std::int64_t storage_change_milli = 0;
  std::string reason;
  std::optional<std::string> notes;
  std::string occurred_at;  // instant
};

std::vector<Item> list_items(store::VenueDb& db);
std::optional<Item> find_item(store::VenueDb& db, const std::string& id);

// Writes the article with no stock and books its initial quantities as an
// item_created movement; the new id.
std::string create_item(store::VenueDb& db, const Item& item, const Actor& by,
                        const std::string& now);
// Name, category, unit, minimum and prices as given; the quantities stay.
void update_item(store::VenueDb& db, const Item& item, const std::string& now);

// Books a movement against the article; false when there is no such article.
// A change that would take a quantity below 0 is refused by the store.
bool book_movement(store::VenueDb& db, const std::string& item_id, const Movement& m,
                   const Actor& by);

// Books a run of movements (an import, the demo's history) in one go: the
// article moves by their sums and every movement is written, so the ledger
// holds as if each had been booked alone.
void book_movements(store::VenueDb& db, const std::string& item_id, const std::vector<Movement>& ms,
                    const Actor& by);

// Sets the article to absolute quantities (nothing keeps a quantity as it
// is): the difference to the row as it stands, locked, is booked as `m`.
// Two parallel adjustments are so both booked, each against the other's
// result. The booked movement; nothing when there is no such article.
std::optional<Movement> set_quantities(store::VenueDb& db, const std::string& item_id,
                                       std::optional<std::int64_t> bar_milli,
                                       std::optional<std::int64_t> storage_milli, Movement m,
                                       const Actor& by);

// Books the remaining stock out as item_deleted and marks the article
// deleted; its history stays. False when there is no such article.
bool delete_item(store::VenueDb& db, const std::string& item_id, const Actor& by,
                 const std::string& now);

}  // namespace quillet::stock
