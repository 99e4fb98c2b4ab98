// What every route shares: unknown routes, the error shape, tenant isolation
// and role refusal over the whole route table, body limits, CORS, and the
// interface served next to the API.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

#include <gtest/gtest.h>

#include "app/demo_seeders.hpp"
#include "http/router.hpp"
#include "support/guests_venue.hpp"
#include "support/finance_venue.hpp"
#include "support/insight_venue.hpp"
#include "support/notifications_venue.hpp"
#include "support/role_venue.hpp"
#include "support/stock_venue.hpp"
#include "support/route_probes.hpp"
#include "support/team_venue.hpp"
#include "support/test_service.hpp"
#include "support/xlsx_reader.hpp"

namespace quillet::test {
namespace {

// The one detail that every unknown route and every wrong method must answer.
const char* kNotOffered = "Diese Funktion ist noch nicht verfügbar.";

// The body is parsed without exceptions, so a non-JSON body becomes a discarded value and fails
// the object check instead of throwing. detail may be a plain string or an object with a string
// message.
void expect_error_shape(const HttpResult& r, const std::string& what) {
  EXPECT_NE(r.header("content-type").value_or("").find("application/json"), std::string::npos) << what;
  auto j = nlohmann::json::parse(r.body, nullptr, false);
  ASSERT_TRUE(j.is_object() && j.contains("detail")) << what << ": " << r.body;
  const auto& d = j["detail"];
  EXPECT_TRUE(d.is_string() || (d.is_object() && d.contains("message") && d["message"].is_string()))
      << what << ": " << r.body;
}

// Each path is tried with and without a token and must answer the same 404 both times. A known
// path called with the wrong method also answers 404, but carries an Allow header naming the
// method it does accept.
TEST_F(ApiTest, UnknownRoutesAnswerNotOffered) {
  auto venue = service.create_venue("BAR1");
  service.add_member(venue, "owner", "111111");
  auto token = service.sign_in("BAR1", "111111");
  struct Case {
    const char* method;
    const char* path;
    const char* allow;
  };
  const Case cases[] = {
      {"GET", "/api/v1/sv/no-such-thing", nullptr},
      {"GET", "/api/v1/res/reservations/unknown/deeper", nullptr},
      {"GET", "/api/v1/xx/staff/me", nullptr},
      {"GET", "/api/v2/sv/staff/me", nullptr},
      {"DELETE", "/api/v1/sv/staff/me", "GET"},
      {"POST", "/api/v1/sv/venue", "GET"},
      {"GET", "/api/v1/sv/auth/login", "POST"},
  };
  for (const auto& c : cases) {
    for (const std::string& t : {std::string(), token}) {
      Headers h;
      if (!t.empty()) h.emplace_back("Authorization", bearer(t));
      auto r = service.request(c.method, c.path, "", h);
      std::string what = std::string(c.method) + " " + c.path;
      EXPECT_EQ(r.status, 404) << what;
      EXPECT_EQ(r.detail(), kNotOffered) << what;
      expect_error_shape(r, what);
      if (c.allow) {
        EXPECT_EQ(r.header("allow").value_or(""), c.allow) << what;
      } else {
        EXPECT_FALSE(r.header("allow")) << what;
      }
    }
  }
}

// The limit is 1 MB and the body is 1024 × 1024 + 10 bytes, just over it. The small body
// afterwards reaches the login route, which answers 401 for the unknown code X.
TEST(ApiLimits, OversizedBodyAnswers413WithADetail) {
  TestService service({.max_body_mb = 1});
  std::string big(1024 * 1024 + 10, 'x');
  auto r = service.request("POST", "/api/v1/sv/auth/login", big, {{"Content-Type", "application/json"}});
  EXPECT_EQ(r.status, 413);
  EXPECT_NE(r.detail().find("1 MB"), std::string::npos) << r.body;
  // A body within the limit still reaches the route.
  auto ok = service.request("POST", "/api/v1/sv/auth/login", R"({"venue_code":"X","pin":"123456"})",
                            {{"Content-Type", "application/json"}});
  EXPECT_EQ(ok.status, 401);
}

// Two venues: the demo venue with every subsystem's data, and a small one.
// A token of the small venue, aimed at every signed-in route with the demo
// venue's records, must see nothing of it and change nothing of it. Each
// route is called as its subsystem's probe table says (route_probes.hpp).

// The probe tables of auth and venue; every other subsystem keeps its own in
// tests/support/<subsystem>_venue.cpp.
const std::vector<RouteProbe>& auth_route_probes() {
  // The only auth route that needs a token is listed; probes cover signed-in routes only.
  static const std::vector<RouteProbe> probes{
      {"POST /api/v1/sv/venue/pin"},  // acts on the caller alone
  };
  return probes;
}

// None of these routes has a path parameter, a query or a body, so the route string alone is the
// probe.
const std::vector<RouteProbe>& venue_route_probes() {
  static const std::vector<RouteProbe> probes{
      {"GET /api/v1/sv/staff/me"},
      {"GET /api/v1/sv/venue"},
      {"GET /api/v1/sv/venue/work-areas"},
  };
  return probes;
}

// Every subsystem's probe table, by the name it registers its routes under.
std::map<std::string, const std::vector<RouteProbe>*> probe_tables() {
  // The keys must equal the subsystem names the routes register under. Without an entry, every
  // route of that subsystem fails SetUp for having no probe.
  return {{"auth", &auth_route_probes()},
          {"venue", &venue_route_probes()},
          {"team", &team_route_probes()},
          {"notifications", &notifications_route_probes()},
          {"guests", &guests_route_probes()},
          {"insight", &insight_route_probes()},
          {"finance", &finance_route_probes()},
          {"stock", &stock_route_probes()}};
}

// Ordering by display_name and then id makes the chosen member the same on every run.
std::vector<RecordKind> record_kinds() {
  std::vector<RecordKind> kinds{
      {"member", "SELECT id FROM staff WHERE venue_id = :venue_id ORDER BY display_name, id LIMIT 1"},
  };
  // Each subsystem adds its own record kinds with the query that picks one of them.
  for (const auto* subsystem : {&team_record_kinds(), &guests_record_kinds(), &insight_record_kinds(), &finance_record_kinds(), &stock_record_kinds()}) kinds.insert(kinds.end(), subsystem->begin(), subsystem->end());
  return kinds;
}

// What an answer shows a person: the body, or the cells of a workbook.
std::string shown_text(const HttpResult& r) {
  // A workbook is recognised by its content type. Its cells are read from every sheet, numbered
  // from 1, and joined with newlines, so names can be searched for as in a JSON body.
  if (r.header("content-type").value_or("").find("spreadsheetml") == std::string::npos) return r.body;
  XlsxReader book(r.body);
  std::string text;
  for (std::size_t sheet = 1; sheet <= book.sheet_names().size(); ++sheet)
    for (const auto& row : book.rows(int(sheet)))
      for (const auto& cell : row) text += cell + "\n";
  return text;
}

bool is_2xx(int status) { return status >= 200 && status < 300; }

// Builds one request per signed-in route, aimed at the demo venue's records, and sends it with a
// token of the other venue.
class TenantIsolation : public ApiTest {
 protected:
  // names_records marks requests whose path names a record of the demo venue; those must answer
  // 404 to the other venue.
  struct Target {
    std::string route;   // "GET /api/v1/sv/shifts"
    std::string method;
    std::string target;  // path with the demo venue's ids, and the query
    nlohmann::json body;
    bool names_records;  // has path parameters
  };

