/*
 * Serves fixed HTTP responses on a kernel-chosen loopback port from one background thread,
 * handling one connection at a time. The constructor binds and listens, reads back the port, then
 * starts serve(), so url() is usable as soon as construction returns. serve() reads request
 * headers, pulls out the path and Accept value, logs them, looks up the route and replies, closing
 * each connection. The route table and request log are shared with the test thread through mutex_.
 * Destruction sets stopping_, which the poll loop notices within its 50 ms timeout.
 */
#include "loopback_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <stdexcept>

namespace quillet::host::testing {

LoopbackServer::LoopbackServer(std::map<std::string, Route> routes) : routes_(std::move(routes)) {
  listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The zero-initialised sin_port asks the kernel for any free port, and getsockname below reads
  // the chosen one back.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  if (listen_fd_ < 0 || ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listen_fd_, 8) != 0 ||
      ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
    throw std::runtime_error("loopback server could not listen");
  port_ = ntohs(addr.sin_port);
  // Started last, because serve() needs listen_fd_ and url() needs port_ to be final.
  thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
  stopping_ = true;
  thread_.join();
  ::close(listen_fd_);
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// Locked because serve() reads routes_ on its own thread while tests change routes.
void LoopbackServer::set_route(const std::string& path, Route route) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(route);
}

std::vector<std::string> LoopbackServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackServer::serve() {
  while (!stopping_) {
    pollfd p{listen_fd_, POLLIN, 0};
    // A timeout or error just loops, so the stop flag is rechecked at least every 50 ms.
    if (::poll(&p, 1, 50) <= 0) continue;
    int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    std::string request;
    char buf[4096];
    // Reads only until the blank line that ends the headers; request bodies are never read.
    while (request.find("\r\n\r\n") == std::string::npos) {
      ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      request.append(buf, static_cast<size_t>(n));
    }
    auto line_end = request.find("\r\n");
    auto first = request.substr(0, line_end);
    // For "GET /a/b HTTP/1.1" this keeps "/a/b HTTP/1.1", then the next line cuts it to "/a/b".
    auto path = first.substr(first.find(' ') + 1);
    path = path.substr(0, path.find(' '));
    std::string accept;
    std::string lower = request;
    // Lowercasing keeps the length, so an offset found in lower also points into request, and the
    // header value keeps its original case.
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (auto a = lower.find("\r\naccept: "); a != std::string::npos)
      accept = request.substr(a + 10, request.find("\r\n", a + 2) - a - 10);
    Route route{404, "not found"};
    {
      std::lock_guard lock(mutex_);
      requests_.push_back("GET " + path + " accept=" + accept);
      if (auto it = routes_.find(path); it != routes_.end()) route = it->second;
    }
    std::string answer = "HTTP/1.1 " + std::to_string(route.status) +
                         " X\r\nContent-Length: " + std::to_string(route.body.size()) +
                         "\r\nConnection: close\r\n\r\n" + route.body;
    // send may write only part of the buffer; MSG_NOSIGNAL turns a peer that hung up into an error
    // instead of SIGPIPE.
    for (size_t sent = 0; sent < answer.size();) {
      ssize_t n = ::send(fd, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
    ::close(fd);
  }
}

}  // namespace quillet::host::testing
