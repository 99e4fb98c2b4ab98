/*
 * Reads JSON from outside through nlohmann's SAX interface. StrictReader receives each parser
 * event, checks it, and forwards it to nlohmann's DOM builder, which fills the caller's result.
 * The checks run as events arrive, so a refusal throws HttpError 422 out of sax_parse before the
 * rest of the text is read. levels_ mirrors the containers that are open, with the keys seen so
 * far in each object. field_ keeps the latest key so that a refusal can name it.
 */
#include "http/strict_json.hpp"

#include <set>
#include <string>
#include <vector>

#include "http/http_error.hpp"

namespace quillet::http {

namespace {

using Json = nlohmann::json;

// With an empty field the answer is the plain message; otherwise the body is a JSON object that
// carries both the message and the field name.
[[noreturn]] void refuse(const std::string& field, const std::string& message) {
  if (field.empty()) throw HttpError(422, message);
  throw HttpError(422, Json{{"message", message}, {"field", field}});
}

// The parser's events, checked, then handed to nlohmann's own document
// builder. (Its callback interface would do too, but it scans the enclosing
// array after every element: quadratic in the number of elements.)
class StrictReader {
 public:
  explicit StrictReader(Json& result) : dom_(result, /*allow_exceptions=*/false) {}

  bool null() { return dom_.null(); }
  bool boolean(bool v) { return dom_.boolean(v); }
  bool number_integer(Json::number_integer_t v) { return dom_.number_integer(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return dom_.number_unsigned(v); }
  bool number_float(Json::number_float_t v, const Json::string_t& s) {
    return dom_.number_float(v, s);
  }
  bool binary(Json::binary_t& v) { return dom_.binary(v); }

  // field_ is the most recent key read anywhere and is not cleared when its object closes, so the
  // field named is the nearest key that came before the string.
  bool string(Json::string_t& v) {
    if (v.find('\0') != std::string::npos) {
      refuse(field_, field_.empty()
                         ? "Der Inhalt enthält ein unzulässiges Zeichen (NUL)."
                         : "Feld „" + field_ + "“ enthält ein unzulässiges Zeichen (NUL).");
    }
    return dom_.string(v);
  }

  bool start_object(std::size_t n) {
    open();
    return dom_.start_object(n);
  }
  bool key(Json::string_t& k) {
    if (k.find('\0') != std::string::npos)
      refuse("", "Der Inhalt enthält einen Feldnamen mit einem unzulässigen Zeichen (NUL).");
    field_ = k;
    // Keys are collected per Level, so the same key in two sibling objects is accepted; only a
    // repeat inside one object is refused.
    if (!levels_.back().keys.insert(k).second) refuse(k, "Feld „" + k + "“ kommt mehrfach vor.");
    return dom_.key(k);
  }
  bool end_object() {
    levels_.pop_back();
    return dom_.end_object();
  }
  bool start_array(std::size_t n) {
    open();
    return dom_.start_array(n);
  }
  bool end_array() {
    levels_.pop_back();
    return dom_.end_array();
  }

  // Throwing here, instead of returning false, means parse_strict_json never returns a half-built
  // document.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    refuse("", "Der Inhalt ist kein gültiges JSON.");
  }

 private:
  struct Level {
    std::set<std::string> keys;  // of an object; an array's stays empty
  };
  void open() {
    // The check runs before the push, so with kMaxJsonDepth 32, thirty-two nested arrays pass and
    // the thirty-third opening bracket is refused.
    if (levels_.size() >= kMaxJsonDepth)
      refuse("", "Der Inhalt ist zu tief verschachtelt (höchstens " +
                     std::to_string(kMaxJsonDepth) + " Ebenen).");
    levels_.emplace_back();
  }

  nlohmann::detail::json_sax_dom_parser<Json> dom_;
  std::vector<Level> levels_;
  std::string field_;  // the latest key, to name in a refusal
};

}  // namespace

Json parse_strict_json(std::string_view text) {
  Json result;
  StrictReader reader(result);
  Json::sax_parse(text, &reader);
  return result;
}

}  // namespace quillet::http