  // The demo venue is seeded as of kDemoToday with every subsystem's data. The small venue gets a
  // single owner, and both owners sign in.
  void SetUp() override {
    demo = app::create_seeded_demo_venue(service.db(), service.app().auth().pins(), kDemoToday);
    own_venue = service.create_venue("OWN1", "Eigenes Lokal");
    service.add_member(own_venue, "owner", "111111", "Otto", "Eigner");
    own_token = service.sign_in("OWN1", "111111");
    demo_token = service.sign_in("DEMO", demo.member("owner").pin);

    // One record id of each kind is read from the demo venue's own database. A kind that finds
    // nothing fails, because routes naming it could not be probed.
    for (const auto& kind : record_kinds()) {
      service.with_venue(demo.venue_id, [&](store::VenueDb& db) {
        if (auto row = db.query_one(kind.pick)) ids[kind.name] = row->str("id");
      });
      EXPECT_TRUE(ids.count(kind.name)) << "the demo venue has no record of kind \"" << kind.name
                                        << "\": its subsystem's demo seed should write one";
    }

    auto tables = probe_tables();
    std::set<std::string> probed;
    // Every route that needs a token is matched to a probe by "METHOD /full/template" in its
    // subsystem's table; if several rows match, the last one wins. A route without a probe fails
    // with instructions, and building its target is skipped.
    for (const auto& route : service.app().routes().routes()) {
      if (route.public_handler) continue;
      const auto full = http::Router::full_template(route);
      const auto key = route.method + " " + full;
      const RouteProbe* probe = nullptr;
      if (auto table = tables.find(route.subsystem); table != tables.end())
        for (const auto& p : *table->second) probe = p.route == key ? &p : probe;
      if (!probe) {
        ADD_FAILURE() << key << " (subsystem \"" << route.subsystem
                      << "\") has no tenant-isolation probe: add a row for it to the subsystem's probe table "
                         "(tests/support/<subsystem>_venue.cpp; auth and venue: core_api_test.cpp) with the "
                         "query a GET needs, the record kind of each path parameter and a valid body";
        continue;
      }
      probed.insert(key);
      // A path parameter that is no record (a day) names nothing of the venue.
      const bool names_records = std::any_of(probe->records.begin(), probe->records.end(), [&](const auto& p) {
        const auto id = ids.find(p.second);
        return id == ids.end() || is_record_id(id->second);
      });
      try {
        // probe_target and probe_body throw invalid_argument when a probe cannot be filled in;
        // that becomes a failure for this route alone.
        targets.push_back({key, route.method, probe_target(full, *probe, ids), probe_body(*probe, ids),
                           names_records});
      } catch (const std::invalid_argument& e) {
        ADD_FAILURE() << e.what();
      }
    }
    // Checks the other direction as well: a probe row that matches no route fails, so outdated
    // rows do not pile up.
    for (const auto& [subsystem, table] : tables)
      for (const auto& p : *table)
        EXPECT_TRUE(probed.count(p.route)) << "the probe of " << p.route << " matches no route of " << subsystem;
  }

