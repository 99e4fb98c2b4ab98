#pragma once
// Reading request bodies: every failure is a 422 whose detail names the field,
// never a crash or a 500.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "http/request.hpp"

namespace quillet::http {

// The body as a JSON object, read strictly (see strict_json.hpp); 422 "body
// required" when empty, 422 when it is not an object.
nlohmann::json json_body(const Request& req);
// The body as a JSON object, or an empty object when there is no body.
nlohmann::json optional_json_body(const Request& req);

std::string require_string(const nlohmann::json& obj, std::string_view field);
std::optional<std::string> optional_string(const nlohmann::json& obj, std::string_view field);
std::int64_t require_int(const nlohmann::json& obj, std::string_view field);
std::optional<std::int64_t> optional_int(const nlohmann::json& obj, std::string_view field);
bool require_bool(const nlohmann::json& obj, std::string_view field);
std::optional<bool> optional_bool(const nlohmann::json& obj, std::string_view field);
// Days "yyyy-MM-dd" and times "HH:MM", checked for form and range.
std::string require_day(const nlohmann::json& obj, std::string_view field);
std::string require_time(const nlohmann::json& obj, std::string_view field);
// The same checks for query parameters (422 naming the parameter).
std::string require_query_day(const Request& req, std::string_view name);

// The form checks behind require_day / require_time, for callers that read
// days from elsewhere (a path parameter, a query list).
bool is_day(std::string_view s);
bool is_time(std::string_view s);

}  // namespace quillet::http
