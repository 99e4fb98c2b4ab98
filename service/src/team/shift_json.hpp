#pragma once
// The shift record as every shift answer gives it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "http/request.hpp"
#include "http/json_writer.hpp"
#include "team/shift_store.hpp"

namespace quillet::team {

using http::JsonWriter;

// The planned start and end as local date-times ("yyyy-MM-ddTHH:MM:00"): a
// night shift's end carries the next day, so no reader needs the rule.
struct PlannedTimes {
  std::string start;
  std::string end;
  std::int64_t duration_minutes;
};
std::optional<PlannedTimes> planned_times(const Shift& shift);

void write_shift(JsonWriter& out, const Shift& shift);
http::Response shift_response(const Shift& shift, int status = 200);
http::Response shifts_response(const std::vector<Shift>& shifts);

}  // namespace quillet::team
