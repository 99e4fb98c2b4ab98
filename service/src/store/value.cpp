/*
 * Typed reads of one result row's columns by name, converting between the variant's alternatives
 * where the two databases report a column differently, plus the ordered name/value list used for
 * statement parameters. A failed read throws std::logic_error.
 */
#include "store/value.hpp"

#include <cmath>
#include <stdexcept>

namespace quillet::store {

const Value& Row::at(std::string_view column) const {
  // A handful of columns: a scan beats any lookup structure here.
  const auto& names = *columns_;
  // Relies on values_ lining up index by index with the shared column names; an unknown name
  // throws rather than giving a default.
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == column) return values_[i];
  throw std::logic_error("no column " + std::string(column) + " in row");
}

bool Row::is_null(std::string_view column) const {
  return std::holds_alternative<std::monostate>(at(column));
}

const std::string& Row::str(std::string_view column) const {
  const auto& v = at(column);
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  throw std::logic_error("column " + std::string(column) + " is not text");
}

std::optional<std::string> Row::opt_str(std::string_view column) const {
  if (is_null(column)) return std::nullopt;
  const auto& v = at(column);
  // NULL is answered before the type checks; a double in the column still throws.
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  // A number where text is asked for (an expression column): its decimal form.
  if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
  throw std::logic_error("column " + std::string(column) + " is not text");
}

// The two databases report expression columns differently (SQLite may give
// text or a real for a SUM, PostgreSQL a numeric); integers are read from all.
std::int64_t Row::integer(std::string_view column) const {
  const auto& v = at(column);
  if (const auto* i = std::get_if<std::int64_t>(&v)) return *i;
  if (const auto* d = std::get_if<double>(&v)) return std::int64_t(std::llround(*d));
  if (const auto* s = std::get_if<std::string>(&v)) {
    try {
      std::size_t used = 0;
      // "12.5" from a SUM: stoll stops after "12" (used 2 of 4), so the text is read again as 12.5
      // and llround gives 13; halves round away from zero.
      auto n = std::stoll(*s, &used);
      if (used == s->size()) return n;
      return std::int64_t(std::llround(std::stod(*s)));
    } catch (const std::exception&) {
    }
  }
  // Unparsable or out-of-range text also ends here, as does NULL.
  throw std::logic_error("column " + std::string(column) + " is not an integer");
}

std::optional<std::int64_t> Row::opt_integer(std::string_view column) const {
  if (is_null(column)) return std::nullopt;
  return integer(column);
}

// Any nonzero value is true, not only 1.
bool Row::boolean(std::string_view column) const { return integer(column) != 0; }

double Row::real(std::string_view column) const {
  const auto& v = at(column);
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* i = std::get_if<std::int64_t>(&v)) return double(*i);
  if (const auto* s = std::get_if<std::string>(&v)) {
    try {
      return std::stod(*s);
    } catch (const std::exception&) {
    }
  }
  throw std::logic_error("column " + std::string(column) + " is not a number");
}

Params::Params(std::initializer_list<std::pair<std::string, Value>> init) : items_(init) {}

Params& Params::add(std::string name, Value v) {
  // Names are appended in call order, with no duplicate check.
  items_.emplace_back(std::move(name), std::move(v));
  return *this;
}

// An empty optional becomes the monostate, the alternative is_null reports as NULL.
Value opt(const std::optional<std::string>& v) { return v ? Value(*v) : Value(); }
Value opt(const std::optional<std::int64_t>& v) { return v ? Value(*v) : Value(); }

}  // namespace quillet::store
