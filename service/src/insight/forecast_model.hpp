#pragma once
// The demand model: log revenue of an open day = level + trend + weekday +
// yearly season (two harmonics) + public holiday + eve of a holiday, fitted
// by robust least squares (festivals and storms do not bend it). Prediction
// intervals come from a rolling-origin back-test over the last eight weeks:
// the spread of what the model, fitted before each week, missed in that
// week. Pure: no I/O, so that tests feed it synthetic series.
#include <optional>
#include <set>
#include <vector>

namespace quillet::insight {

struct DayRevenue {
  int day = 0;           // days since 1970-01-01
  double revenue = 0.0;  // euros, > 0: an open day with takings
};

class DemandModel {
 public:
  // Nothing when the history holds too few open days to say anything.
  static std::optional<DemandModel> fit(const std::vector<DayRevenue>& history,
                                        const std::set<int>& holidays);
  double predict(int day) const;  // the median revenue of an open day
  // Multiplicative weekday effects relative to the mean weekday (0 = Monday),
  // and the trend as growth per year: what the model has learnt.
  double weekday_factor(int weekday) const;
  double yearly_growth() const;

 private:
  std::vector<double> features(int day) const;
  std::vector<double> beta_;
  int origin_ = 0;
  bool seasonal_ = false;
  bool trended_ = false;
  std::set<int> holidays_;
};

struct DayForecast {
  int day = 0;
  bool closed = false;
  double predicted = 0, lower = 0, upper = 0, confidence = 0;
};

struct Forecast {
  std::vector<DayForecast> days;
  std::optional<double> accuracy;  // 1 − weighted absolute error of the back-test, 0 … 1
};

inline constexpr double kIntervalLevel = 0.8;
inline constexpr int kBacktestWeeks = 8;

// The forecast of `days` from the history before `origin` (the first day
// forecast). `closed` days are predicted as 0. Empty when the history is too
// short.
Forecast forecast(const std::vector<DayRevenue>& history, const std::set<int>& holidays,
                  const std::vector<std::pair<int, bool>>& days_closed, int origin);

// The one-week-ahead prediction of every open day in [origin, origin + 7)
// fitted on the history before origin; nothing when it cannot be fitted.
std::optional<std::vector<DayRevenue>> predict_week(const std::vector<DayRevenue>& history,
                                                    const std::set<int>& holidays, int origin);

}  // namespace quillet::insight
