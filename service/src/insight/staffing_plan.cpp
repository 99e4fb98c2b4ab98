/*
 * Builds, stores and approves the weekly staffing plan. build_plan reads the forecast, holidays,
 * opening times, planning settings and per-role hourly rates once. It then runs recommend_day for
 * each of seven days and keeps each result as a JSON record in cents. plan_answer turns stored
 * records into the response in euros with labels. generate_plan stores a fresh plan as a draft,
 * and approve_plan turns an approved draft into draft shifts within one transaction.
 */
#include "insight/staffing_plan.hpp"

#include <chrono>
#include <cmath>
#include <set>

#include "common/civil_time.hpp"
#include "guests/open_times_store.hpp"
#include "guests/venue_clock.hpp"
#include "http/http_error.hpp"
#include "http/json_value.hpp"
#include "insight/amounts.hpp"
#include "insight/revenue_store.hpp"
#include "insight/staffing_rules.hpp"
#include "insight/venue_calendar.hpp"
#include "store/errors.hpp"
#include "team/shift_store.hpp"

namespace quillet::insight {

using common::format_day;
using common::format_time;

namespace {

// The mean hourly rate of the active people of each role's area; the whole
// team's mean where an area has nobody with a rate.
std::map<std::string, std::int64_t> hourly_rates(store::VenueDb& db) {
  // Sums and counts rates per area, with a null area under the empty string, and over the whole
  // team.
  std::map<std::string, std::pair<std::int64_t, int>> by_area;
  std::int64_t all = 0;
  int n = 0;
  for (const auto& r :
       db.query("SELECT arbeitsbereich, hourly_rate_cents FROM staff WHERE venue_id = :venue_id "
                "AND is_active = 1 AND hourly_rate_cents IS NOT NULL AND hourly_rate_cents > 0")) {
    const auto rate = r.integer("hourly_rate_cents");
    auto& a = by_area[r.opt_str("arbeitsbereich").value_or("")];
    a.first += rate;
    ++a.second;
    all += rate;
    ++n;
  }
  std::map<std::string, std::int64_t> out;
  // Each role reads the area named by role_shift_type: rates 1400 and 1600 give 1500, truncated. A
  // role whose area has no rates falls back to the team mean. With no rates at all, the role has
  // no entry.
  for (const std::string role : kRoles) {
    const auto a = by_area.find(role_shift_type(role));
    if (a != by_area.end())
      out[role] = a->second.first / a->second.second;
    else if (n)
      out[role] = all / n;
  }
  return out;
}

nlohmann::json day_record(const DayRecommendation& d) {
  nlohmann::json shifts = nlohmann::json::array();
  for (const auto& s : d.shifts)
    shifts.push_back({{"role", s.role},
                      {"count", s.count},
                      {"start", format_time(s.start)},
                      {"end", format_time(s.end)}});
  // Amounts become whole cents, so 1234.567 gives 123457.
  return {{"date", format_day(d.input.day)},
          {"is_closed", d.input.closed},
          {"headcount", d.headcount},
          {"predicted_cents", std::llround(d.input.predicted * 100)},
          {"lower_cents", std::llround(d.input.lower * 100)},
          {"upper_cents", std::llround(d.input.upper * 100)},
          {"shifts", shifts},
          {"notes", d.notes},
          {"cost_cents", d.cost_cents}};
}

// The stored plan as the interface reads it: euros, German labels.
nlohmann::json plan_answer(const StaffingPlan& p) {
  nlohmann::json days = nlohmann::json::array();
  for (const auto& d : p.days) {
    // Closed days answer null for the three revenue amounts; the daily cost is given either way.
    const bool closed = d.at("is_closed").get<bool>();
    nlohmann::json shifts = nlohmann::json::array();
    for (const auto& s : d.at("shifts"))
      shifts.push_back({{"role", s.at("role")},
                        {"role_de", role_label(s.at("role").get<std::string>())},
                        {"count", s.at("count")},
                        {"start", s.at("start")},
                        {"end", s.at("end")}});
    const int day = *common::parse_day(d.at("date").get<std::string>());
    auto amount = [&](const char* key) {
      return closed ? nlohmann::json(nullptr)
                    : nlohmann::json(euros(d.at(key).get<std::int64_t>()));
    };
    days.push_back({{"date", d.at("date")},
                    {"dow", weekday_label(day)},
                    {"is_closed", closed},
                    {"recommended_headcount", d.at("headcount")},
                    {"predicted_revenue", amount("predicted_cents")},
                    {"confidence_lower", amount("lower_cents")},
                    {"confidence_upper", amount("upper_cents")},
                    {"recommended_shifts", shifts},
                    {"notes_de", d.at("notes")},
                    {"estimated_daily_cost", euros(d.at("cost_cents").get<std::int64_t>())}});
  }
  return {{"id", p.id},
          {"status", p.status},
          {"week_start", p.week_start},
          {"created_at", p.created_at},
          {"model_accuracy", http::or_null(p.model_accuracy)},
          {"generation_time_ms", http::or_null(p.generation_time_ms)},
          {"estimated_weekly_labor_cost", euros(p.weekly_cost_cents)},
          {"daily_recommendations", days}};
}

}  // namespace

StaffingPlan build_plan(store::VenueDb& db, int today) {
  const auto started = std::chrono::steady_clock::now();
  // Today less its weekday is the start of the current week. Seven days on gives the planned week,
  // which runs through monday + 6.
  const int monday = today - common::weekday(today) + 7;
  // The forecast covers today through the plan's last day.
  const auto forecast = venue_forecast(db, today, monday + 6);
  const auto holidays = venue_holidays(db, monday, monday + 6);
  const auto settings = planning_settings(db);
  const auto rates = hourly_rates(db);
  guests::OpenTimesStore times(db);

  StaffingPlan plan;
  plan.week_start = format_day(monday);
  plan.model_accuracy = forecast.accuracy;
  plan.days = nlohmann::json::array();
  for (int day = monday; day <= monday + 6; ++day) {
    DayInput in;
    in.day = day;
    const auto plan_of_day = times.plan(day);
    // Without a forecast (too little history) the plan still staffs the
    // open days at the minimum.
    in.closed = plan_of_day.status == "ruhetag";
    // A forecast entry for the day overrides the closed flag from the opening times and supplies
    // the amounts.
    for (const auto& f : forecast.days) {
      if (f.day != day) continue;
      in.closed = f.closed;
      in.predicted = f.predicted;
      in.lower = f.lower;
      in.upper = f.upper;
    }
    if (!plan_of_day.openings.empty()) {
      in.opens = plan_of_day.openings.front().opens;
      // opens comes from the first opening and closes from the last. The closing time is reduced
      // modulo 1440, so a close past midnight such as 1560 becomes 120 (02:00).
      in.closes = plan_of_day.openings.back().closes % 1440;
    }
    if (const auto h = holidays.find(day); h != holidays.end()) in.holiday = h->second;
    const auto rec = recommend_day(in, settings, rates);
    plan.weekly_cost_cents += rec.cost_cents;
    plan.days.push_back(day_record(rec));
  }
  // Measured on the steady clock from before the reads, so the time includes all database work.
  plan.generation_time_ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - started)
                                .count();
  return plan;
}

