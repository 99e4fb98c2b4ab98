// The shared readers every route inherits: text from a path, a query or a
// JSON body is valid UTF-8 without NUL; JSON keys occur once and nest only
// so deep; lengths count characters; names refuse direction controls.
#include <gtest/gtest.h>

#include <string>

#include "http/http_error.hpp"
#include "http/input.hpp"
#include "http/json_body.hpp"
#include "http/strict_json.hpp"
#include "http/text.hpp"
#include "http/url.hpp"

namespace quillet::http {
namespace {

using namespace std::string_literals;

TEST(Text, Utf8AndNul) {
  const std::tuple<std::string, bool, bool> cases[] = {
      // text, is_utf8, is_clean_text
      {"Köln – 東京 🍺", true, true},
      {"", true, true},
      {"a\0b"s, true, false},
      {"\xff", false, false},
      {"\xc3", false, false},              // truncated
      {"\xc0\xaf", false, false},          // overlong "/"
      {"\xed\xa0\x80", false, false},      // surrogate
      {"\xf4\x90\x80\x80", false, false},  // above U+10FFFF
      {"\x80", false, false},              // stray continuation byte
  };
  for (const auto& [text, utf8, clean] : cases) {
    EXPECT_EQ(is_utf8(text), utf8) << text;
    EXPECT_EQ(is_clean_text(text), clean) << text;
  }
}

TEST(Text, CharactersAndDirectionControls) {
  EXPECT_EQ(character_count("Müller"), 6u);
  EXPECT_EQ(character_count("東京🍺"), 3u);
  EXPECT_FALSE(has_bidi_control("Müller"));
  EXPECT_FALSE(has_bidi_control("مطعم"));
  for (const char* control : {"\u202E", "\u202A", "\u2066", "\u2069", "\u200E", "\u200F", "\u061C"})
    EXPECT_TRUE(has_bidi_control("Bar"s + control + "kaB")) << control;
}

TEST(Url, TargetsThatCannotBeReadAreRefusedWhole) {
  struct Case {
    std::string path, query;
    bool readable;
  };
  const Case cases[] = {
      {"/api/v1/sv/shifts/K%C3%B6ln", "from=2026-01-05&name=K%C3%B6ln", true},
      {"/api/v1/sv/shifts/%ff", "", false},
      {"/api/v1/sv/shifts/%00", "", false},
      {"/api/v1/sv/shifts/%zz", "", false},
      {"/api/v1/sv/shifts/\xff", "", false},
      {"/api/v1/sv/absences", "staff_id=%ff", false},
      {"/api/v1/sv/absences", "staff_id=a%00b", false},
      {"/api/v1/sv/absences", "%ff=1", false},
  };
  for (const auto& c : cases) {
    auto t = read_target(c.path, c.query);
    EXPECT_EQ(!t.unreadable, c.readable) << c.path << "?" << c.query;
  }
  EXPECT_EQ(read_target("/x", "staff_id=%ff").unreadable.value_or(""),
            "Parameter „staff_id“ ist kein gültiger Text.");
}

// The 422 detail of a refused body, or "" when it was read.
std::string refusal(const std::string& body) {
  Request r;
  r.body = body;
  try {
    json_body(r);
    return "";
  } catch (const HttpError& e) {
    EXPECT_EQ(e.status(), 422) << body;
    return e.what();
  }
}

std::string nested(std::size_t depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonBody, RefusesDuplicatesNulAndDeepNesting) {
  EXPECT_EQ(refusal(R"({"a": 1, "b": {"a": 2}, "c": [{"a": 3}, {"a": 4}]})"), "");
  EXPECT_EQ(refusal(R"({"pin": "111111", "pin": "222222"})"), "Feld „pin“ kommt mehrfach vor.");
  EXPECT_EQ(refusal(R"({"a": {"b": 1, "b": 2}})"), "Feld „b“ kommt mehrfach vor.");
  EXPECT_EQ(refusal(R"j({"notes": "krank\u0000 (geheim)"})j"),
            "Feld „notes“ enthält ein unzulässiges Zeichen (NUL).");
  EXPECT_NE(refusal(R"({"a\u0000b": 1})"), "");
  EXPECT_EQ(refusal("{\"a\": \"\xff\"}"), "Der Inhalt ist kein gültiges JSON.");  // not UTF-8
  EXPECT_EQ(refusal(R"({"a": )" + nested(kMaxJsonDepth - 1) + "}"), "");
  EXPECT_EQ(refusal(R"({"a": )" + nested(kMaxJsonDepth) + "}"),
            "Der Inhalt ist zu tief verschachtelt (höchstens 32 Ebenen).");
  // Far past the limit, the refusal comes before the parser builds anything.
  EXPECT_NE(refusal(nested(1'000'000)), "");
}

TEST(Input, LengthsCountCharactersAndNamesRefuseDirectionControls) {
  std::string umlauts(30, 'x');
  umlauts += "üüüüü";
  const nlohmann::json body{{"umlauts", umlauts},
                            {"spoofed", "Bar\u202Ekcirtap"},
                            {"arabic_note", "\u200Fملاحظة"}};
  EXPECT_EQ(optional_text(body, "umlauts", 35)->size(), 40u);  // 35 characters, 40 bytes
  EXPECT_THROW(optional_text(body, "umlauts", 34), HttpError);
  EXPECT_THROW(required_name(body, "spoofed", 60), HttpError);
  EXPECT_TRUE(optional_text(body, "arabic_note", 60));  // free text may mix scripts
  EXPECT_THROW(optional_name(body, "arabic_note", 60), HttpError);
}

}  // namespace
}  // namespace quillet::http
