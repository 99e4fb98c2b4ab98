#pragma once
#include <functional>
#include <string>
#include <variant>

namespace quillet::host {

struct HttpResponse {
  long status = 0;
  std::string body;
};

struct FetchError {
  std::string message;
};

// A blocking GET, so the update sequence reads top to bottom on its own thread.
class HttpFetcher {
 public:
  virtual ~HttpFetcher() = default;
  virtual std::variant<HttpResponse, FetchError> get(const std::string& url,
                                                     const std::string& accept) = 0;
};

// libcurl with TLS; follows redirects over http(s) only; `cancelled` is
// polled during transfers so that quitting the program ends a download.
class CurlFetcher : public HttpFetcher {
 public:
  CurlFetcher(std::string user_agent, std::size_t max_body_bytes,
              std::function<bool()> cancelled = {});
  std::variant<HttpResponse, FetchError> get(const std::string& url,
                                             const std::string& accept) override;

 private:
  std::string user_agent_;
  std::size_t max_body_bytes_;
  std::function<bool()> cancelled_;
};

}  // namespace quillet::host
