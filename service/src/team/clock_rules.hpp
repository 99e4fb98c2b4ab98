#pragma once
// The life of a clock entry, without I/O.
//   open       clocked in, not yet out
//   completed  clocked out, waiting for a manager's review
//   approved   reviewed or corrected by a manager: released for payroll
//   disputed   rejected in review; kept, never deleted
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::team {

namespace clock_status {
inline constexpr std::string_view open = "open";
inline constexpr std::string_view completed = "completed";
inline constexpr std::string_view approved = "approved";
inline constexpr std::string_view disputed = "disputed";
}  // namespace clock_status

// Whole minutes between two instants (seconds), rounded, never negative.
std::int64_t span_minutes(std::int64_t from_seconds, std::int64_t to_seconds);

enum class Decision { approve, reject };

struct ReviewOutcome {
  std::optional<std::string> status;  // the new status, or
  std::string refusal;                // why the decision is not possible now
};
ReviewOutcome review(std::string_view current_status, Decision decision);

// One planned shift and member in the working-time list: the state of its
// clock entries as the list shows it.
struct EntryFacts {
  std::string status;
  bool correction_pending = false;
};
// "open" (nothing clocked), "change_request", "disputed", "confirmed" (all
// approved) or "pending" (waiting for review or still clocked in).
std::string working_time_status(const std::vector<EntryFacts>& entries);

// When an open entry's planned shift has ended, the clock-out to propose:
// the planned end. Nothing when the shift has not ended yet, or when the
// clock-in lies after the planned end (then the plan says nothing useful).
std::optional<std::int64_t> forgotten_clock_out(std::int64_t clock_in, std::int64_t planned_end,
                                                std::int64_t now);

inline constexpr std::string_view kAutoCloseReasonPrefix = "Automatisch abgeschlossen";

}  // namespace quillet::team
