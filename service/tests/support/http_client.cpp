/*
 * Sends one HTTP/1.1 request over a fresh loopback TCP connection and parses the raw answer into
 * an HttpResult. Every request asks for Connection: close, so the client reads until the server
 * closes instead of tracking the message length. It then splits the answer into status line,
 * headers and body. Header names are lower-cased while parsing, which lets header() match them
 * exactly, and json() decodes the body.
 */
#include "support/http_client.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <stdexcept>

namespace quillet::test {

// A linear scan in which the first matching header wins when a name repeats. The name must be
// given in lower case.
std::optional<std::string> HttpResult::header(const std::string& lower_name) const {
  for (const auto& [k, v] : headers)
    if (k == lower_name) return v;
  return std::nullopt;
}

nlohmann::json HttpResult::json() const { return nlohmann::json::parse(body); }

std::string HttpResult::detail() const {
  // This parse does not throw: a body that is not JSON yields a discarded value, which is not an
  // object, so the answer is "".
  auto j = nlohmann::json::parse(body, nullptr, false);
  if (!j.is_object() || !j.contains("detail")) return "";
  const auto& d = j["detail"];
  if (d.is_string()) return d.get<std::string>();
  if (d.is_object() && d.contains("message") && d["message"].is_string()) return d["message"].get<std::string>();
  return "";
}

HttpResult http_request(std::uint16_t port, const std::string& method, const std::string& target,
                        const std::string& body, const Headers& headers) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("socket() failed");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    throw std::runtime_error("cannot connect to the service on port " + std::to_string(port));
  }
  std::string req = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                    "\r\nConnection: close\r\n";
  for (const auto& [k, v] : headers) req += k + ": " + v + "\r\n";
  // Writes always send Content-Length, as 0 for an empty body, so the server does not wait for a
  // body that never comes.
  if (!body.empty() || method == "POST" || method == "PUT" || method == "PATCH")
    req += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  req += "\r\n" + body;
  for (std::size_t sent = 0; sent < req.size();) {
    // With MSG_NOSIGNAL, a send to a closed socket returns an error instead of raising SIGPIPE in
    // the test process.
    auto n = ::send(fd, req.data() + sent, req.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;  // the server may close early (an oversized body); read what it answered
    sent += std::size_t(n);
  }
  std::string raw;
  char buf[65536];
  for (;;) {
    auto n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    raw.append(buf, std::size_t(n));
  }
  ::close(fd);

  HttpResult r;
  auto head_end = raw.find("\r\n\r\n");
  if (raw.rfind("HTTP/1.", 0) != 0 || head_end == std::string::npos) return r;  // status 0: no answer
  // The status is the three digits after "HTTP/1.x ". In "HTTP/1.1 404 Not Found", offsets 9 to 11
  // give 404.
  r.status = std::stoi(raw.substr(9, 3));
  std::size_t pos = raw.find("\r\n") + 2;
  while (pos < head_end) {
    auto eol = raw.find("\r\n", pos);
    auto line = raw.substr(pos, eol - pos);
    auto colon = line.find(':');
    if (colon != std::string::npos) {
      std::string name = line.substr(0, colon);
      for (auto& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
      auto value = line.substr(colon + 1);
      // Only leading spaces are stripped; trailing whitespace stays in the value.
      value.erase(0, value.find_first_not_of(' '));
      r.headers.emplace_back(name, value);
    }
    pos = eol + 2;
  }
  r.body = raw.substr(head_end + 4);
  // Cuts off anything beyond the declared length: 12 bytes received with Content-Length: 10 keep
  // 10. A body shorter than declared is left as it is.
  if (auto len = r.header("content-length")) r.body.resize(std::min<std::size_t>(r.body.size(), std::stoul(*len)));
  return r;
}

}  // namespace quillet::test
