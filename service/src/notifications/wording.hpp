#pragma once
// Pieces of the short German texts notifications carry.
#include <string>

namespace quillet::notifications {

// "Sa, 19.12." for "2026-12-19": the day as people name it in a plan.
std::string day_label(const std::string& day);
// "17:00–23:30" from "HH:MM" or "HH:MM:SS".
std::string time_span(const std::string& start, const std::string& end);

}  // namespace quillet::notifications