  HttpResult call(const Target& t, const std::string& token) {
    // GET and DELETE go out with a null body; every other method sends the probe's body.
    if (t.method == "GET" || t.method == "DELETE") return service.send_json(t.method, t.target, nullptr, token);
    return service.send_json(t.method, t.target, t.body, token);
  }

  // Every GET, answered for the demo venue's owner: each must succeed, or
  // its probe lacks what the route needs and the probe would prove nothing.
  std::map<std::string, std::string> demo_snapshot() {
    // Only GETs are snapshotted, so taking one sends nothing that writes.
    std::map<std::string, std::string> out;
    for (const auto& t : targets) {
      if (t.method != "GET") continue;
      auto r = call(t, demo_token);
      EXPECT_TRUE(is_2xx(r.status)) << t.route << " answers " << r.status << " to the demo venue's owner for "
                                    << t.target << ": give its probe what the route needs. " << r.body;
      // Files (a workbook names the minute it was made) count by their status.
      auto json = nlohmann::json::parse(r.body, nullptr, false);
      // Each value is the status, a blank, then the canonical JSON. A file that is not JSON leaves
      // an empty text after the status.
      out[t.target] = std::to_string(r.status) + " " + (json.is_discarded() ? "" : canonical(json).dump());
    }
    return out;
  }

