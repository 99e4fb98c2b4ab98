#pragma once
// The HTTP server. Its implementation (server_adapter.cpp) is the one place
// that includes RESTinio; it turns RESTinio requests into Request, runs the
// dispatcher on the worker pool and writes the Response back.
#include <cstdint>
#include <memory>
#include <string>

#include "http/dispatcher.hpp"

namespace quillet::http {

struct ServerOptions {
  std::string host = "127.0.0.1";
  std::uint16_t port = 8780;  // 0 picks a free port
  std::size_t io_threads = 1;
  std::size_t workers = 4;
};

class Server {
 public:
  Server(ServerOptions options, const Dispatcher& dispatcher);
  ~Server();
  // Binds and starts serving in background threads; returns the bound port.
  std::uint16_t start();
  // Stops accepting, finishes the requests under way, stops the threads.
  void stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Blocks SIGINT/SIGTERM in the calling thread (call before any thread starts,
// so every thread inherits it) and returns after one of them arrives.
void block_stop_signals();
void wait_for_stop_signal();

}  // namespace quillet::http
