// The only translation unit that includes RESTinio (it takes long to compile).
#include <malloc.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <future>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>
#include <restinio/all.hpp>

#include "http/http_error.hpp"
#include "http/server.hpp"
#include "http/url.hpp"
#include "http/worker_pool.hpp"

namespace quillet::http {

namespace {

// Limits of what RESTinio reads before the service sees a request. Headers
// beyond them get 431, a longer address 414; http_parser caps all header
// lines together at 80 KB.
constexpr std::size_t kMaxUrlBytes = 8 * 1024;
constexpr std::size_t kMaxHeaderNameBytes = 256;
constexpr std::size_t kMaxHeaderValueBytes = 16 * 1024;
constexpr std::size_t kMaxHeaderCount = 100;
// After a request with a body this large, the worker hands freed memory back
// to the system: the allocator would otherwise keep the peak of every thread.
constexpr std::size_t kTrimAfterBodyBytes = 64 * 1024;

// --- Answers to requests RESTinio cannot parse --------------------------------
//
// RESTinio closes a connection whose request it cannot parse (malformed, over
// a header limit, a body announced larger than any route takes) without a
// word. Before it does, on the same thread, it reports the parser's error to
// its logger and then shuts the socket down: the logger below turns the
// error into an answer, and the socket writes that answer before it closes.

thread_local std::optional<std::string> pending_refusal;

std::string refusal_text(int status, const char* reason, const std::string& detail) {
  const std::string body = nlohmann::json{{"detail", detail}}.dump();
  return "HTTP/1.1 " + std::to_string(status) + " " + reason +
         "\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

class RefusingLogger {
 public:
  explicit RefusingLogger(std::size_t body_limit) : body_limit_(body_limit) {}

  template <typename Builder>
  void trace(Builder&&) const noexcept {}
  template <typename Builder>
  void info(Builder&&) const noexcept {}
  template <typename Builder>
  void warn(Builder&&) const noexcept {}
  template <typename Builder>
  void error(Builder&& build) const {
    pending_refusal.reset();
    const std::string message = build();  // "[connection:7] parser error HPE_…: …"
    const auto at = message.find("parser error HPE_");
    if (at == std::string::npos) return;
    const std::string_view error = std::string_view(message).substr(at + 13);
    auto is = [&](std::string_view name) {
      return error.rfind(name, 0) == 0 && error.size() > name.size() && error[name.size()] == ':';
    };
    int status = 400;
    if (is("HPE_CB_url")) {
      status = 414;
      pending_refusal = refusal_text(status, "URI Too Long", "Die Adresse ist zu lang.");
    } else if (is("HPE_CB_header_field") || is("HPE_CB_header_value") ||
               is("HPE_HEADER_OVERFLOW")) {
      status = 431;
      pending_refusal = refusal_text(status, "Request Header Fields Too Large",
                                     "Die Kopfzeilen der Anfrage sind zu groß.");
    } else if (is("HPE_CB_headers_complete") || is("HPE_CB_body")) {
      status = 413;
      pending_refusal = refusal_text(status, "Payload Too Large", too_large_detail(body_limit_));
    } else {
      pending_refusal = refusal_text(status, "Bad Request", "Die Anfrage ist fehlerhaft.");
    }
    // The request log's line for a request that never reached the dispatcher.
    std::fprintf(stderr, "- [unparsed] %d %.*s\n", status, int(error.find(':')), error.data());
  }

 private:
  std::size_t body_limit_;
};

// Reads and discards what the client still sends after a refusal, for a
// while, then closes: closing with unread data would reset the connection,
// and the client could lose the answer before reading it.
void drain_then_close(asio::ip::tcp::socket socket) {
  struct Drain : std::enable_shared_from_this<Drain> {
    explicit Drain(asio::ip::tcp::socket s)
        : strand(asio::make_strand(s.get_executor())), socket(std::move(s)), deadline(strand) {}
    void start() {
      deadline.expires_after(std::chrono::seconds(5));
      deadline.async_wait([self = shared_from_this()](const asio::error_code& ec) {
        if (!ec) self->finish();
      });
      read();
    }
    void read() {
      auto on_read = [self = shared_from_this()](const asio::error_code& ec, std::size_t n) {
        self->left -= std::min(self->left, n);
        if (ec || self->left == 0) {
          self->finish();
        } else {
          self->read();
        }
      };
      socket.async_read_some(asio::buffer(buffer), asio::bind_executor(strand, std::move(on_read)));
    }
    void finish() {
      asio::error_code ignored;
      deadline.cancel();
      socket.close(ignored);
    }
    asio::strand<asio::ip::tcp::socket::executor_type> strand;
    asio::ip::tcp::socket socket;
    asio::steady_timer deadline;
    std::array<char, 16 * 1024> buffer{};
    std::size_t left = 64 * 1024 * 1024;
  };
  std::make_shared<Drain>(std::move(socket))->start();
}

class AnsweringSocket : public asio::ip::tcp::socket {
 public:
  using asio::ip::tcp::socket::basic_stream_socket;

  void shutdown(shutdown_type what, asio::error_code& ec) {
    if (auto answer = std::exchange(pending_refusal, std::nullopt)) {
      // A few hundred bytes into an idle socket's send buffer; never blocks
      // the I/O thread on a client that does not read.
      native_non_blocking(true, ec);
      write_some(asio::buffer(*answer), ec);
      asio::ip::tcp::socket::shutdown(shutdown_send, ec);
      answered_ = true;
      return;
    }
    asio::ip::tcp::socket::shutdown(what, ec);
  }

  void close() {
    if (std::exchange(answered_, false)) {
      drain_then_close(std::move(static_cast<asio::ip::tcp::socket&>(*this)));
      return;
    }
    asio::ip::tcp::socket::close();
  }

 private:
  bool answered_ = false;
};

struct traits_t : restinio::traits_t<restinio::asio_timer_manager_t, RefusingLogger> {
  using stream_socket_t = AnsweringSocket;
};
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

Request to_request(const restinio::request_t& in) {
  Request r;
  r.method = std::string(in.header().method().c_str());
  auto target = read_target(in.header().path(), in.header().query());
  r.path = std::move(target.path);
  r.query = std::move(target.query);
  r.unreadable_target = std::move(target.unreadable);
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
    workers->post([this, req]() mutable {
      Request r = to_request(*req);
      Response res = dispatcher.handle(r);
      auto out = req->create_response(restinio::http_status_line_t(
          restinio::http_status_code_t(std::uint16_t(res.status)), reason_phrase(res.status)));
      for (auto& [name, value] : res.headers) out.append_header(name, std::move(value));
      if (r.method != "HEAD") out.set_body(std::move(res.body));
      out.done();
      if (r.body.size() >= kTrimAfterBodyBytes) {
        r = Request{};
        req.reset();
        malloc_trim(0);
      }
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
      .logger(i.dispatcher.max_body_bytes())
      .incoming_http_msg_limits(restinio::incoming_http_msg_limits_t{}
                                    .max_url_size(kMaxUrlBytes)
                                    .max_field_name_size(kMaxHeaderNameBytes)
                                    .max_field_value_size(kMaxHeaderValueBytes)
                                    .max_field_count(kMaxHeaderCount)
                                    .max_body_size(i.dispatcher.max_body_bytes()))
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
