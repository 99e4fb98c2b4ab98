/*
 * Fits and applies the demand model. features turns a day into fourteen regressors, fit solves
 * weighted ridge least squares on log revenue in four Huber-reweighted passes, and predict
 * exponentiates the fitted log. forecast fits once on the days before origin, then back-tests by
 * refitting before each of the eight prior weeks, and turns the spread of those log misses into a
 * multiplicative interval. Trend and season terms switch on only when the open days span long
 * enough to show them; otherwise their columns stay 0 and the ridge keeps their coefficients near
 * 0.
 */
#include "insight/forecast_model.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/civil_time.hpp"

namespace quillet::insight {

namespace {

// With fewer open days than this, fit returns nothing.
constexpr std::size_t kMinOpenDays = 14;
constexpr int kSeasonSpanDays = 364;  // a yearly season needs a year to be seen
constexpr int kTrendSpanDays = 56;
// Intercept, trend, six weekday dummies, four seasonal harmonics, holiday and eve make 14 columns,
// whose indices features fixes.
constexpr int kFeatureCount = 1 + 1 + 6 + 4 + 2;

// Solves (XᵀWX + λI) β = XᵀWy by Gaussian elimination with partial pivoting.
// The small ridge keeps a weekday the venue never opens (an all-zero column)
// at 0 instead of making the system singular.
std::vector<double> solve_normal(const std::vector<std::vector<double>>& x,
                                 const std::vector<double>& y, const std::vector<double>& w) {
  // fit only calls this with at least fourteen rows.
  const std::size_t k = x.front().size();
  std::vector<std::vector<double>> a(k, std::vector<double>(k + 1, 0.0));
  for (std::size_t r = 0; r < x.size(); ++r) {
    for (std::size_t i = 0; i < k; ++i) {
      // Skipping zero entries saves work on the many zero dummies without changing any sum.
      if (x[r][i] == 0.0) continue;
      const double wx = w[r] * x[r][i];
      for (std::size_t j = 0; j < k; ++j) a[i][j] += wx * x[r][j];
      a[i][k] += wx * y[r];
    }
  }
  // The ridge grows with the row count: 100 rows add 0.0001 to every diagonal entry, the
  // intercept's included.
  for (std::size_t i = 0; i < k; ++i) a[i][i] += 1e-6 * static_cast<double>(x.size());
  for (std::size_t c = 0; c < k; ++c) {
    std::size_t pivot = c;
    for (std::size_t r = c + 1; r < k; ++r)
      if (std::abs(a[r][c]) > std::abs(a[pivot][c])) pivot = r;
    std::swap(a[c], a[pivot]);
    // Elimination runs in every other row, above and below the pivot. This leaves a diagonal
    // matrix, so each coefficient is its row's last column divided by its diagonal.
    for (std::size_t r = 0; r < k; ++r) {
      if (r == c || a[r][c] == 0.0) continue;
      const double f = a[r][c] / a[c][c];
      for (std::size_t j = c; j <= k; ++j) a[r][j] -= f * a[c][j];
    }
  }
  std::vector<double> beta(k);
  for (std::size_t i = 0; i < k; ++i) beta[i] = a[i][k] / a[i][i];
  return beta;
}

// Interpolates linearly between sorted neighbours: for four values and q = 0.5, pos is 1.5,
// halfway between the second and third. Every caller passes at least ten values.
double quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  const double pos = q * static_cast<double>(v.size() - 1);
  const auto lo = static_cast<std::size_t>(std::floor(pos));
  const auto hi = std::min(lo + 1, v.size() - 1);
  return v[lo] + (pos - static_cast<double>(lo)) * (v[hi] - v[lo]);
}

}  // namespace