  // Order within lists is the route's business, not this test's. The snapshot's own workbook
  // reads move the time of "last exported"; a foreign export would still show in its name.
  static nlohmann::json canonical(nlohmann::json j) {
    // Every last_exported_at is nulled, because reading a workbook moves it. Arrays are sorted by
    // their dumped text, so [{"id":"b"},{"id":"a"}] and [{"id":"a"},{"id":"b"}] compare equal.
    if (j.is_object()) {
      for (auto& [k, v] : j.items()) v = k == "last_exported_at" ? nlohmann::json() : canonical(v);
    } else if (j.is_array()) {
      for (auto& v : j) v = canonical(v);
      std::sort(j.begin(), j.end(), [](const nlohmann::json& a, const nlohmann::json& b) { return a.dump() < b.dump(); });
    }
    return j;
  }

  // Records get random ids; fixed keys such as a work area's "bar" are the
  // same in every venue and tell nothing about another one.
  static bool is_record_id(const std::string& id) {
    // Exactly 32 characters, all lower-case hex digits.
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
             return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
  }

  // Walks the whole JSON tree. It collects string values under "id" or under keys ending in "_id",
  // but only when they look like record ids; a key that is exactly "_id" does not qualify (size >
  // 3).
  static void collect_ids(const nlohmann::json& j, std::set<std::string>& ids) {
    if (j.is_object()) {
      for (auto it = j.begin(); it != j.end(); ++it) {
        const auto& key = it.key();
        if (it->is_string() && (key == "id" || (key.size() > 3 && key.compare(key.size() - 3, 3, "_id") == 0)) &&
            is_record_id(it->get<std::string>()))
          ids.insert(it->get<std::string>());
        collect_ids(*it, ids);
      }
    } else if (j.is_array()) {
      for (const auto& e : j) collect_ids(e, ids);
    }
  }

  demo::DemoVenue demo;
  std::string own_venue, own_token, demo_token;
  std::map<std::string, std::string> ids;  // record kind → the demo venue's record
  std::vector<Target> targets;
};

// The first snapshot is thrown away, and the second is the baseline. Every request from the other
// venue is then checked against the ids and names of the demo venue.
TEST_F(TenantIsolation, ATokenOfOneVenueReachesNothingOfAnother) {
  ASSERT_FALSE(targets.empty());
  demo_snapshot();  // first reads may settle time-driven state (automatic closings)
  auto before = demo_snapshot();
  std::set<std::string> demo_ids{demo.venue_id};
  for (const auto& m : demo.members) demo_ids.insert(m.id);
  for (const auto& [kind, id] : ids) demo_ids.insert(id);
  for (const auto& [target, answer] : before)
    collect_ids(nlohmann::json::parse(answer.substr(answer.find(' ') + 1), nullptr, false), demo_ids);
  // The own venue's id is removed in case it appeared in the demo answers, so its own id never
  // counts as a leak.
  demo_ids.erase(own_venue);
  std::vector<std::string> names;
  for (const auto& m : demo.members) names.push_back(m.first_name + " " + m.last_name);
  names.push_back(demo.name);

  for (const auto& t : targets) {
    auto r = call(t, own_token);
    std::string what = t.method + " " + t.target;
    // A request naming demo records must answer 404. A GET that names none must succeed, scoped to
    // the caller's own venue. Any other request only has to avoid a 5xx.
    if (t.names_records) {
      EXPECT_EQ(r.status, 404) << what << ": a record of another venue is not found. " << r.body;
    } else if (t.method == "GET") {
      EXPECT_TRUE(is_2xx(r.status)) << what << " answers " << r.status
                                    << ": give its probe what the route needs. " << r.body;
    } else {
      EXPECT_LT(r.status, 500) << what << ": " << r.body;
    }
    if (r.status >= 400) expect_error_shape(r, what);
    const auto text = shown_text(r);
    std::set<std::string> seen;
    collect_ids(nlohmann::json::parse(r.body, nullptr, false), seen);
    for (const auto& id : seen) {
      // An id may appear in the answer only when the request target itself carries it, as when a
      // path parameter is echoed back.
      EXPECT_FALSE(demo_ids.count(id) && t.target.find(id) == std::string::npos) << what << " shows " << id;
    }
    for (const auto& name : names) EXPECT_EQ(text.find(name), std::string::npos) << what << " shows " << name;
  }
  // An unchanged snapshot shows that no request from the other venue wrote anything the demo
  // venue's GETs show.
  auto after = demo_snapshot();
  for (const auto& [target, answer] : before)
    EXPECT_TRUE(after[target] == answer) << "a request of another venue changed what " << target << " shows";
}

TEST_F(TenantIsolation, EachVenueSeesOnlyItsOwnStaffAndVenue) {
  // The small venue's list holds only its single owner, and its venue answer carries its own name.
  auto own = service.get("/api/v1/sv/staff/list", own_token).json();
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0]["display_name"], "Otto Eigner");
  EXPECT_EQ(service.get("/api/v1/sv/venue", own_token).json()["venue_name"], "Eigenes Lokal");
  auto demo_list = service.get("/api/v1/sv/staff/list", demo_token).json();
  // The demo list includes inactive members. Each entry must lack every bank, tax and PIN field
  // and carry every listed personnel field, and the demo seed has exactly one inactive member.
  EXPECT_EQ(demo_list.size(), demo.members.size());  // inactive members included
  int inactive = 0;
  for (const auto& m : demo_list) {
    inactive += m["is_active"] == false;
    for (const char* secret : {"iban", "bic", "tax_id", "social_security_nr", "pin_hash", "pin_lookup"})
      EXPECT_FALSE(m.contains(secret)) << secret;
    for (const char* field : {"id", "display_name", "first_name", "last_name", "role", "is_active", "employment_type",
                              "weekly_hours", "arbeitsbereich", "hourly_rate"})
      EXPECT_TRUE(m.contains(field)) << field;
  }
  EXPECT_EQ(inactive, 1);
}

