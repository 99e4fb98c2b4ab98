#pragma once
// From a Request to a Response, independent of the HTTP library: body limit,
// CORS, routing (404 "not offered" with Allow), the caller check and the
// route's roles, the venue-scoped store, the error policy, and one log line.
// Never throws.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "http/request.hpp"
#include "http/route_table.hpp"
#include "http/router.hpp"
#include "http/static_site.hpp"
#include "store/database.hpp"

namespace quillet::http {

struct DispatcherOptions {
  std::size_t max_body_bytes = 16 * 1024 * 1024;  // no route accepts more, whatever it declares
  std::vector<std::string> cors_origins;
  bool log_requests = true;
};

class Dispatcher {
 public:
  Dispatcher(const RouteTable& routes, store::Database& db, Authenticator authenticate,
             DispatcherOptions options, std::shared_ptr<StaticSite> site = nullptr);

  Response handle(Request& req) const noexcept;
  StaticSite* site() const { return site_.get(); }
  // The largest body any route accepts: the transport refuses a larger one
  // from its announced length, before reading it.
  std::size_t max_body_bytes() const { return largest_body_; }

 private:
  Response route(Request& req, std::string& route_for_log) const;
  std::size_t body_limit(const Route& route) const;
  void add_cors(const Request& req, Response& res) const;
  bool origin_allowed(const std::string& origin) const;

  Router router_;
  store::Database& db_;
  Authenticator authenticate_;
  DispatcherOptions options_;
  std::shared_ptr<StaticSite> site_;
  std::size_t largest_body_ = 0;
};

}  // namespace quillet::http