std::vector<double> DemandModel::features(int day) const {
  std::vector<double> f(kFeatureCount, 0.0);
  f[0] = 1.0;
  // The trend is measured in years from origin_, the newest open day, so it is 0 there and
  // negative for earlier days.
  if (trended_) f[1] = static_cast<double>(day - origin_) / 365.25;
  const int wd = common::weekday(day);
  // Monday's effect is carried by the intercept, and Tuesday to Sunday use f[2] to f[7].
  if (wd > 0) f[1 + wd] = 1.0;  // Monday is the base weekday
  if (seasonal_) {
    // The angle comes from the absolute day number, so the same calendar date gets nearly the same
    // season every year.
    const double angle = 2.0 * std::numbers::pi * static_cast<double>(day) / 365.25;
    f[8] = std::sin(angle);
    f[9] = std::cos(angle);
    f[10] = std::sin(2 * angle);
    f[11] = std::cos(2 * angle);
  }
  f[12] = holidays_.count(day) ? 1.0 : 0.0;
  // The eve flag is set only when tomorrow is a holiday and today is not, so the first of two
  // consecutive holidays is not also an eve.
  f[13] = holidays_.count(day + 1) && !holidays_.count(day) ? 1.0 : 0.0;
  return f;
}

std::optional<DemandModel> DemandModel::fit(const std::vector<DayRevenue>& history,
                                            const std::set<int>& holidays) {
  std::vector<DayRevenue> open;
  // Zero-revenue days are dropped as closed, which also keeps the logarithm defined.
  for (const auto& d : history)
    if (d.revenue > 0) open.push_back(d);
  if (open.size() < kMinOpenDays) return std::nullopt;
  DemandModel m;
  m.holidays_ = holidays;
  // back() and front() are read as newest and oldest day, so history must come in ascending day
  // order.
  m.origin_ = open.back().day;
  const int span = open.back().day - open.front().day;
  m.seasonal_ = span >= kSeasonSpanDays;
  m.trended_ = span >= kTrendSpanDays;

  std::vector<std::vector<double>> x;
  std::vector<double> y, w(open.size(), 1.0);
  for (const auto& d : open) {
    x.push_back(m.features(d.day));
    y.push_back(std::log(d.revenue));
  }
  // Iteratively reweighted (Huber): a festival or a storm day pulls with the
  // weight of an ordinary miss, not with its full size.
  for (int pass = 0; pass < 4; ++pass) {
    m.beta_ = solve_normal(x, y, w);
    std::vector<double> abs_residuals;
    for (std::size_t i = 0; i < x.size(); ++i) {
      double fit = 0;
      for (int j = 0; j < kFeatureCount; ++j) fit += x[i][j] * m.beta_[j];
      abs_residuals.push_back(std::abs(y[i] - fit));
    }
    // The median absolute residual times 1.4826 estimates the spread of normal errors. The 1e-6
    // floor stops a perfect fit from dividing by zero.
    const double scale = std::max(1e-6, 1.4826 * quantile(abs_residuals, 0.5));
    for (std::size_t i = 0; i < w.size(); ++i)
      w[i] = abs_residuals[i] <= 1.5 * scale ? 1.0 : 1.5 * scale / abs_residuals[i];
  }
  return m;
}

double DemandModel::predict(int day) const {
  const auto f = features(day);
  double log_revenue = 0;
  for (int j = 0; j < kFeatureCount; ++j) log_revenue += f[j] * beta_[j];
  return std::exp(log_revenue);
}

double DemandModel::weekday_factor(int weekday) const {
  double mean = 0;
  // Monday's coefficient is 0, and the mean runs over all seven days. If only Saturday's
  // coefficient were 0.7, the mean would be 0.1, giving Saturday e^0.6 ≈ 1.82 and Monday e^-0.1 ≈
  // 0.90.
  for (int wd = 0; wd < 7; ++wd) mean += wd == 0 ? 0.0 : beta_[1 + wd];
  mean /= 7.0;
  return std::exp((weekday == 0 ? 0.0 : beta_[1 + weekday]) - mean);
}

