// The person picker of the sign-in page: public, so it says no more than a
// name and a label, and it is rate-limited per address against enumerating
// venue codes.
#include "auth/auth_service.hpp"
#include "http/http_error.hpp"
#include "http/input.hpp"
#include "identity/venue_code.hpp"

namespace quillet::auth {

namespace {
// First letter of the first word and of the last word (UTF-8 aware).
std::string initials_of(const std::string& name) {
  auto first_char = [](const std::string& s, std::size_t pos) {
    std::size_t len = 1;
    auto c = static_cast<unsigned char>(s[pos]);
    if (c >= 0xF0) len = 4;
    else if (c >= 0xE0) len = 3;
    else if (c >= 0xC0) len = 2;
    return s.substr(pos, len);
  };
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < name.size(); ++i)
    if (name[i] != ' ' && (i == 0 || name[i - 1] == ' ')) starts.push_back(i);
  if (starts.empty()) return "?";
  std::string out = first_char(name, starts.front());
  if (starts.size() > 1) out += first_char(name, starts.back());
  for (auto& c : out)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return out;
}
}  // namespace

http::Response AuthService::staff_directory(const http::Request& req, store::Database& db) {
  auto code = identity::normal_venue_code(req.param("code"));
  if (!code) http::invalid("code", identity::kVenueCodeRule);
  // Every read counts, known code or not: the limit is what makes trying
  // codes slow.
  const common::Limit per_address{"d|" + req.client_address, 60, std::chrono::minutes(15)};
  if (auto wait = directory_reads_.reserve({&per_address, 1}, common::AttemptLimiter::Clock::now()); wait > 0)
    throw http::HttpError(429, "Zu viele Anfragen. Bitte kurz warten.", {{"Retry-After", std::to_string(wait)}});

  auto list = nlohmann::json::array();
  db.with_global([&](store::GlobalDb& g) {
    auto rows = g.query(
        "SELECT s.id, s.display_name, s.role_label, s.avatar_url, s.sort_order FROM staff s "
        "JOIN venues v ON v.id = s.venue_id WHERE v.code = :code AND s.is_active = 1 "
        "ORDER BY COALESCE(s.sort_order, 999), s.display_name",
        {{"code", *code}});
    for (const auto& r : rows) {
      nlohmann::json e{{"staff_id", r.str("id")},
                       {"display_name", r.str("display_name")},
                       {"initials", initials_of(r.str("display_name"))}};
      if (auto label = r.opt_str("role_label")) e["role_label"] = *label;
      if (auto avatar = r.opt_str("avatar_url")) e["avatar_url"] = *avatar;
      if (auto order = r.opt_integer("sort_order")) e["sort_order"] = *order;
      list.push_back(std::move(e));
    }
  });
  return http::Response::json(list);
}

}  // namespace quillet::auth
