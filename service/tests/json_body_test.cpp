/*
 * Checks the request-body helpers: a body must parse to a JSON object, otherwise the call throws
 * an HttpError with status 422. Each field reader throws 422 for a missing, null, mistyped or
 * out-of-range value and names the field in the error's detail. The failure helper turns a thrown
 * HttpError into a status and field pair, so tables of cases compare in one loop. The day and time
 * string checks and the splitting of migration SQL into statements are covered too.
 */
#include <gtest/gtest.h>

#include "http/http_error.hpp"
#include "http/json_body.hpp"
#include "store/migrations.hpp"

using namespace quillet::http;

namespace {
// The content type is set to JSON so that only the body's text decides the outcome.
Request with_body(std::string body) {
  Request r;
  r.method = "POST";
  r.body = std::move(body);
  r.headers = {{"content-type", "application/json"}};
  return r;
}

// The status and the field an HttpError names ("" for none); 0 when nothing was thrown.
std::pair<int, std::string> failure(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const HttpError& e) {
    // The field is read only from an object detail; any other detail gives "".
    std::string field = e.detail().is_object() ? e.detail().value("field", "") : "";
    return {e.status(), field};
  }
  // 0 marks "no throw". Exceptions other than HttpError pass out of failure and fail the test.
  return {0, ""};
}
}  // namespace

TEST(JsonBody, BodiesThatAreNotAnObject) {
  const std::pair<const char*, int> cases[] = {
      {"", 422}, {"{", 422}, {"[]", 422}, {"\"text\"", 422}, {"null", 422}, {"{\"a\":1}", 0}, {"{}", 0}};
  for (const auto& [body, status] : cases)
    EXPECT_EQ(failure([&] { json_body(with_body(body)); }).first, status) << body;
  // An empty body is allowed when the body is optional, but a malformed one is still rejected with
  // 422.
  EXPECT_NO_THROW(optional_json_body(with_body("")));
  EXPECT_EQ(failure([&] { optional_json_body(with_body("{")); }).first, 422);
}

TEST(JsonBody, FieldReadersNameTheField) {
  // big is 2^64 − 1, beyond the range of a signed 64-bit integer.
  auto obj = nlohmann::json::parse(R"({"s":"x","i":5,"b":true,"f":1.5,"n":null,"big":18446744073709551615,
                                       "day":"2026-02-29","day2":"2028-02-29","t":"23:59","t2":"24:00"})");
  struct Case {
    const char* what;
    std::function<void()> fn;
    int status;
    const char* field;
  };
  const Case cases[] = {
      {"string ok", [&] { require_string(obj, "s"); }, 0, ""},
      {"string missing", [&] { require_string(obj, "zz"); }, 422, "zz"},
      {"string null counts as missing", [&] { require_string(obj, "n"); }, 422, "n"},
      {"string given a number", [&] { require_string(obj, "i"); }, 422, "i"},
      {"int ok", [&] { require_int(obj, "i"); }, 0, ""},
      {"int given a fraction", [&] { require_int(obj, "f"); }, 422, "f"},
      {"int given text", [&] { require_int(obj, "s"); }, 422, "s"},
      {"int out of range", [&] { require_int(obj, "big"); }, 422, "big"},
      {"bool ok", [&] { require_bool(obj, "b"); }, 0, ""},
      {"bool given a number", [&] { require_bool(obj, "i"); }, 422, "i"},
      {"optional absent", [&] { EXPECT_FALSE(optional_string(obj, "zz")); }, 0, ""},
      {"optional mistyped", [&] { optional_int(obj, "s"); }, 422, "s"},
      {"day not in a leap year", [&] { require_day(obj, "day"); }, 422, "day"},
      {"day in a leap year", [&] { require_day(obj, "day2"); }, 0, ""},
      {"time ok", [&] { require_time(obj, "t"); }, 0, ""},
      {"time out of range", [&] { require_time(obj, "t2"); }, 422, "t2"},
  };
  for (const auto& c : cases) {
    auto [status, field] = failure(c.fn);
    EXPECT_EQ(status, c.status) << c.what;
    EXPECT_EQ(field, c.field) << c.what;
  }
}

TEST(JsonBody, DayAndTimeForms) {
  for (const char* good : {"2026-01-01", "2026-12-31", "2000-02-29"}) EXPECT_TRUE(is_day(good)) << good;
  // 2000 is a leap year (divisible by 400); 1900 is not (divisible by 100 but not by 400). Days
  // need exactly a four-digit year and two-digit month and day.
  for (const char* bad : {"2026-1-01", "2026-13-01", "2026-04-31", "1900-02-29", "26-01-01", "2026-01-01T00"})
    EXPECT_FALSE(is_day(bad)) << bad;
  for (const char* good : {"00:00", "09:05", "23:59"}) EXPECT_TRUE(is_time(good)) << good;
  // Hours must have two digits, and seconds are not accepted.
  for (const char* bad : {"9:05", "24:00", "12:60", "12-00", "12:00:00"}) EXPECT_FALSE(is_time(bad)) << bad;
}

TEST(Migrations, SplitsStatementsAndDropsComments) {
  // Both whole-line and trailing "--" comments are removed, blank lines are skipped, and the
  // semicolon and trailing whitespace are stripped from each statement.
  auto parts = quillet::store::split_statements(
      "-- heading\nCREATE TABLE a (\n  id TEXT -- the id\n);\n\nCREATE INDEX b ON a (id);\n");
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0], "CREATE TABLE a (\n  id TEXT\n)");
  EXPECT_EQ(parts[1], "CREATE INDEX b ON a (id)");
}