// Every route that a role may not call answers 403 for it, before any work.
TEST_F(ApiTest, RolesOutsideARoutesListAre403) {
  const RoleVenue v = make_role_venue(service, "BAR1", http::roles::all, 100000);
  int refusals = 0;
  for (const auto& route : service.app().routes().routes()) {
    if (route.public_handler) continue;
    // Each {param} is replaced with "x" and the body is an empty object. A 403 therefore has to
    // come before any lookup or validation, which would otherwise answer 404 or 422.
    auto target = std::regex_replace(http::Router::full_template(route), std::regex("\\{[a-z_]+\\}"), "x");
    for (const auto& role : http::roles::all) {
      bool allowed = std::find(route.roles.begin(), route.roles.end(), role) != route.roles.end();
      if (allowed) continue;
      auto r = service.send_json(route.method, target, nlohmann::json::object(), v.token(role));
      EXPECT_EQ(r.status, 403) << role << " " << route.method << " " << target;
      ++refusals;
    }
  }
  // Management-only routes exist once subsystems register them; none is not a failure.
  SUCCEED() << refusals << " refusals checked";
}

TEST(ApiCors, PreflightAndHeadersOnlyForConfiguredOrigins) {
  TestService service({.cors_origins = {"https://app.example"}});
  // A preflight from the configured origin answers 204, echoes the origin and allows the
  // Authorization header. A preflight from any other origin answers 403 with no allow-origin
  // header.
  auto pre = service.request("OPTIONS", "/api/v1/sv/staff/me", "",
                             {{"Origin", "https://app.example"}, {"Access-Control-Request-Method", "GET"},
                              {"Access-Control-Request-Headers", "authorization"}});
  EXPECT_EQ(pre.status, 204);
  EXPECT_EQ(pre.header("access-control-allow-origin").value_or(""), "https://app.example");
  EXPECT_NE(pre.header("access-control-allow-headers").value_or("").find("Authorization"), std::string::npos);

  auto refused = service.request("OPTIONS", "/api/v1/sv/staff/me", "",
                                 {{"Origin", "https://evil.example"}, {"Access-Control-Request-Method", "GET"}});
  EXPECT_EQ(refused.status, 403);
  EXPECT_FALSE(refused.header("access-control-allow-origin"));

  // Plain requests get the allow-origin header only when the origin is configured.
  auto simple = service.request("GET", "/api/v1/sv/staff/me", "", {{"Origin", "https://app.example"}});
  EXPECT_EQ(simple.status, 401);  // errors carry the header too, so the page can read the detail
  EXPECT_EQ(simple.header("access-control-allow-origin").value_or(""), "https://app.example");
  auto other = service.request("GET", "/api/v1/sv/staff/me", "", {{"Origin", "https://evil.example"}});
  EXPECT_FALSE(other.header("access-control-allow-origin"));
}

