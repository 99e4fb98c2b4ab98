#pragma once
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quillet::host::testing {

// A tiny HTTP/1.1 server on 127.0.0.1 standing in for the update server.
class LoopbackServer {
 public:
  struct Route {
    int status = 200;
    std::string body;
  };

  explicit LoopbackServer(std::map<std::string, Route> routes);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  void set_route(const std::string& path, Route route);
  std::string url(const std::string& path) const;
  // "GET /path accept=..." for each request served, in order.
  std::vector<std::string> requests() const;

 private:
  void serve();

  std::map<std::string, Route> routes_;
  int listen_fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace quillet::host::testing
