/*
 * Handles the review of staff settlements, the register closing reports and the finalising of a
 * business day. Reviews and reports first check through is_final that the day has no
 * finalized_days row. finalize_day writes that row together with the day's cash-book entry in one
 * transaction, and after that refuse_when_final answers every later decision or report for the day
 * with 409. Closing reports are never overwritten: each save inserts the next version for its
 * register, and current_reports picks the highest one.
 */
#include "finance/settlements.hpp"

#include "finance/business_day.hpp"
#include "finance/cashbook_json.hpp"
#include "finance/cashbook_store.hpp"
#include "finance/images.hpp"
#include "http/http_error.hpp"
#include "http/input.hpp"
#include "http/json_body.hpp"
#include "http/json_value.hpp"

namespace quillet::finance {

namespace {

constexpr std::int64_t kMaxReportCents = 100'000'000;
// Default register name; the same text appears as a literal in the ORDER BY of current_reports, so
// both must change together.
constexpr const char* kMainRegister = "Hauptkasse";

// Ends in a space so that a WHERE clause can follow directly.
constexpr const char* kSettlementColumns =
    "SELECT id, staff_id, staff_name, business_date, status, submitted_at, cash_total_cents, "
    "ec_total_cents, trinkgeld_cents, gutscheine_cents, storno_cents, sonstiges_cents, betrag_cents, "
    "surcharge_cents, endbetrag_cents, kassendifferenz_cents, time_to_complete_seconds, notes, "
    "rejection_reason, decided_at FROM settlements ";

// Nullable columns become JSON null through or_null; the nine money columns are read as required
// integers in the loop below.
nlohmann::json settlement_json(const store::Row& r) {
  nlohmann::json j{{"id", r.str("id")},
                   {"staff_id", r.str("staff_id")},
                   {"staff_name", r.str("staff_name")},
                   {"business_date", r.str("business_date")},
                   {"status", r.str("status")},
                   {"submitted_at", http::or_null(r.opt_str("submitted_at"))},
                   {"kassendifferenz_cents", http::or_null(r.opt_integer("kassendifferenz_cents"))},
                   {"time_to_complete_seconds", http::or_null(r.opt_integer("time_to_complete_seconds"))},
                   {"notes", r.str("notes")},
                   {"rejection_reason", http::or_null(r.opt_str("rejection_reason"))},
                   {"decided_at", http::or_null(r.opt_str("decided_at"))}};
  for (const char* f : {"cash_total_cents", "ec_total_cents", "trinkgeld_cents", "gutscheine_cents",
                        "storno_cents", "sonstiges_cents", "betrag_cents", "surcharge_cents", "endbetrag_cents"})
    j[f] = r.integer(f);
  return j;
}

std::string day_of(const http::Request& req) { return http::require_query_day(req, "business_date"); }

// A day counts as final exactly when a finalized_days row exists for it.
bool is_final(store::VenueDb& db, const std::string& day) {
  return db.query_one("SELECT business_date FROM finalized_days WHERE venue_id = :venue_id AND business_date = :day",
                      {{"day", day}})
      .has_value();
}

void refuse_when_final(store::VenueDb& db, const std::string& day) {
  if (is_final(db, day)) http::fail(409, "Der Tag " + day + " ist bereits abgeschlossen.");
}

// The current version of each register's report, the main register first.
std::vector<store::Row> current_reports(store::VenueDb& db, const std::string& day) {
  // The correlated subquery keeps, for each register, only the row whose version equals that
  // register's highest. Example: Hauptkasse with versions 1 and 2 and Terrasse with version 1
  // yields Hauptkasse version 2 first, then Terrasse version 1. Registers other than the main one
  // follow in name order. An empty result means the day has no report.
  return db.query(
      "SELECT k.id, k.business_date, k.register_name, k.version, k.total_revenue_cents, k.total_ec_cents, "
      "k.total_cash_cents, k.total_storno_cents, k.source, k.image_id, k.created_at FROM kassenschnitte k "
      "WHERE k.venue_id = :venue_id AND k.business_date = :day AND k.version = (SELECT MAX(l.version) "
      "FROM kassenschnitte l WHERE l.venue_id = :venue_id AND l.business_date = k.business_date AND "
      "l.register_name = k.register_name) ORDER BY CASE WHEN k.register_name = 'Hauptkasse' THEN 0 ELSE 1 "
      "END, k.register_name",
      {{"day", day}});
}

// A settlement's decision: only a submitted one, only before the day is final.
store::Row decidable(http::Context& ctx) {
  const auto row = ctx.db.query_one(std::string(kSettlementColumns) + "WHERE venue_id = :venue_id AND id = :id",
                                    {{"id", ctx.req.param("id")}});
  // The final-day check runs before the status check, so a settlement of a finalized day gets the
  // day's 409 whatever its status.
  if (!row) http::fail(404, "Diese Abrechnung gibt es nicht.");
  refuse_when_final(ctx.db, row->str("business_date"));
  if (row->str("status") != "submitted")
    http::fail(409, "Nur eingereichte Abrechnungen können genehmigt oder abgelehnt werden.");
  return *row;
}

void decide(http::Context& ctx, const char* status, const std::optional<std::string>& reason) {
  // The checks and the update run in one transaction, so the row is changed in the same unit of
  // work in which it was seen as submitted and its day as not final. The row that decidable
  // returns is not needed here.
  ctx.db.transaction([&] {
    decidable(ctx);
    ctx.db.exec(
        "UPDATE settlements SET status = :status, rejection_reason = :reason, decided_by = :by, decided_at = :at "
        "WHERE venue_id = :venue_id AND id = :id",
        {{"status", std::string(status)},
         {"reason", store::opt(reason)},
         {"by", ctx.caller.staff_id},
         {"at", store::now_instant()},
         {"id", ctx.req.param("id")}});
  });
}

std::string day_not_in_future(store::VenueDb& db, const nlohmann::json& body) {
  const auto day = http::require_day(body, "business_date");
  // Compares the dates as text, which orders them correctly as long as both have the same
  // fixed-width year-month-day form. A day after the current business day is refused; earlier days
  // are allowed.
  if (day > business_today_text(db)) http::invalid("business_date", "Dieser Geschäftstag hat noch nicht begonnen.");
  return day;
}

}  // namespace

http::Response settlements_of_day(http::Context& ctx) {
  auto list = nlohmann::json::array();
  for (const auto& r : ctx.db.query(std::string(kSettlementColumns) +
                                        "WHERE venue_id = :venue_id AND business_date = :day ORDER BY "
                                        "COALESCE(submitted_at, created_at), id",
                                    {{"day", day_of(ctx.req)}}))
    list.push_back(settlement_json(r));
  return http::Response::json({{"settlements", std::move(list)}});
}

http::Response settlement_detail(http::Context& ctx) {
  const auto row = ctx.db.query_one(std::string(kSettlementColumns) + "WHERE venue_id = :venue_id AND id = :id",
                                    {{"id", ctx.req.param("id")}});
  if (!row) http::fail(404, "Diese Abrechnung gibt es nicht.");
  auto j = settlement_json(*row);
  j["ec_transactions"] = nlohmann::json::array();
  // The card transactions are listed in seq order; a missing card_last_four is sent as null.
  for (const auto& t : ctx.db.query(
           "SELECT id, card_last_four, amount_cents FROM settlement_ec_transactions WHERE venue_id = :venue_id "
           "AND settlement_id = :id ORDER BY seq",
           {{"id", row->str("id")}}))
    j["ec_transactions"].push_back({{"id", t.str("id")},
                                    {"card_last_four", http::or_null(t.opt_str("card_last_four"))},
                                    {"amount_cents", t.integer("amount_cents")}});
  return http::Response::json(j);
}

http::Response approve_settlement(http::Context& ctx) {
  decide(ctx, "approved", std::nullopt);
  return http::Response::no_content();
}

http::Response reject_settlement(http::Context& ctx) {
  // The reason is read from the body before decide runs, so a missing or over-long reason fails
  // before any database check.
  const auto reason = http::required_text(http::json_body(ctx.req), "reason", 500);
  decide(ctx, "rejected", reason);
  return http::Response::no_content();
}

http::Response closing_reports(http::Context& ctx) {
  const auto day = day_of(ctx.req);
  auto list = nlohmann::json::array();
  for (const auto& r : current_reports(ctx.db, day)) {
    const auto image = r.opt_str("image_id");
    list.push_back({{"id", r.str("id")},
                    {"business_date", r.str("business_date")},
                    {"register_name", r.str("register_name")},
                    {"version", r.integer("version")},
                    {"total_revenue_cents", r.integer("total_revenue_cents")},
                    {"total_ec_cents", r.integer("total_ec_cents")},
                    {"total_cash_cents", r.integer("total_cash_cents")},
                    {"total_storno_cents", r.integer("total_storno_cents")},
                    {"source", r.str("source")},
                    {"raw_data", image ? nlohmann::json{{"image_url", image_url(*image)}} : nlohmann::json(nullptr)},
                    {"created_at", r.str("created_at")}});
  }
  // No point-of-sale import feeds this service yet: never "synced".
  return http::Response::json(
      {{"kassenschnitt", std::move(list)}, {"is_final", is_final(ctx.db, day)}, {"orderbird_synced", false}});
}

http::Response record_closing_report(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  const auto register_name = http::optional_name(body, "register_name", 60).value_or(kMainRegister);
  const auto cents = [&](const char* field) { return http::required_int_in_range(body, field, 0, kMaxReportCents); };
  const auto revenue = cents("total_revenue_cents"), ec = cents("total_ec_cents"), cash = cents("total_cash_cents");
  // Unlike the other three amounts, the storno total is not required.
  const auto storno = http::int_in_range(body, "total_storno_cents", 0, 0, kMaxReportCents);
  const auto source = http::optional_text(body, "source", 20).value_or("manual");
  if (source != "manual" && source != "photo_extraction")
    http::invalid("source", "Quelle „manual“ oder „photo_extraction“ erwartet.");
  std::optional<std::string> image_url_sent;
  // raw_data may be absent, null, or an object whose optional image_url names a stored image; any
  // other JSON type is a 400.
  if (body.contains("raw_data") && body["raw_data"].is_object())
    image_url_sent = http::optional_text(body["raw_data"], "image_url", 200);
  else if (body.contains("raw_data") && !body["raw_data"].is_null())
    http::invalid("raw_data", "Objekt mit image_url oder null erwartet.");
  // The id is made before the transaction so that it is still at hand for the reply after the
  // commit.
  const auto id = store::new_id();
  ctx.db.transaction([&] {
    const auto day = day_not_in_future(ctx.db, body);
    refuse_when_final(ctx.db, day);
    std::optional<std::string> image;
    if (image_url_sent) image = image_id_of(ctx.db, *image_url_sent, "raw_data.image_url");
    const auto last = ctx.db.query_one(
        "SELECT MAX(version) AS v FROM kassenschnitte WHERE venue_id = :venue_id AND business_date = :day AND "
        "register_name = :name",
        {{"day", day}, {"name", register_name}});
    // MAX over no rows gives one row with a null v, so the first report of a register on a day
    // gets version 1. After versions 1 and 2, the next one is 3.
    const auto version = last && !last->is_null("v") ? last->integer("v") + 1 : 1;
    ctx.db.exec(
        "INSERT INTO kassenschnitte (id, venue_id, business_date, register_name, version, total_revenue_cents, "
        "total_ec_cents, total_cash_cents, total_storno_cents, source, image_id, created_by, created_at) VALUES "
        "(:id, :venue_id, :day, :name, :version, :revenue, :ec, :cash, :storno, :source, :image, :by, :at)",
        {{"id", id}, {"day", day}, {"name", register_name}, {"version", version}, {"revenue", revenue},
         {"ec", ec}, {"cash", cash}, {"storno", storno}, {"source", source}, {"image", store::opt(image)},
         {"by", ctx.caller.staff_id}, {"at", store::now_instant()}});
  });
  return http::Response::json({{"id", id}}, 201);
}

http::Response extract_closing_report(http::Context& ctx) {
  // The photo is kept with the report; reading figures from it needs an
  // image-reading model, which this installation does not have.
  const auto id = store_uploaded_image(ctx);
  // The image_url returned here can be sent back as raw_data.image_url to record_closing_report,
  // together with the figures typed in by hand.
  return http::Response::json({{"status", "not_available"},
                               {"message",
                                "Das Auslesen von Fotos ist auf diesem System nicht verfügbar. Das Foto wurde "
                                "gespeichert; bitte die Beträge von Hand eintragen."},
                               {"data", nlohmann::json::object()},
                               {"image_url", image_url(id)}});
}

http::Response finalize_day(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  // Declared outside the transaction so that the entry written inside it can be returned after the
  // commit.
  CashEntry written;
  ctx.db.transaction([&] {
    const auto day = day_not_in_future(ctx.db, body);
    refuse_when_final(ctx.db, day);
    const auto reports = current_reports(ctx.db, day);
    if (reports.empty()) http::fail(409, "Für den " + day + " fehlt der Kassenschnitt; ohne ihn wird der Tag nicht abgeschlossen.");
    NewCashEntry e;
    e.business_date = day;
    e.entry_type = "tagesabschluss";
    e.description = "Tagesabschluss " + day;
    // current_reports puts the main register first, so its report is linked when one exists;
    // otherwise the first other register by name is linked.
    e.kassenschnitt_id = reports.front().str("id");
    for (const auto& s : ctx.db.query(std::string(kSettlementColumns) +
                                          "WHERE venue_id = :venue_id AND business_date = :day ORDER BY id",
                                      {{"day", day}})) {
      const auto& status = s.str("status");
      // One undecided settlement aborts the whole transaction and leaves the day open.
      if (status == "submitted")
        http::fail(409, "Noch nicht alle eingereichten Abrechnungen sind entschieden.");
      // Drafts and rejected settlements are no takings of the day.
      if (status != "approved") continue;
      // Only the cash, card and voucher totals are summed; tips and the other money columns are
      // not. Example: two approved settlements with cash 10000 and 2000 and card 5000 and 0, plus
      // a rejected one, give bar_cents 12000 and ec_cents 5000.
      e.settlement_ids.push_back(s.str("id"));
      e.bar_cents += s.integer("cash_total_cents");
      e.ec_cents += s.integer("ec_total_cents");
      e.gutschein_cents += s.integer("gutscheine_cents");
    }
    written = append_entry(ctx.db, e, {ctx.caller.staff_id, ctx.caller.display_name});
    // The finalized_days row reuses the entry's id and finalize time, and is_final checks for this
    // row from now on.
    ctx.db.exec(
        "INSERT INTO finalized_days (venue_id, business_date, cashbook_entry_id, finalized_at, finalized_by) "
        "VALUES (:venue_id, :day, :entry, :at, :by)",
        {{"day", day}, {"entry", written.id}, {"at", written.finalized_at}, {"by", ctx.caller.staff_id}});
  });
  return http::Response::json(entry_json(written), 201);
}

}  // namespace quillet::finance
