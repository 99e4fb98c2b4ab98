#include "version.hpp"

#include <cctype>
#include <string>
#include <vector>

namespace quillet::host {
namespace {

struct Parsed {
  std::vector<unsigned long long> numbers;
  std::vector<std::string_view> pre_release;
};

bool all_digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t pos = s.find(sep, start);
    parts.push_back(
        s.substr(start, pos == std::string_view::npos ? std::string_view::npos : pos - start));
    if (pos == std::string_view::npos) return parts;
    start = pos + 1;
  }
}

std::optional<Parsed> parse(std::string_view v) {
  if (!v.empty() && (v.front() == 'v' || v.front() == 'V')) v.remove_prefix(1);
  if (auto plus = v.find('+'); plus != std::string_view::npos) v = v.substr(0, plus);
  Parsed p;
  std::string_view core = v;
  if (auto dash = v.find('-'); dash != std::string_view::npos) {
    core = v.substr(0, dash);
    p.pre_release = split(v.substr(dash + 1), '.');
    for (auto id : p.pre_release)
      if (id.empty()) return std::nullopt;
  }
  for (auto part : split(core, '.')) {
    if (!all_digits(part) || part.size() > 18) return std::nullopt;
    p.numbers.push_back(std::stoull(std::string(part)));
  }
  return p;
}

int compare_pre_release(const std::vector<std::string_view>& a,
                        const std::vector<std::string_view>& b) {
  if (a.empty() || b.empty()) return a.empty() == b.empty() ? 0 : (a.empty() ? 1 : -1);
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    bool an = all_digits(a[i]), bn = all_digits(b[i]);
    if (an && bn) {
      if (a[i].size() != b[i].size()) return a[i].size() < b[i].size() ? -1 : 1;
    } else if (an != bn) {
      return an ? -1 : 1;
    }
    if (int c = a[i].compare(b[i]); c != 0) return c < 0 ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

std::optional<int> compare_versions(std::string_view a, std::string_view b) {
  auto pa = parse(a), pb = parse(b);
  if (!pa || !pb) return std::nullopt;
  size_t n = std::max(pa->numbers.size(), pb->numbers.size());
  for (size_t i = 0; i < n; ++i) {
    auto x = i < pa->numbers.size() ? pa->numbers[i] : 0;
    auto y = i < pb->numbers.size() ? pb->numbers[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return compare_pre_release(pa->pre_release, pb->pre_release);
}

}  // namespace quillet::host