http::Response generate_plan(http::Context& ctx) {
  // The plan is built outside the transaction; only storing it runs inside.
  auto plan = build_plan(ctx.db, guests::venue_today(ctx.db));
  try {
    ctx.db.transaction([&] { store_new_draft(ctx.db, plan, ctx.caller.staff_id); });
  } catch (const store::UniqueViolation&) {
    // Another generation took the same place in the venue's sequence.
    http::fail(409, "Gerade entsteht bereits ein Personalplan. Bitte neu laden.");
  }
  return http::Response::json(plan_answer(plan), 201);
}

http::Response latest_staffing_plan(http::Context& ctx) {
  const auto plan = latest_plan(ctx.db);
  // With no plan stored, the body is JSON null.
  return http::Response::json(plan ? plan_answer(*plan) : nlohmann::json(nullptr));
}

// Approval puts the plan into the shift plan as draft shifts, one per day
// and role with the recommended number of people. A shift the plan put on a
// day before (an earlier approval of that week) stays as management left it.
http::Response approve_plan(http::Context& ctx) {
  const auto& id = ctx.req.param("plan_id");
  int created = 0;
  // The lookup, the approval and the shift inserts run in one transaction.
  ctx.db.transaction([&] {
    const auto plan = find_plan(ctx.db, id);
    if (!plan) http::fail(404, "Personalplan nicht gefunden.");
    // approve_draft reports false for a plan that is not a draft, which is answered with 409.
    if (!approve_draft(ctx.db, id, ctx.caller.staff_id))
      http::fail(409, "Nur ein Entwurf kann genehmigt werden.");
    team::ShiftStore shifts(ctx.db);
    for (const auto& d : plan->days) {
      // Closed days create no shifts.
      if (d.at("is_closed").get<bool>()) continue;
      for (const auto& s : d.at("shifts")) {
        const std::string role = s.at("role");
        // Shifts from the plan carry the key staffing:<date>:<role>. One that already exists is
        // skipped, so approving a week again adds only the missing days and roles.
        const std::string key = "staffing:" + d.at("date").get<std::string>() + ":" + role;
        if (shifts.id_for_request_key(key)) continue;
        team::Shift shift;
        shift.id = store::new_id();
        shift.shift_date = d.at("date");
        shift.start_time = s.at("start");
        shift.end_time = s.at("end");
        shift.shift_type = role_shift_type(role);
        shift.status = "draft";
        // required_count takes the recommended count, and every shift gets a 30-minute break.
        shift.required_count = s.at("count").get<std::int64_t>();
        shift.break_minutes = 30;
        shift.notes = "Aus dem Personalplan";
        shifts.insert(shift, key, ctx.caller.staff_id);
        ++created;
      }
    }
  });
  // Read again after the transaction so the answer shows the new status, along with the number of
  // shifts created.
  auto answer = plan_answer(*find_plan(ctx.db, id));
  answer["created_shifts"] = created;
  return http::Response::json(answer);
}

}  // namespace quillet::insight
