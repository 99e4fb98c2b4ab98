/*
 * Builds a small route table and checks that Router::match picks the template, extracts its
 * parameters, and lists the allowed methods when only the method is wrong. It also covers
 * percent-decoding and query-string parsing.
 */
#include <gtest/gtest.h>

#include "http/router.hpp"
#include "http/url.hpp"

using namespace quillet::http;

namespace {
// Every route shares this handler, since only matching is tested.
Response nothing(Context&) { return Response::no_content(); }

RouteTable table() {
  RouteTable t;
  // A literal /staff/me sits beside the /staff/{id} template. GET of me takes the literal, and
  // PATCH of me falls to the template with id "me".
  t.add("GET", Family::sv, "/staff/me", roles::all, nothing);
  t.add("GET", Family::sv, "/staff/{id}", roles::all, nothing);
  t.add("PATCH", Family::sv, "/staff/{id}", roles::management, nothing);
  t.add("POST", Family::sv, "/shifts/{id}/assign", roles::management, nothing);
  t.add("DELETE", Family::sv, "/shifts/{id}/assign/{staff_id}", roles::management, nothing);
  t.add("GET", Family::fb, "/products", roles::all, nothing);
  // Public routes match like the others and show up under their full template.
  t.add_public("GET", Family::sv, "/auth/venues/{code}/staff-directory",
               [](const Request&, quillet::store::Database&) { return Response::no_content(); });
  return t;
}
}  // namespace

TEST(Router, MatchesTemplatesAndParameters) {
  auto t = table();
  Router router(t);
  struct Case {
    const char* method;
    const char* path;
    const char* route;  // "" when not offered
    std::map<std::string, std::string> params;
    const char* allowed;
  };
  // A trailing slash still matches. The fb products route is not found under sv. A path with one
  // segment too few or too many matches nothing.
  const Case cases[] = {
      {"GET", "/api/v1/sv/staff/me", "/api/v1/sv/staff/me", {}, ""},
      {"GET", "/api/v1/sv/staff/abc", "/api/v1/sv/staff/{id}", {{"id", "abc"}}, ""},
      {"GET", "/api/v1/sv/staff/me/", "/api/v1/sv/staff/me", {}, ""},
      {"PATCH", "/api/v1/sv/staff/me", "/api/v1/sv/staff/{id}", {{"id", "me"}}, ""},
      {"DELETE", "/api/v1/sv/shifts/s1/assign/p2", "/api/v1/sv/shifts/{id}/assign/{staff_id}",
       {{"id", "s1"}, {"staff_id", "p2"}}, ""},
      {"GET", "/api/v1/fb/products", "/api/v1/fb/products", {}, ""},
      {"GET", "/api/v1/sv/products", "", {}, ""},
      {"GET", "/api/v1/sv/auth/venues/DEMO/staff-directory", "/api/v1/sv/auth/venues/{code}/staff-directory",
       {{"code", "DEMO"}}, ""},
      {"DELETE", "/api/v1/sv/staff/abc", "", {}, "GET, PATCH"},
      {"GET", "/api/v1/sv/shifts/s1/assign", "", {}, "POST"},
      {"GET", "/api/v1/sv/staff", "", {}, ""},
      {"GET", "/api/v1/sv/staff/a/b", "", {}, ""},
      {"GET", "/", "", {}, ""},
  };
  for (const auto& c : cases) {
    auto m = router.match(c.method, c.path);
    SCOPED_TRACE(std::string(c.method) + " " + c.path);
    EXPECT_EQ(m.route ? m.route_template : "", c.route);
    if (m.route) {
      EXPECT_EQ(m.params, c.params);
    }
    std::string allowed;
    // Joins the allowed methods with ", ". When the path matches but the method does not, DELETE
    // on a staff id gives "GET, PATCH".
    for (const auto& a : m.allowed_methods) allowed += (allowed.empty() ? "" : ", ") + a;
    EXPECT_EQ(allowed, c.allowed);
  }
}

TEST(Url, PercentDecoding) {
  // '+' becomes a space only when the flag is true. A bad or cut-off escape such as %zz, %4 or a
  // lone % gives nullopt.
  const std::tuple<const char*, bool, std::optional<std::string>> cases[] = {
      {"/a%20b", false, "/a b"},  {"a+b", false, "a+b"},   {"a+b", true, "a b"},
      {"%C3%BC", false, "ü"},     {"%zz", false, std::nullopt}, {"%4", false, std::nullopt},
      {"%", false, std::nullopt}, {"plain", false, "plain"}};
  for (const auto& [in, plus, out] : cases) EXPECT_EQ(percent_decode(in, plus), out) << in;
}

TEST(Url, QueryParsing) {
  // A key without '=' gets an empty value, and a pair whose value fails to decode is dropped. A
  // repeated key keeps every value, so the result counts two entries for x.
  auto q = parse_query("from=2026-01-05&to=2026-01-11&name=K%C3%B6ln+Mitte&flag&&bad=%zz&x=1&x=2");
  EXPECT_EQ(q.find("from")->second, "2026-01-05");
  // In query values, + decodes to a space and %C3%B6 to ö.
  EXPECT_EQ(q.find("name")->second, "Köln Mitte");
  EXPECT_EQ(q.find("flag")->second, "");
  EXPECT_EQ(q.count("bad"), 0u);
  EXPECT_EQ(q.count("x"), 2u);
}