double DemandModel::yearly_growth() const {
  // beta_[1] is the log change per 365.25 days: 0.068 means about 7 % growth a year, and an
  // untrended model gives about 0.
  return std::exp(beta_[1]) - 1.0;
}

std::optional<std::vector<DayRevenue>> predict_week(const std::vector<DayRevenue>& history,
                                                    const std::set<int>& holidays, int origin) {
  std::vector<DayRevenue> before;
  for (const auto& d : history)
    if (d.day < origin) before.push_back(d);
  const auto model = DemandModel::fit(before, holidays);
  if (!model) return std::nullopt;
  std::vector<DayRevenue> out;
  for (const auto& d : history)
    if (d.day >= origin && d.day < origin + 7 && d.revenue > 0)
      out.push_back({d.day, model->predict(d.day)});
  return out;
}

Forecast forecast(const std::vector<DayRevenue>& history, const std::set<int>& holidays,
                  const std::vector<std::pair<int, bool>>& days_closed, int origin) {
  std::vector<DayRevenue> before;
  for (const auto& d : history)
    if (d.day < origin) before.push_back(d);
  const auto model = DemandModel::fit(before, holidays);
  Forecast out;
  if (!model) return out;

  // What the model missed, week by week, fitted before each week.
  std::vector<double> log_ratios;
  double abs_error = 0, actual_sum = 0;
  for (int week = kBacktestWeeks; week >= 1; --week) {
    const int start = origin - 7 * week;
    // Each back-test week refits on the days of before that precede its start. Weeks too early to
    // fit are skipped.
    const auto predicted = predict_week(before, holidays, start);
    if (!predicted) continue;
    for (const auto& p : *predicted) {
      // Every predicted day came from before itself with revenue above 0, so find_if always finds
      // it and the logarithm is defined.
      const auto actual = std::find_if(before.begin(), before.end(),
                                       [&](const DayRevenue& d) { return d.day == p.day; });
      log_ratios.push_back(std::log(actual->revenue / p.revenue));
      abs_error += std::abs(actual->revenue - p.revenue);
      actual_sum += actual->revenue;
    }
  }
  // Accuracy is 1 minus the summed absolute error over the summed takings: 800 € off on 10000 €
  // gives 0.92. It stays unset when no back-test week could be fitted.
  if (actual_sum > 0) out.accuracy = std::clamp(1.0 - abs_error / actual_sum, 0.0, 1.0);

  // Too few misses to read a spread from: the fit's own misses stand in.
  if (log_ratios.size() < 10) {
    log_ratios.clear();
    for (const auto& d : before)
      if (d.revenue > 0) log_ratios.push_back(std::log(d.revenue / model->predict(d.day)));
  }
  // At level 0.8 each tail is 0.1, so the bounds come from the 10th and 90th percentiles of the
  // log misses.
  const double tail = (1.0 - kIntervalLevel) / 2.0;
  // Clamping at 0 keeps the prediction inside its own interval even when every miss has the same
  // sign.
  const double low = std::min(0.0, quantile(log_ratios, tail));
  const double high = std::max(0.0, quantile(log_ratios, 1.0 - tail));

  for (const auto& [day, closed] : days_closed) {
    DayForecast f;
    f.day = day;
    f.closed = closed;
    if (!closed) {
      f.predicted = model->predict(day);
      f.lower = f.predicted * std::exp(low);
      f.upper = f.predicted * std::exp(high);
      // Confidence is 1 minus the interval's half-width relative to the prediction: bounds 80 and
      // 130 around 100 give 1 − 50/200 = 0.75.
      f.confidence = std::clamp(1.0 - (f.upper - f.lower) / (2.0 * f.predicted), 0.0, 1.0);
    } else {
      // A closed day keeps its prediction and bounds at 0 and counts as certain.
      f.confidence = 1.0;
    }
    out.days.push_back(f);
  }
  return out;
}

}  // namespace quillet::insight