// Builds a temporary interface directory with a page, a hashed asset, a manifest and a policy file
// whose %SERVICE_ORIGIN% placeholder the service fills in.
class Interface : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/quillet-ui-XXXXXX";
    ASSERT_TRUE(::mkdtemp(tmpl));
    dir = tmpl;
    std::filesystem::create_directories(dir + "/assets");
    write("index.html", "<!doctype html><title>Quillet</title>");
    write("assets/app-3f9a.js", "console.log(1)");
    write("manifest.webmanifest", "{}");
    write("content-security-policy.txt", "default-src 'self'; connect-src 'self' %SERVICE_ORIGIN%\n");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void write(const std::string& rel, const std::string& text) { std::ofstream(dir + "/" + rel) << text; }
  std::string dir;
};

TEST_F(Interface, ServesFilesWithFallbackCachingAndPolicy) {
  TestService service({.ui_dir = dir});
  struct Case {
    const char* path;
    int status;
    const char* body_start;
    const char* cache;
    bool policy;
  };
  // An unknown path like /dashboard/arbeitszeiten falls back to index.html, but the missing asset
  // and .png do not. Hashed assets are cached for 31536000 s (365 days). Traversal, plain or
  // percent-encoded, answers 404. Only the two page answers carry the policy header.
  const Case cases[] = {
      {"/", 200, "<!doctype", "no-cache", true},
      {"/dashboard/arbeitszeiten", 200, "<!doctype", "no-cache", true},
      {"/assets/app-3f9a.js", 200, "console", "public, max-age=31536000, immutable", false},
      {"/manifest.webmanifest", 200, "{}", "no-cache", false},
      {"/assets/missing-1234.js", 404, "{", nullptr, false},
      {"/favicon-missing.png", 404, "{", nullptr, false},
      {"/../../etc/passwd", 404, "{", nullptr, false},
      {"/%2e%2e/%2e%2e/etc/passwd", 404, "{", nullptr, false},
      {"/api/v1/sv/nothing-here", 404, "{\"detail\"", nullptr, false},
  };
  for (const auto& c : cases) {
    auto r = service.get(c.path);
    EXPECT_EQ(r.status, c.status) << c.path;
    EXPECT_EQ(r.body.rfind(c.body_start, 0), 0u) << c.path << ": " << r.body;
    if (c.cache) {
      EXPECT_EQ(r.header("cache-control").value_or(""), c.cache) << c.path;
    }
    EXPECT_EQ(r.header("content-security-policy").has_value(), c.policy) << c.path;
  }
  auto page = service.get("/");
  // The placeholder is replaced by the service's own origin.
  EXPECT_EQ(page.header("content-security-policy").value_or(""),
            "default-src 'self'; connect-src 'self' " + service.origin());
  EXPECT_NE(page.header("content-type").value_or("").find("text/html"), std::string::npos);
}

// Without the policy file, the service refuses to start, and the error message names the missing
// file.
TEST_F(Interface, MissingPolicyFileFailsTheStart) {
  std::filesystem::remove(dir + "/content-security-policy.txt");
  try {
    TestService service({.ui_dir = dir});
    FAIL() << "the service started without its policy file";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("content-security-policy.txt"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace quillet::test
