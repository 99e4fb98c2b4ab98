// The demand model against the seasonal-naive forecast on one venue's
// history: a rolling-origin back-test with a one-week horizon, and the time
// one 14-day forecast takes (its own eight-week back-test included).
// Reads "yyyy-MM-dd,euros" lines (the open days with takings) on stdin.
// Usage: forecast_backtest ORIGINS STATE PREDICTIONS.csv
// Writes each tested day as origin,day,actual,model,snaive to PREDICTIONS.csv
// and prints the figures; the MASE scale (the in-sample mean absolute error
// of "same weekday last week" before the first origin) goes on the last line.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/civil_time.hpp"
#include "insight/forecast_model.hpp"
#include "insight/holidays.hpp"

using namespace quillet;

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: forecast_backtest ORIGINS STATE PREDICTIONS.csv\n";
    return 2;
  }
  const int origins = std::stoi(argv[1]);
  const std::string state = argv[2];
  std::vector<insight::DayRevenue> history;
  std::map<int, double> by_day;
  for (std::string line; std::getline(std::cin, line);) {
    const auto comma = line.find(',');
    if (comma == std::string::npos) continue;
    const auto day = common::parse_day(line.substr(0, comma));
    if (!day) continue;
    history.push_back({*day, std::stod(line.substr(comma + 1))});
    by_day[*day] = history.back().revenue;
  }
  if (history.size() < 200) {
    std::cerr << "forecast_backtest: too short a history (" << history.size() << " days)\n";
    return 1;
  }
  std::set<int> holidays;
  const int first_year = std::stoi(common::format_day(history.front().day).substr(0, 4));
  for (int y = first_year; y <= first_year + 3; ++y)
    for (const auto& [d, name] : insight::public_holidays(y, state)) holidays.insert(d);

  const int end = history.back().day + 1;  // the day after the last takings
  const int last_origin =
      end - 7 - (common::weekday(end - 7) + 7) % 7;  // a Monday whose week is complete
  const int first_origin = last_origin - 7 * (origins - 1);
  auto naive = [&](int day) -> double {
    for (int back = 7; back <= 28; back += 7)
      if (auto it = by_day.find(day - back); it != by_day.end()) return it->second;
    return 0.0;
  };
  double scale = 0;
  int scale_n = 0;
  for (const auto& d : history)
    if (d.day < first_origin && by_day.count(d.day - 7))
      scale += std::abs(d.revenue - by_day[d.day - 7]), ++scale_n;
  scale /= std::max(scale_n, 1);

  std::ofstream out(argv[3]);
  out << "origin,day,actual,model,snaive\n";
  double smape_model = 0, smape_naive = 0, ae_model = 0, ae_naive = 0;
  int n = 0;
  for (int origin = first_origin; origin <= last_origin; origin += 7) {
    const auto predicted = insight::predict_week(history, holidays, origin);
    if (!predicted) continue;
    for (const auto& p : *predicted) {
      const double actual = by_day[p.day], snaive = naive(p.day);
      out << common::format_day(origin) << ',' << common::format_day(p.day) << ',' << actual << ','
          << p.revenue << ',' << snaive << '\n';
      smape_model += 2 * std::abs(p.revenue - actual) / (std::abs(p.revenue) + std::abs(actual));
      smape_naive += 2 * std::abs(snaive - actual) / (std::abs(snaive) + std::abs(actual));
      ae_model += std::abs(p.revenue - actual);
      ae_naive += std::abs(snaive - actual);
      ++n;
    }
  }

  std::vector<std::pair<int, bool>> days;
  for (int d = end; d < end + 14; ++d)
    days.emplace_back(d, !by_day.count(d - 7) && !by_day.count(d - 14));
  std::vector<double> ms;
  for (int i = 0; i < 20; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    const auto f = insight::forecast(history, holidays, days, end);
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    if (f.days.empty()) return 1;
  }
  std::sort(ms.begin(), ms.end());
  std::printf("history: %zu open days; back-test: %d origins, %d days\n", history.size(), origins,
              n);
  std::printf("model 14-day forecast (computation alone), median of 20: %.1f ms\n",
              (ms[9] + ms[10]) / 2);
  std::printf("%-16s sMAPE %5.1f %%  MASE %.3f\n", "model", 100 * smape_model / n,
              ae_model / n / scale);
  std::printf("%-16s sMAPE %5.1f %%  MASE %.3f\n", "seasonal naive", 100 * smape_naive / n,
              ae_naive / n / scale);
  std::printf("mase_scale %.6f\n", scale);
  return 0;
}
