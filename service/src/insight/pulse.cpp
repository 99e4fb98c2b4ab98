/*
 * Builds the pulse analytics answer from one read of the venue's answers, which arrive newest
 * first. The read covers the requested period and two back-to-back 30-day windows. The windows
 * give the current and previous score and response rate; the period gives the distribution,
 * monthly scores and latest answers. Days are compared as yyyy-mm-dd text, whose order matches the
 * calendar.
 */
#include "insight/pulse.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "common/civil_time.hpp"
#include "guests/venue_clock.hpp"
#include "http/input.hpp"
#include "http/json_value.hpp"
#include "insight/overview_store.hpp"
#include "insight/pulse_store.hpp"

namespace quillet::insight {

using common::format_day;

namespace {

// Length of the current and of the previous comparison window, in days.
constexpr int kWindowDays = 30;
constexpr std::size_t kRecent = 10;
// Index 0 is unused, so a smiley value 1 to 5 indexes its emoji directly.
const char* const kEmoji[] = {"", "😞", "😕", "😐", "🙂", "😄"};

// Absent gives 6. Otherwise the value must be one or two digits worth 1 to 24, so 024 fails on
// length and 0 on range.
int months_wanted(const http::Request& req) {
  const auto text = req.query_value("months");
  if (!text) return 6;
  const char* message = "Feld „months“ muss eine Zahl von 1 bis 24 sein.";
  if (text->empty() || text->size() > 2) http::invalid("months", message);
  int n = 0;
  for (char c : *text) {
    if (c < '0' || c > '9') http::invalid("months", message);
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > 24) http::invalid("months", message);
  return n;
}

double one_decimal(double v) {
  return std::round(v * 10.0) / 10.0;
}

struct Window {
  double score = 0;  // ten-point scale, 0 without answers
  double rate = 0;   // percent of the active team that answered
};

// Only answers with answer_day in [first, last] count. The mean smiley doubles to the ten-point
// scale: values 4, 5, 3 give 8.0. The rate is distinct answering staff over team, capped at 100: 6
// of 20 gives 30. Answers without staff_id raise the score but not the rate, and a team of 0
// leaves the rate 0.
Window window(const std::vector<PulseAnswer>& answers, int first, int last, std::int64_t team) {
  double sum = 0;
  int n = 0;
  std::set<std::string> people;
  for (const auto& a : answers) {
    if (a.answer_day < format_day(first) || a.answer_day > format_day(last)) continue;
    sum += static_cast<double>(a.smiley_value);
    ++n;
    if (a.staff_id) people.insert(*a.staff_id);
  }
  Window w;
  if (n) w.score = one_decimal(sum / n * 2.0);
  if (team > 0)
    w.rate = std::round(std::min(100.0, 100.0 * static_cast<double>(people.size()) / team));
  return w;
}

}  // namespace

http::Response pulse_analytics(http::Context& ctx) {
  const int months = months_wanted(ctx.req);
  const int today = guests::venue_today(ctx.db);
  // A month counts as 30 days, so six months reach 180 days back, today included.
  const int first = today - 30 * months + 1;
  // Starting at the earlier of the period start and the previous window's start keeps both windows
  // covered when a single month is asked for.
  const auto answers = pulse_answers_between(
      ctx.db, format_day(std::min(first, today - 2 * kWindowDays + 1)), format_day(today));
  const std::int64_t team = active_staff_count(ctx.db);
  const auto current = window(answers, today - kWindowDays + 1, today, team);
  const auto previous = window(answers, today - 2 * kWindowDays + 1, today - kWindowDays, team);

  // Pointers into answers, which lives to the end of the call; the newest-first order carries
  // over.
  std::vector<const PulseAnswer*> in_period;
  for (const auto& a : answers)
    if (a.answer_day >= format_day(first)) in_period.push_back(&a);

  std::int64_t counts[6] = {};
  std::map<std::string, std::pair<double, int>> by_month;  // yyyy-MM → sum, count
  for (const auto* a : in_period) {
    // Clamping keeps the index within counts for values outside 1 to 5; the monthly sums use the
    // raw value.
    counts[std::clamp<std::int64_t>(a->smiley_value, 1, 5)]++;
    // The key is yyyy-mm, and the map yields months in ascending order.
    auto& m = by_month[a->answer_day.substr(0, 7)];
    m.first += static_cast<double>(a->smiley_value);
    ++m.second;
  }
  nlohmann::json distribution = nlohmann::json::array();
  for (int v = 5; v >= 1; --v) {
    const double pct = in_period.empty()
                           ? 0.0
                           : one_decimal(100.0 * counts[v] / static_cast<double>(in_period.size()));
    distribution.push_back(
        {{"emoji", kEmoji[v]}, {"value", v}, {"count", counts[v]}, {"percentage", pct}});
  }
  nlohmann::json monthly = nlohmann::json::array();
  for (const auto& [month, m] : by_month)
    monthly.push_back({{"month", month},
                       {"score", one_decimal(m.first / m.second * 2.0)},
                       {"responses", m.second}});
  nlohmann::json recent = nlohmann::json::array();
  // The first ten period answers are the newest ten.
  for (std::size_t i = 0; i < in_period.size() && i < kRecent; ++i) {
    const auto& a = *in_period[i];
    recent.push_back({{"id", a.id},
                      {"smiley_emoji", kEmoji[std::clamp<std::int64_t>(a.smiley_value, 1, 5)]},
                      {"smiley_value", a.smiley_value},
                      {"comment", http::or_null(a.comment)},
                      {"staff_label", a.staff_label},
                      {"created_at", a.created_at}});
  }
  // The interface shows the trend divided by ten as the change on its
  // five-point scale: the change of the ten-point score, times five.
  const double trend = current.score > 0 && previous.score > 0
                           ? one_decimal((current.score - previous.score) * 5.0)
                           : 0.0;
  // response_rate_trend is the difference in percentage points between the two windows.
  return http::Response::json({{"current_score", current.score},
                               {"previous_score", previous.score},
                               {"score_trend", trend},
                               {"response_rate", current.rate},
                               {"response_rate_trend", current.rate - previous.rate},
                               {"total_responses", in_period.size()},
                               {"total_staff", team},
                               {"smiley_distribution", distribution},
                               {"monthly_scores", monthly},
                               {"recent_responses", recent}});
}

}  // namespace quillet::insight
