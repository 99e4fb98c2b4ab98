/*
 * Turns a probe row into a concrete request. Path parameters in the route template and "{kind}"
 * strings in the body are replaced by ids picked for each record kind, looked up in one map from
 * kind name to id. A parameter or kind without an entry throws std::invalid_argument naming the
 * route, so a gap in a table fails loudly.
 */
#include "support/route_probes.hpp"

#include <stdexcept>

namespace quillet::test {

namespace {

const std::string& id_of(const std::map<std::string, std::string>& ids, const std::string& kind,
                         const std::string& route) {
  auto it = ids.find(kind);
  if (it == ids.end())
    throw std::invalid_argument(route + ": no record kind \"" + kind +
                                "\" among the subsystems' record kinds");
  return it->second;
}

void substitute(nlohmann::json& j, const std::map<std::string, std::string>& ids,
                const std::string& route) {
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    // Only strings of at least three characters wrapped in braces count as placeholders; "{}" and
    // plain text stay as they are.
    if (s.size() > 2 && s.front() == '{' && s.back() == '}')
      j = id_of(ids, s.substr(1, s.size() - 2), route);
  } else if (j.is_structured()) {
    // Recurses through arrays and objects, so nested fields are replaced too.
    for (auto& v : j) substitute(v, ids, route);
  }
}

}  // namespace

std::string probe_target(const std::string& full_template, const RouteProbe& probe,
                         const std::map<std::string, std::string>& ids) {
  std::string out;
  std::size_t pos = 0;
  while (pos < full_template.size()) {
    auto open = full_template.find('{', pos);
    if (open == std::string::npos) {
      out += full_template.substr(pos);
      break;
    }
    auto close = full_template.find('}', open);
    out += full_template.substr(pos, open - pos);
    const std::string param = full_template.substr(open + 1, close - open - 1);
    // Looks the parameter name up in the probe's own map. For "/api/v1/res/tables/{id}" with
    // records {id: res_table} and ids {res_table: "t7"}, the result is "/api/v1/res/tables/t7".
    auto kind = probe.records.find(param);
    if (kind == probe.records.end())
      throw std::invalid_argument(probe.route + ": the probe names no record kind for {" + param +
                                  "}");
    out += id_of(ids, kind->second, probe.route);
    pos = close + 1;
  }
  // The query is appended unchanged, after all the substitution.
  return out + probe.query;
}

nlohmann::json probe_body(const RouteProbe& probe, const std::map<std::string, std::string>& ids) {
  // Works on a copy, so the static probe table keeps its placeholders for the next venue.
  nlohmann::json body = probe.body;
  substitute(body, ids, probe.route);
  return body;
}

}  // namespace quillet::test
