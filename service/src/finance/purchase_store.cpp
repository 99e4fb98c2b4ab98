/*
 * Records a purchase. A cash purchase is first booked into the cash book as an expense, and the
 * purchase row is linked to that entry; any other method stores the purchase without an entry.
 */
#include "finance/purchase_store.hpp"

namespace quillet::finance {

std::string record_purchase(store::VenueDb& db, const NewPurchase& p, const Finaliser& by) {
  const auto id = store::new_id();
  // Both writes sit in one transaction; the cash entry takes the purchase's time as its finalised
  // time.
  db.transaction([&] {
    std::optional<std::string> entry;
    if (p.payment_method == "cash") {
      NewCashEntry e;
      e.business_date = p.business_date;
      e.entry_type = "ausgabe";
      e.description = "Einkauf: " + p.description;
      e.ausgaben_cents = p.amount_cents;
      e.finalized_at = p.created_at;
      entry = append_entry(db, e, by).id;
    }
    db.exec(
        "INSERT INTO finance_purchases (id, venue_id, created_at, business_date, staff_id, staff_name, "
        "description, amount_cents, payment_method, category, receipt_image_id, cashbook_entry_id) "
        "VALUES (:id, :venue_id, :at, :day, :staff, :name, :description, :amount, :method, :category, "
        ":image, :entry)",
        {{"id", id},
         {"at", p.created_at},
         {"day", p.business_date},
         {"staff", by.staff_id},
         {"name", by.name},
         {"description", p.description},
         {"amount", p.amount_cents},
         {"method", p.payment_method},
         {"category", p.category},
         {"image", store::opt(p.receipt_image_id)},
         {"entry", store::opt(entry)}});
  });
  return id;
}

}  // namespace quillet::finance
