/*
 * Builds JSON text by appending to out_ as calls arrive. first_ holds one flag per open object or
 * array, telling whether the next item is its first. after_key_ keeps the comma out between a key
 * and its value. Callers must pair each begin with its end and alternate key and value inside
 * objects, because the writer tracks only those flags.
 */
#include "http/json_writer.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace quillet::http {

void JsonWriter::separate() {
  // A value right after a key needs no comma; it only clears the flag.
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (!first_.empty()) {
    if (!first_.back()) out_ += ',';
    first_.back() = false;
  }
}

JsonWriter& JsonWriter::begin_object() {
  separate();
  out_ += '{';
  first_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::end_object() {
  // No separate() call here: closing a container writes no comma.
  out_ += '}';
  first_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::begin_array() {
  separate();
  out_ += '[';
  first_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::end_array() {
  out_ += ']';
  first_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
  // The key goes through value() so it is escaped like any text, and it takes the comma before
  // itself.
  value(name);
  out_ += ':';
  after_key_ = true;
  return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
  separate();
  out_ += '"';
  // Copies runs of plain characters at once; names and notes rarely need escapes.
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Bytes of 0x80 and above are copied unchanged, so UTF-8 passes through as it is.
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    // Flushes the plain run before the escaped byte. For a\"b, "a" is flushed here, then \" is
    // written, and "b" follows after the loop.
    out_.append(text.data() + run, i - run);
    run = i + 1;
    switch (c) {
      case '"': out_ += "\\\""; break;
      case '\\': out_ += "\\\\"; break;
      case '\n': out_ += "\\n"; break;
      case '\r': out_ += "\\r"; break;
      case '\t': out_ += "\\t"; break;
      default: {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
        out_ += buf;
      }
    }
  }
  out_.append(text.data() + run, text.size() - run);
  out_ += '"';
  return *this;
}

JsonWriter& JsonWriter::value(std::int64_t number) {
  separate();
  out_ += std::to_string(number);
  return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
  separate();
  out_ += flag ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::value(double number) {
  // A non-finite number is written as null.
  if (!std::isfinite(number)) return null();  // JSON has no NaN or infinity
  separate();
  char buf[32];
  // to_chars without a precision writes the shortest text that reads back as the same double; 32
  // characters are enough for any double.
  auto end = std::to_chars(buf, buf + sizeof buf, number).ptr;
  out_.append(buf, end);
  return *this;
}

JsonWriter& JsonWriter::null() {
  separate();
  out_ += "null";
  return *this;
}

}  // namespace quillet::http
