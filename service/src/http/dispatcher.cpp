/*
 * Turns one Request into one Response. route() refuses unreadable targets and answers CORS
 * preflights. It hands non-API paths to the static site and matches API routes. It then enforces
 * the body limit and, unless the route is public, authenticates and checks roles before running
 * the handler in the caller's venue store. handle() wraps route(): it maps every exception to a
 * JSON error, adds CORS and no-store headers, and logs one line with the route template.
 */
#include "http/dispatcher.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <strings.h>

#include <nlohmann/json.hpp>

#include "http/http_error.hpp"

namespace quillet::http {

namespace {

// Every error body has the shape {"detail": …}; extra headers such as Allow or Retry-After are
// copied onto it.
Response error_response(int status, const nlohmann::json& detail, const HeaderList& headers = {}) {
  auto r = Response::json({{"detail", detail}}, status);
  for (const auto& [k, v] : headers) r.set_header(k, v);
  return r;
}

// For example, {"GET", "POST"} gives "GET, POST".
std::string join(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& i : items) out += (out.empty() ? "" : ", ") + i;
  return out;
}

// Matches "/api" and "/api/…", but not "/apix".
bool is_api(const std::string& path) { return path == "/api" || path.rfind("/api/", 0) == 0; }

// API answers carry a venue's data, and the sign-in answer a token: no
// browser or proxy keeps them, unless a route says otherwise.
void keep_out_of_caches(Response& res) {
  // 13 is the length of "cache-control". The header name is matched case-insensitively, so a
  // route's own Cache-Control is kept.
  for (const auto& [name, value] : res.headers)
    if (name.size() == 13 && strncasecmp(name.c_str(), "cache-control", 13) == 0) return;
  res.set_header("Cache-Control", "no-store");
}

constexpr const char* kDatabaseUnavailable =
    "Die Datenbank ist gerade nicht erreichbar. Bitte in einigen Sekunden erneut versuchen.";

}  // namespace

Dispatcher::Dispatcher(const RouteTable& routes, store::Database& db, Authenticator authenticate,
                       DispatcherOptions options, std::shared_ptr<StaticSite> site)
    : router_(routes),
      db_(db),
      authenticate_(std::move(authenticate)),
      options_(std::move(options)),
      site_(std::move(site)) {
  // Stores the largest effective limit over all routes, each already capped by
  // options_.max_body_bytes.
  for (const auto& r : routes.routes()) largest_body_ = std::max(largest_body_, body_limit(r));
}

std::size_t Dispatcher::body_limit(const Route& route) const {
  return std::min(route.max_body_bytes, options_.max_body_bytes);
}

bool Dispatcher::origin_allowed(const std::string& origin) const {
  return std::find(options_.cors_origins.begin(), options_.cors_origins.end(), origin) !=
         options_.cors_origins.end();
}

void Dispatcher::add_cors(const Request& req, Response& res) const {
  auto origin = req.header("origin");
  if (!origin || !origin_allowed(*origin)) return;
  // Only an origin on the list is echoed. Vary: Origin stops a shared cache from serving one
  // origin's answer to another.
  res.set_header("Access-Control-Allow-Origin", *origin);
  res.set_header("Vary", "Origin");
  res.set_header("Access-Control-Expose-Headers", "Content-Disposition, Retry-After");
}

Response Dispatcher::route(Request& req, std::string& route_for_log) const {
  if (req.unreadable_target) fail(400, *req.unreadable_target);
  // CORS preflight: answered before routing, never needs a token.
  if (req.method == "OPTIONS" && req.header("origin") && req.header("access-control-request-method")) {
    route_for_log = "preflight";
    if (!origin_allowed(*req.header("origin"))) fail(403, "Diese Herkunft ist nicht zugelassen.");
    auto r = Response::no_content();
    r.set_header("Access-Control-Allow-Methods", "GET, POST, PUT, PATCH, DELETE, OPTIONS");
    r.set_header("Access-Control-Allow-Headers", "Authorization, Content-Type, Accept");
    r.set_header("Access-Control-Max-Age", "600");
    return r;
  }
  if (!is_api(req.path)) {
    route_for_log = "[interface]";
    if (site_) {
      if (auto r = site_->serve(req)) return std::move(*r);
    }
    fail(404, kNotOffered);
  }
  auto match = router_.match(req.method, req.path);
  if (!match.route) {
    route_for_log = match.allowed_methods.empty() ? "[unknown]" : "[other method]";
    HeaderList headers;
    if (!match.allowed_methods.empty()) headers.emplace_back("Allow", join(match.allowed_methods));
    // A path known under other methods still answers 404, with an Allow header listing them.
    throw HttpError(404, kNotOffered, std::move(headers));
  }
  route_for_log = match.route_template;
  // Handlers read the template and path parameters from req, so both are set before any handler
  // runs.
  req.route = match.route_template;
  req.params = std::move(match.params);
  const Route& route = *match.route;
  // Before anything reads the body, and so before the token check too.
  if (req.body.size() > body_limit(route)) fail(413, too_large_detail(body_limit(route)));
  // A public handler gets the whole database and no caller.
  if (route.public_handler) return route.public_handler(req, db_);

  Caller caller = authenticate_(req, db_);
  if (std::find(route.roles.begin(), route.roles.end(), caller.role) == route.roles.end())
    fail(403, "Keine Berechtigung für diese Aktion.");
  Response out;
  // The handler runs inside with_venue, so it only sees the venue store of the caller's own venue.
  db_.with_venue(caller.venue_id, [&](store::VenueDb& venue_db) {
    Context ctx{req, caller, venue_db};
    out = route.handler(ctx);
  });
  return out;
}

Response Dispatcher::handle(Request& req) const noexcept {
  const auto start = std::chrono::steady_clock::now();
  std::string route_for_log = "-";
  Response res;
  try {
    // If the mapping, CORS or cache step itself throws, the outer catch leaves a bare 500 with no
    // body and no headers.
    try {
      res = route(req, route_for_log);
    } catch (const HttpError& e) {
      res = error_response(e.status(), e.detail(), e.headers());
    } catch (const store::UniqueViolation&) {
      res = error_response(409, "Dieser Wert ist bereits vergeben.");
    } catch (const store::Unavailable& e) {
      res = error_response(503, kDatabaseUnavailable, {{"Retry-After", "5"}});
      std::fprintf(stderr, "database unavailable in %s: %s\n", route_for_log.c_str(), e.what());
    } catch (const store::InvalidValue& e) {
      res = error_response(422, "Ein Wert ist ungültig oder zu groß.");
      std::fprintf(stderr, "unchecked input in %s: %s\n", route_for_log.c_str(), e.what());
    } catch (const nlohmann::json::exception& e) {
      // A handler read input past the checked readers: still the caller's input.
      res = error_response(422, "Ungültige Eingabe.");
      std::fprintf(stderr, "unchecked input in %s: %s\n", route_for_log.c_str(), e.what());
    } catch (const std::exception& e) {
      res = error_response(500, "Interner Fehler. Bitte später erneut versuchen.");
      std::fprintf(stderr, "error in %s %s: %s\n", req.method.c_str(), route_for_log.c_str(), e.what());
    }
    add_cors(req, res);
    // Error answers to API paths get no-store too.
    if (is_api(req.path)) keep_out_of_caches(res);
  } catch (...) {
    res = Response{};
    res.status = 500;
  }
  if (options_.log_requests) {
    // The route template, not the path: a venue code in a path is half a credential.
    auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "%s %s %d %.1fms\n", req.method.c_str(), route_for_log.c_str(), res.status, ms);
  }
  return res;
}

}  // namespace quillet::http
