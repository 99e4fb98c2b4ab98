#pragma once
// Reading route inputs beyond the body readers of json_body.hpp: trimmed
// texts with limits, optional times, numbers in a range, day ranges in the
// query. Every failure is a 422 whose detail names the field.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "http/request.hpp"

namespace quillet::http {

[[noreturn]] void invalid(std::string_view field, const std::string& message);

std::string trim(std::string_view s);
// A trimmed text; nothing when absent or blank; 422 above max_length
// characters (not bytes: "ü" is one).
std::optional<std::string> optional_text(const nlohmann::json& body, std::string_view field,
                                         std::size_t max_length);
std::string required_text(const nlohmann::json& body, std::string_view field,
                          std::size_t max_length);
// Texts that name or identify something (names, codes, kinds, keys): as
// above, and 422 for a bidirectional control, which can make one name read
// as another. Free text (notes, reasons) may need them for mixed scripts.
std::optional<std::string> optional_name(const nlohmann::json& body, std::string_view field,
                                         std::size_t max_length);
std::string required_name(const nlohmann::json& body, std::string_view field,
                          std::size_t max_length);
std::optional<std::string> optional_time(const nlohmann::json& body, std::string_view field);
std::int64_t int_in_range(const nlohmann::json& body, std::string_view field, std::int64_t fallback,
                          std::int64_t min, std::int64_t max);
std::int64_t required_int_in_range(const nlohmann::json& body, std::string_view field,
                                   std::int64_t min, std::int64_t max);
// The largest value of an INTEGER column: 32 bits on PostgreSQL. A number
// stored in one (a version, a count) is checked against it as input.
inline constexpr std::int64_t kMaxInteger = 2147483647;

struct DayPeriod {
  std::string first;
  std::string last;
};
// Both days required; the range must run forwards and span at most max_days.
DayPeriod required_day_range(const Request& req, std::string_view from_name,
                             std::string_view to_name, int max_days = 400);
std::optional<std::string> optional_query_day(const Request& req, std::string_view name);
void check_day_range(const DayPeriod& range, std::string_view to_name, int max_days = 400);

}  // namespace quillet::http
