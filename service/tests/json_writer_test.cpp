/*
 * Checks JsonWriter, a chained builder whose begin, key, field, value and end calls append to a
 * buffer that take() returns. Each test parses the output back with nlohmann::json or compares the
 * exact text. Strings with quotes, control bytes, an embedded NUL and multi-byte UTF-8 must
 * survive, and doubles must read back exactly equal. Empty optionals, NaN and infinity become
 * null, and commas separate nested containers.
 */
#include "http/json_writer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace quillet::http {
namespace {

// What the writer produces must read back as the same values through a
// regular JSON parser, whatever the text holds.
TEST(JsonWriter, TextReadsBackUnchanged) {
  const std::string cases[] = {"",
                               "Müller",
                               "quote \" and \\ backslash",
                               "line\nbreak\ttab\r",
                               std::string("nul\0byte", 8),
                               "\x01\x1f control",
                               "emoji 🍺"};
  for (const auto& text : cases) {
    JsonWriter out;
    out.begin_object().field("t", text).end_object();
    auto parsed = nlohmann::json::parse(out.take());
    EXPECT_EQ(parsed["t"].get<std::string>(), text);
  }
}

TEST(JsonWriter, NumbersKeepTheirValue) {
  // Values like 0.1 and 1e-7 read back exactly only when the writer emits enough digits, since
  // EXPECT_EQ compares the doubles exactly.
  const double cases[] = {0.0, 12.5, 40.0, 0.1, 1234567.89, -3.75, 1e-7};
  for (double d : cases) {
    JsonWriter out;
    out.begin_array().value(d).end_array();
    auto text = out.take();
    EXPECT_EQ(nlohmann::json::parse(text)[0].get<double>(), d) << text;
  }
}

TEST(JsonWriter, MissingAndNonFiniteValuesBecomeNull) {
  JsonWriter out;
  out.begin_object()
      .field("none", std::optional<std::string>())
      .field("some", std::optional<std::int64_t>(7))
      .field("nan", std::numeric_limits<double>::quiet_NaN())
      .field("inf", std::numeric_limits<double>::infinity())
      .end_object();
  // JSON has no NaN or infinity, so both must be written as null.
  EXPECT_EQ(out.take(), R"({"none":null,"some":7,"nan":null,"inf":null})");
}

TEST(JsonWriter, SeparatesNestedContainers) {
  JsonWriter out;
  out.begin_array();
  out.begin_object()
      .field("a", true)
      .key("b")
      .begin_array()
      .value(std::int64_t(1))
      .value(false)
      .end_array()
      .end_object();
  // A second element after a closed object must be preceded by a comma.
  out.begin_object().end_object();
  out.end_array();
  EXPECT_EQ(out.take(), R"([{"a":true,"b":[1,false]},{}])");
}

}  // namespace
}  // namespace quillet::http
