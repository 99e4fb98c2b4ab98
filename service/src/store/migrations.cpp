#include "store/migrations.hpp"

#include <sstream>

namespace quillet::store {

std::vector<std::string> split_statements(const std::string& sql) {
  std::vector<std::string> out;
  std::string current;
  std::istringstream in(sql);
  std::string line;
  auto flush = [&] {
    auto first = current.find_first_not_of(" \t\r\n");
    if (first != std::string::npos) out.push_back(current.substr(first));
    current.clear();
  };
  while (std::getline(in, line)) {
    auto text = line.substr(0, line.find("--"));
    auto last = text.find_last_not_of(" \t\r");
    if (last == std::string::npos) continue;
    text.resize(last + 1);
    if (text.back() == ';') {
      text.pop_back();
      current += text;
      flush();
    } else {
      current += text;
      current += '\n';
    }
  }
  flush();
  return out;
}

}  // namespace quillet::store
