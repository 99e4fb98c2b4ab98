/*
 * Answers the demand forecast for the next 1 to 28 days starting today. Each day gets the model's
 * prediction with its interval and confidence, next to that weekday's mean over its last eight
 * open days. The answer also carries the takings of the two weeks before today. The history read
 * starts nine weeks before today, enough for eight same-weekday days before the first forecast
 * day.
 */
#include "insight/demand.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "common/civil_time.hpp"
#include "guests/venue_clock.hpp"
#include "http/input.hpp"
#include "http/json_value.hpp"
#include "insight/amounts.hpp"
#include "insight/venue_calendar.hpp"

namespace quillet::insight {

namespace {

constexpr int kMaxDays = 28;
constexpr int kAverageWeeks = 8;

int days_wanted(const http::Request& req) {
  const auto text = req.query_value("days");
  if (!text) return 7;
  int n = 0;
  for (char c : *text) {
    // n is checked before each digit is added. Once it passes 28, any further digit is refused, so
    // no input can overflow the int: "290" is refused at its third digit.
    if (c < '0' || c > '9' || n > kMaxDays)
      http::invalid("days", "Feld „days“ muss eine Zahl von 1 bis 28 sein.");
    n = n * 10 + (c - '0');
  }
  // An empty "days=" or 0 is refused here, whereas a missing parameter already meant 7 above.
  if (text->empty() || n < 1 || n > kMaxDays)
    http::invalid("days", "Feld „days“ muss eine Zahl von 1 bis 28 sein.");
  return n;
}

// That weekday's mean takings over its last eight open days before `first`.
double historical_average(const std::vector<DayRevenue>& history, int day, int first) {
  double sum = 0;
  int n = 0;
  // Walking back from the end, it takes only days before first with the same weekday and stops
  // after eight hits. With history in ascending day order, these are the newest eight.
  for (auto it = history.rbegin(); it != history.rend() && n < kAverageWeeks; ++it) {
    if (it->day >= first || common::weekday(it->day) != common::weekday(day)) continue;
    sum += it->revenue;
    ++n;
  }
  // With no matching day, it returns 0 instead of dividing by zero.
  return n ? sum / n : 0.0;
}

}  // namespace

http::Response demand_predictions(http::Context& ctx) {
  const int n = days_wanted(ctx.req);
  const int first = guests::venue_today(ctx.db);
  const int last = first + n - 1;
  const auto result = venue_forecast(ctx.db, first, last);
  const auto history = revenue_history(ctx.db, first - 7 * kAverageWeeks - 7, last);

  nlohmann::json predictions = nlohmann::json::array();
  double total_average = 0;
  for (const auto& f : result.days) {
    // A closed day shows 0 as its historical average and so adds nothing to the total.
    const double average = f.closed ? 0.0 : money(historical_average(history, f.day, first));
    total_average += average;
    predictions.push_back({{"date", common::format_day(f.day)},
                           {"day_name", weekday_label(f.day)},
                           {"is_closed", f.closed},
                           {"predicted_revenue", money(f.predicted)},
                           {"lower_bound", money(f.lower)},
                           {"upper_bound", money(f.upper)},
                           {"confidence", std::round(f.confidence * 100.0) / 100.0},
                           {"historical_avg", average}});
  }
  nlohmann::json actuals = nlohmann::json::array();
  for (const auto& d : history)
    if (d.day >= first - 14)
      actuals.push_back(
          {{"date", common::format_day(d.day)}, {"actual_revenue", money(d.revenue)}});
  std::optional<double> accuracy;
  // Accuracy is rounded to three decimals: 0.87654 becomes 0.877.
  if (result.accuracy) accuracy = std::round(*result.accuracy * 1000.0) / 1000.0;
  return http::Response::json({{"venue_id", ctx.caller.venue_id},
                               {"predictions", predictions},
                               {"recent_actuals", actuals},
                               {"model_accuracy", http::or_null(accuracy)},
                               {"total_historical_avg", money(total_average)},
                               {"weather_available", false}});
}

}  // namespace quillet::insight
