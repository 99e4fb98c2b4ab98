#pragma once
// The staff pulse: smiley answers (1 to 5) with an optional comment.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/database.hpp"

namespace quillet::insight {

struct PulseAnswer {
  std::string id;
  std::optional<std::string> staff_id;
  std::string answer_day;
  std::int64_t smiley_value = 0;
  std::optional<std::string> comment;
  std::string staff_label;  // the first name, empty when the person is gone
  std::string created_at;
};

// Newest first.
std::vector<PulseAnswer> pulse_answers_between(store::VenueDb& db, const std::string& first,
                                               const std::string& last);
void add_pulse_answer(store::VenueDb& db, const std::optional<std::string>& staff_id,
                      const std::string& day, int smiley_value,
                      const std::optional<std::string>& comment);

}  // namespace quillet::insight
