/*
 * Test fixtures for the finance routes: a venue with every role, cash-book day closings written
 * through the cash book's own append function, settlements inserted as raw rows, and a one-file
 * multipart image upload. Two static tables describe the finance routes: probes give each route's
 * method and path, the record kind that fills a placeholder or body field, a query suffix and a
 * body. Record kinds give the SQL that selects, for a :venue_id, the record a probe names; the
 * kind names used in probes are those listed in finance_record_kinds.
 */
#include "support/finance_venue.hpp"

#include "http/route_table.hpp"

namespace quillet::test {

// Same as a role venue with all roles; pin_base is passed through unchanged.
RoleVenue make_finance_venue(TestService& service, const std::string& code, int pin_base) {
  return make_role_venue(service, code, http::roles::all, pin_base);
}

// Goes through finance::append_entry rather than an INSERT, so the entry is written by the cash
// book's own code; the owner is recorded as the author.
finance::CashEntry add_day_closing(TestService& service, const RoleVenue& v, const std::string& day,
                                   std::int64_t bar_cents, std::int64_t ec_cents) {
  // Filled inside the venue callback and returned by value after it.
  finance::CashEntry written;
  service.with_venue(v.id, [&](store::VenueDb& db) {
    finance::NewCashEntry e;
    e.business_date = day;
    e.entry_type = "tagesabschluss";
    e.description = "Tagesabschluss " + day;
    e.bar_cents = bar_cents;
    e.ec_cents = ec_cents;
    written = finance::append_entry(db, e, {v.person("owner").id, "Katrin owner"});
  });
  return written;
}

std::string tiny_png() {
  // The explicit length of 33 is needed because the literal holds zero bytes, where the
  // constructor would otherwise stop.
  return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89", 33);
}

// The boundary "FiN" must match the one upload_image declares in its Content-Type header. The part
// is always labelled image/png, whatever the bytes are.
std::string image_form(const std::string& bytes, const std::string& file_name) {
  return "--FiN\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" + file_name +
         "\"\r\nContent-Type: image/png\r\n\r\n" + bytes + "\r\n--FiN--\r\n";
}

HttpResult upload_image(TestService& service, const std::string& path, const std::string& token,
                        const std::string& bytes) {
  Headers headers{{"Content-Type", "multipart/form-data; boundary=FiN"}};
  // An empty token sends no Authorization header, for unauthenticated requests.
  if (!token.empty()) headers.push_back({"Authorization", bearer(token)});
  return service.request("POST", path, image_form(bytes), headers);
}

const std::vector<RouteProbe>& finance_route_probes() {
  // Built once and shared. Each entry lists "METHOD path", then a map from a placeholder or field
  // to a record kind, a query suffix, and a JSON body. For example, storno fills {id} with the
  // cash_entry record.
  static const std::vector<RouteProbe> probes{
      {"GET /api/v1/sv/kassenbuch", {}, "?month=2026-03"},
      {"GET /api/v1/sv/kassenbuch/balance"},
      {"GET /api/v1/sv/kassenbuch/summary", {}, "?date_from=2026-03-01&date_to=2026-03-31"},
      {"GET /api/v1/sv/kassenbuch/daily", {}, "?date_from=2026-03-01&date_to=2026-03-31"},
      {"GET /api/v1/sv/kassenbuch/verify"},
      {"GET /api/v1/sv/kassenbuch/export/datev", {}, "?from=2026-03-01&to=2026-03-31"},
      {"GET /api/v1/sv/reports/venue/export", {}, "?date_from=2026-03-01&date_to=2026-03-31"},
      {"GET /api/v1/sv/exports/last"},
      {"POST /api/v1/sv/kassenbuch/{id}/storno", {{"id", "cash_entry"}}, {}, {{"reason", "Probe"}}},
      {"POST /api/v1/sv/kassenbuch/{id}/korrektur",
       {{"id", "cash_entry"}},
       {},
       {{"reason", "Probe"}, {"einnahmen_bar_cents", 1}}},
      {"GET /api/v1/sv/purchases", {}, "?month=2026-03"},
      // Writes to the caller's own venue only.
      {"POST /api/v1/sv/purchases"},
      {"POST /api/v1/sv/settlements/extract-receipt"},
      {"GET /api/v1/sv/finance/images/{id}", {{"id", "finance_image"}}},
      {"GET /api/v1/sv/settlements/review", {}, "?business_date=2026-03-10"},
      {"GET /api/v1/sv/settlements/{id}", {{"id", "settlement"}}},
      {"POST /api/v1/sv/settlements/{id}/approve", {{"id", "settlement"}}},
      {"POST /api/v1/sv/settlements/{id}/reject", {{"id", "settlement"}}, {}, {{"reason", "Probe"}}},
      // The day is the caller's venue's own: no record of another venue is named.
      {"POST /api/v1/sv/settlements/finalize-day", {}, {}, {{"business_date", "2026-03-10"}}},
      {"POST /api/v1/sv/settlements/extract-kassenschnitt"},
      {"GET /api/v1/sv/kassenschnitt", {}, "?business_date=2026-03-10"},
      {"POST /api/v1/sv/kassenschnitt"},
      {"GET /api/v1/tk/business-days/current"},
      // The date names the demo's day as its id would: another venue finds none.
      {"GET /api/v1/tk/business-days", {{"business_date", "till_day"}}, "?business_date=2026-03-11"},
      {"GET /api/v1/tk/business-days/{id}/summary", {{"id", "till_day"}}},
      // Opens the caller's own venue's day only.
      {"POST /api/v1/tk/business-days", {}, {}, {{"starting_float_cents", 100}}},
      {"POST /api/v1/tk/cash-entries",
       {{"business_day_id", "till_day"}},
       {},
       {{"business_day_id", "{till_day}"}, {"source_type", "payout"}, {"amount_cents", 100}}},
      {"POST /api/v1/tk/extra-costs",
       {{"business_day_id", "till_day"}},
       {},
       {{"business_day_id", "{till_day}"}, {"label", "Probe"}, {"amount_cents", 100}, {"category", "sonstiges"},
        {"paid_from", "bank"}}},
      {"POST /api/v1/tk/business-days/{id}/close", {{"id", "till_day"}}},
  };
  return probes;
}

const std::vector<RecordKind>& finance_record_kinds() {
  // cash_entry takes the newest day closing that is not itself a reversal (reverses_entry_id IS
  // NULL) by entry_number. settlement takes the earliest submitted one; till_day takes the latest
  // business day.
  static const std::vector<RecordKind> kinds{
      {"cash_entry",
       "SELECT id FROM cashbook_entries WHERE venue_id = :venue_id AND entry_type = 'tagesabschluss' "
       "AND reverses_entry_id IS NULL ORDER BY entry_number DESC LIMIT 1"},
      {"finance_image", "SELECT id FROM finance_images WHERE venue_id = :venue_id ORDER BY uploaded_at, id LIMIT 1"},
      {"settlement",
       "SELECT id FROM settlements WHERE venue_id = :venue_id AND status = 'submitted' ORDER BY business_date, id "
       "LIMIT 1"},
      {"till_day", "SELECT id FROM till_business_days WHERE venue_id = :venue_id ORDER BY business_date DESC LIMIT 1"},
  };
  return kinds;
}

}  // namespace quillet::test

