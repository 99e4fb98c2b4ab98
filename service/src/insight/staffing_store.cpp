/*
 * Reads and writes a venue's staffing plans. Rows are selected through the shared column list and
 * turned into StaffingPlan by plan_of. store_new_draft archives the venue's drafts before
 * inserting the new one, so at most one draft is left after each call; approve_draft moves a plan
 * from draft to approved only while it is still a draft. seq numbers each venue's plans in
 * insertion order and decides which plan is latest.
 */
#include "insight/staffing_store.hpp"

namespace quillet::insight {

namespace {

// Ends with the venue filter and a space, so callers append either "ORDER BY …" or "AND …".
constexpr const char* kColumns =
    "SELECT id, week_start, status, model_accuracy, generation_time_ms, "
    "estimated_weekly_labor_cost_cents, "
    "days_json, created_at FROM staffing_plans WHERE venue_id = :venue_id ";

StaffingPlan plan_of(const store::Row& r) {
  StaffingPlan p;
  p.id = r.str("id");
  p.week_start = r.str("week_start");
  p.status = r.str("status");
  // A NULL accuracy leaves the optional empty.
  if (!r.is_null("model_accuracy")) p.model_accuracy = r.real("model_accuracy");
  p.generation_time_ms = r.opt_integer("generation_time_ms");
  p.weekly_cost_cents = r.integer("estimated_weekly_labor_cost_cents");
  // nlohmann::json::parse throws on malformed JSON, so a corrupt days_json fails the read.
  p.days = nlohmann::json::parse(r.str("days_json"));
  p.created_at = r.str("created_at");
  return p;
}

}  // namespace

std::optional<StaffingPlan> latest_plan(store::VenueDb& db) {
  // Latest by insertion order (seq), not by week_start or status.
  const auto r = db.query_one(std::string(kColumns) + "ORDER BY seq DESC LIMIT 1");
  if (!r) return std::nullopt;
  return plan_of(*r);
}

std::optional<StaffingPlan> find_plan(store::VenueDb& db, const std::string& id) {
  const auto r = db.query_one(std::string(kColumns) + "AND id = :id", {{"id", id}});
  if (!r) return std::nullopt;
  return plan_of(*r);
}

// Runs inside the caller's transaction, so that two generations queue.
void store_new_draft(store::VenueDb& db, StaffingPlan& plan,
                     const std::optional<std::string>& created_by) {
  // Fills id, status and creation time into the caller's plan, so afterwards it matches the stored
  // row.
  plan.id = store::new_id();
  plan.status = "draft";
  plan.created_at = store::now_instant();
  // Must run before the insert, or the new draft would be archived along with the old ones.
  db.exec(
      "UPDATE staffing_plans SET status = 'archived' WHERE venue_id = :venue_id AND status = "
      "'draft'");
  store::Params p{{"id", plan.id},
                  {"week", plan.week_start},
                  {"cost", plan.weekly_cost_cents},
                  {"ms", store::opt(plan.generation_time_ms)},
                  {"days", plan.days.dump()},
                  {"by", store::opt(created_by)},
                  {"created", plan.created_at}};
  // A plan without accuracy is stored with a default-constructed Value instead.
  p.add("accuracy", plan.model_accuracy ? store::Value(*plan.model_accuracy) : store::Value());
  // seq is the venue's highest so far plus one (1 for the first plan), computed inside the same
  // statement.
  db.exec(
      "INSERT INTO staffing_plans (id, venue_id, week_start, status, model_accuracy, "
      "generation_time_ms, "
      "estimated_weekly_labor_cost_cents, days_json, created_by, created_at, seq) VALUES (:id, "
      ":venue_id, :week, "
      "'draft', :accuracy, :ms, :cost, :days, :by, :created, (SELECT COALESCE(MAX(seq), 0) + 1 "
      "FROM "
      "staffing_plans WHERE venue_id = :venue_id))",
      p);
}

bool approve_draft(store::VenueDb& db, const std::string& id, const std::string& approved_by) {
  // Matches only while the status is still draft, so an archived, already approved or unknown id
  // changes no row and returns false.
  return db.exec(
             "UPDATE staffing_plans SET status = 'approved', approved_by = :by, approved_at = :now "
             "WHERE venue_id = :venue_id AND id = :id AND status = 'draft'",
             {{"id", id}, {"by", approved_by}, {"now", store::now_instant()}}) == 1;
}

}  // namespace quillet::insight
