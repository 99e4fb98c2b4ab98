// The only translation unit that includes RESTinio (it takes long to compile).
#include <csignal>
#include <future>
#include <thread>

#include <restinio/all.hpp>

#include "http/server.hpp"
#include "http/url.hpp"
#include "http/worker_pool.hpp"

namespace quillet::http {

namespace {

using traits_t = restinio::traits_t<restinio::asio_timer_manager_t, restinio::null_logger_t>;
using server_t = restinio::http_server_t<traits_t>;

const char* reason_phrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 413: return "Payload Too Large";
    case 415: return "Unsupported Media Type";
    case 422: return "Unprocessable Entity";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

// RESTinio drops a connection whose body exceeds its limit without answering.
// It is set above the service's own limit, so that an oversized body up to
// this size gets a 413 with a readable detail from the dispatcher.
std::uint64_t transport_body_limit(std::size_t service_limit) {
  return std::uint64_t(service_limit) * 2 + 1024 * 1024;
}

Request to_request(const restinio::request_t& in) {
  Request r;
  r.method = std::string(in.header().method().c_str());
  auto path = percent_decode(in.header().path());
  r.path = path ? *path : std::string();
  r.query = parse_query(in.header().query());
  in.header().for_each_field([&r](const restinio::http_header_field_t& f) {
    std::string name = f.name();
    for (auto& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    r.headers.emplace_back(std::move(name), f.value());
  });
  r.body = in.body();
  r.client_address = in.remote_endpoint().address().to_string();
  return r;
}

}  // namespace

struct Server::Impl {
  ServerOptions options;
  const Dispatcher& dispatcher;
  std::unique_ptr<WorkerPool> workers;
  std::unique_ptr<server_t> server;
  std::vector<std::thread> io_threads;
  bool running = false;

  Impl(ServerOptions o, const Dispatcher& d) : options(std::move(o)), dispatcher(d) {}

  restinio::request_handling_status_t on_request(restinio::request_handle_t req) {
    workers->post([this, req] {
      Request r = to_request(*req);
      Response res;
      if (r.path.empty()) {
        res = Response::json({{"detail", "Ungültige Adresse."}}, 400);
      } else {
        res = dispatcher.handle(r);
      }
      auto out = req->create_response(restinio::http_status_line_t(
          restinio::http_status_code_t(std::uint16_t(res.status)), reason_phrase(res.status)));
      for (auto& [name, value] : res.headers) out.append_header(name, std::move(value));
      if (r.method != "HEAD") out.set_body(std::move(res.body));
      out.done();
    });
    return restinio::request_accepted();
  }
};

Server::Server(ServerOptions options, const Dispatcher& dispatcher)
    : impl_(std::make_unique<Impl>(std::move(options), dispatcher)) {}

Server::~Server() { stop(); }

std::uint16_t Server::start() {
  auto& i = *impl_;
  std::uint16_t bound_port = 0;
  restinio::server_settings_t<traits_t> settings;
  settings.address(i.options.host)
      .port(i.options.port)
      .request_handler([&i](restinio::request_handle_t req) { return i.on_request(std::move(req)); })
      .incoming_http_msg_limits(restinio::incoming_http_msg_limits_t{}.max_body_size(
          transport_body_limit(i.dispatcher.max_body_bytes())))
      // Exports and imports may take a while; a slow answer must not cut the connection.
      .handle_request_timeout(std::chrono::seconds(120))
      .acceptor_post_bind_hook([&bound_port](asio::ip::tcp::acceptor& a) { bound_port = a.local_endpoint().port(); });
  i.workers = std::make_unique<WorkerPool>(i.options.workers);
  i.server = std::make_unique<server_t>(restinio::own_io_context(), std::move(settings));
  i.server->open_sync();
  for (std::size_t n = 0; n < std::max<std::size_t>(1, i.options.io_threads); ++n)
    i.io_threads.emplace_back([&i] { i.server->io_context().run(); });
  i.running = true;
  return bound_port;
}

void Server::stop() {
  auto& i = *impl_;
  if (!i.running) return;
  i.running = false;
  std::promise<void> closed;
  i.server->close_async([&closed] { closed.set_value(); },
                        [&closed](std::exception_ptr) { closed.set_value(); });
  closed.get_future().wait();
  i.workers->drain_and_stop();
  // Give the I/O threads a moment to write the last answers out.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  i.server->io_context().stop();
  for (auto& t : i.io_threads) t.join();
  i.io_threads.clear();
}

void block_stop_signals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void wait_for_stop_signal() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  int sig = 0;
  sigwait(&set, &sig);
}

}  // namespace quillet::http
