// The finance subsystem's routes. Everything here is management's; the
// accounting roles read the cash book and take its exports.
#include "finance/routes.hpp"

#include "finance/cashbook.hpp"
#include "finance/cashbook_verify.hpp"
#include "finance/export_routes.hpp"
#include "finance/images.hpp"
#include "finance/purchases.hpp"
#include "finance/settlements.hpp"
#include "finance/till_days.hpp"

namespace quillet::finance {

// Every POST route here requires the management roles. The GET routes for the cash book, its
// export, the purchase list and the stored images also admit the two named accounting roles. The
// GET routes for settlements, closing reports and the till stay with management.
void register_finance_routes(http::RouteTable& t) {
  using http::Family;
  const auto& management = http::roles::management;
  const auto readers = http::roles::management_and({"buchhaltung", "finance"});

  t.add("GET", Family::sv, "/kassenbuch", readers, list_entries);
  t.add("GET", Family::sv, "/kassenbuch/balance", readers, balance);
  t.add("GET", Family::sv, "/kassenbuch/summary", readers, revenue_summary);
  t.add("GET", Family::sv, "/kassenbuch/daily", readers, revenue_daily);
  t.add("GET", Family::sv, "/kassenbuch/verify", readers, verify);
  t.add("GET", Family::sv, "/kassenbuch/export/datev", readers, datev_export);
  t.add("POST", Family::sv, "/kassenbuch/{id}/storno", management, void_entry);
  t.add("POST", Family::sv, "/kassenbuch/{id}/korrektur", management, correct_entry);
  t.add("GET", Family::sv, "/purchases", readers, list_purchases);
  t.add("POST", Family::sv, "/purchases", management, add_purchase);
  // The two photo upload routes raise the body limit to the image limit plus 1 << 20 bytes
  // (1,048,576), which leaves room for the rest of the request.
  t.add("POST", Family::sv, "/settlements/extract-receipt", management, upload_receipt).max_body_bytes =
      kImageMaxBytes + (1 << 20);
  t.add("GET", Family::sv, "/finance/images/{id}", readers, image_file);
  // The literal path /settlements/review also fits the /settlements/{id} pattern on the next line;
  // keep both in mind when changing either.
  t.add("GET", Family::sv, "/settlements/review", management, settlements_of_day);
  t.add("GET", Family::sv, "/settlements/{id}", management, settlement_detail);
  t.add("POST", Family::sv, "/settlements/{id}/approve", management, approve_settlement);
  t.add("POST", Family::sv, "/settlements/{id}/reject", management, reject_settlement);
  t.add("POST", Family::sv, "/settlements/finalize-day", management, finalize_day);
  t.add("POST", Family::sv, "/settlements/extract-kassenschnitt", management, extract_closing_report)
      .max_body_bytes = kImageMaxBytes + (1 << 20);
  t.add("GET", Family::sv, "/kassenschnitt", management, closing_reports);
  t.add("POST", Family::sv, "/kassenschnitt", management, record_closing_report);
  // The till routes from here on are registered under a different Family value than the routes
  // above.
  t.add("GET", Family::tk, "/business-days/current", management, current_business_day);
  t.add("GET", Family::tk, "/business-days", management, business_day_on_date);
  t.add("GET", Family::tk, "/business-days/{id}/summary", management, business_day_summary);
  t.add("POST", Family::tk, "/business-days", management, open_business_day);
  t.add("POST", Family::tk, "/cash-entries", management, book_cash_entry);
  t.add("POST", Family::tk, "/extra-costs", management, book_extra_cost);
  t.add("POST", Family::tk, "/business-days/{id}/close", management, close_business_day);
  // The export routes are added by their own registration function after these.
  register_export_routes(t);
}

}  // namespace quillet::finance