namespace quillet::test {

// Only cash and EC are set; the other amounts are 0. betrag and endbetrag are both the sum, so
// 3000 + 1500 stores 4500. submitted_at is NULL for "draft" and day + "T23:40:00Z" for any other
// status.
std::string add_settlement(TestService& service, const RoleVenue& v, const std::string& staff_role,
                           const std::string& day, const std::string& status, std::int64_t cash_cents,
                           std::int64_t ec_cents) {
  const auto id = store::new_id();
  service.with_venue(v.id, [&](store::VenueDb& db) {
    db.exec(
        "INSERT INTO settlements (id, venue_id, staff_id, staff_name, business_date, status, submitted_at, "
        "cash_total_cents, ec_total_cents, trinkgeld_cents, gutscheine_cents, storno_cents, sonstiges_cents, "
        "betrag_cents, surcharge_cents, endbetrag_cents, notes, created_at) VALUES (:id, :venue_id, :staff, "
        ":name, :day, :status, :submitted, :cash, :ec, 0, 0, 0, 0, :total, 0, :total, '', :day)",
        {{"id", id},
         {"staff", v.person(staff_role).id},
         {"name", "Person " + staff_role},
         {"day", day},
         {"status", status},
         {"submitted", status == "draft" ? store::Value{} : store::Value{day + "T23:40:00Z"}},
         {"cash", cash_cents},
         {"ec", ec_cents},
         {"total", cash_cents + ec_cents}});
    // Adds one EC transaction (seq 1, card 4242) carrying the whole EC amount.
    db.exec(
        "INSERT INTO settlement_ec_transactions (id, venue_id, settlement_id, card_last_four, amount_cents, seq) "
        "VALUES (:id, :venue_id, :s, '4242', :ec, 1)",
        {{"id", store::new_id()}, {"s", id}, {"ec", ec_cents}});
  });
  // The returned id can fill a probe's {id}.
  return id;
}

}  // namespace quillet::test
