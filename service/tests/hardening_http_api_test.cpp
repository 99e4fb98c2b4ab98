// Malformed HTTP gets an answer, not a dropped connection: 400 for what
// cannot be parsed, 431 for headers past the limits, 414 for an overlong
// address, 413 for a body announced larger than any route takes — with
// "Expect: 100-continue" too, so the client never sends it.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/test_service.hpp"

namespace quillet::test {
namespace {

using namespace std::string_literals;

// Sends the bytes as they are and reads until the service closes (at most
// ten seconds). Returns the raw answer; "" when the connection was dropped.
std::string raw_exchange(std::uint16_t port, const std::string& bytes) {
  // Opens a plain TCP socket to the service on the loopback address; every return path below
  // closes it, including the one for a failed connect.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A failed socket() or connect() records a test failure and returns "", which status_of turns
  // into 0, so the case fails instead of crashing.
  if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    if (fd >= 0) ::close(fd);
    ADD_FAILURE() << "cannot connect";
    return "";
  }
  // Each recv waits at most ten seconds, so a service that neither answers nor closes cannot stall
  // the test for good.
  timeval timeout{10, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  // Sends until every byte is out; a failed send only stops sending, and the reading below still
  // collects an answer the service wrote before closing early. MSG_NOSIGNAL keeps a closed peer
  // from raising SIGPIPE in the test process.
  for (std::size_t sent = 0; sent < bytes.size();) {
    auto n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += std::size_t(n);
  }
  std::string answer;
  char buf[4096];
  // Reads until the service closes (recv returns 0) or an error or the timeout ends it (negative);
  // the answer is whatever arrived by then.
  for (;;) {
    auto n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    answer.append(buf, std::size_t(n));
  }
  ::close(fd);
  return answer;
}

// Takes the three digits after "HTTP/1.1 ": "HTTP/1.1 431 ..." gives 431. Any other start, the
// empty answer of a dropped connection included, gives 0.
int status_of(const std::string& answer) {
  return answer.rfind("HTTP/1.1 ", 0) == 0 ? std::stoi(answer.substr(9, 3)) : 0;
}

// The body starts after the first blank line. Parsing with exceptions off yields a non-object for
// text that is not JSON, so a body without a string "detail" gives "".
std::string detail_of(const std::string& answer) {
  auto body = nlohmann::json::parse(answer.substr(answer.find("\r\n\r\n") + 4), nullptr, false);
  return body.is_object() && body["detail"].is_string() ? body["detail"].get<std::string>() : "";
}

// Each line is "X-Filler-<i>: " plus value_size letters: headers(90, 1000) is about 91 KB in all,
// past 80 KB, while each single value stays short.
std::string headers(std::size_t count, std::size_t value_size) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i)
    out += "X-Filler-" + std::to_string(i) + ": " + std::string(value_size, 'v') + "\r\n";
  return out;
}

TEST_F(ApiTest, MalformedRequestsAreAnsweredNotDropped) {
  const std::string login = "POST /api/v1/sv/auth/login HTTP/1.1\r\nHost: x\r\n";
  // Announces 16 MB and waits for 100-continue without sending any body, so the 413 can only come
  // from the headers.
  const std::string announced_16_mb =
      login +
      "Content-Type: application/json\r\nExpect: 100-continue\r\nContent-Length: 16777216\r\n\r\n";
  struct Case {
    const char* what;
    std::string request;
    int status;
  };
  // Requests that carry a NUL use the s suffix, which keeps the \0 and the bytes after it in the
  // string.
  const Case cases[] = {
      {"unknown method", "BREW /api/v1/sv/venue HTTP/1.1\r\nHost: x\r\n\r\n", 400},
      {"HTTP/2 preface", "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n", 400},
      {"header without colon", "GET /api/v1/sv/venue HTTP/1.1\r\nHost x\r\n\r\n", 400},
      {"NUL in a header value", "GET /api/v1/sv/venue HTTP/1.1\r\nHost: x\r\nX: a\0b\r\n\r\n"s,
       400},
      {"unknown HTTP version", "GET /api/v1/sv/venue HTTP/1.x\r\nHost: x\r\n\r\n", 400},
      {"control character in the address", "GET /api/v1/sv/\x01venue HTTP/1.1\r\nHost: x\r\n\r\n",
       400},
      {"NUL in the address", "GET /api/v1/sv/\0venue HTTP/1.1\r\nHost: x\r\n\r\n"s, 400},
      {"length not a number", login + "Content-Length: 12abc\r\n\r\n", 400},
      {"two lengths", login + "Content-Length: 5\r\nContent-Length: 6\r\n\r\nhello", 400},
      {"bad chunk size", login + "Transfer-Encoding: chunked\r\n\r\nzz\r\nhello\r\n0\r\n\r\n", 400},
      {"length and chunked",
       login + "Transfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\n0\r\n\r\n", 400},
      {"overlong address",
       "GET /api/v1/sv/" + std::string(10 * 1024, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n", 414},
      {"overlong header value",
       "GET /api/v1/sv/venue HTTP/1.1\r\n" + headers(1, 20 * 1024) + "\r\n", 431},
      {"overlong header name",
       "GET /api/v1/sv/venue HTTP/1.1\r\n" + std::string(300, 'X') + ": 1\r\n\r\n", 431},
      {"too many headers", "GET /api/v1/sv/venue HTTP/1.1\r\n" + headers(150, 4) + "\r\n", 431},
      {"headers past 80 KB", "GET /api/v1/sv/venue HTTP/1.1\r\n" + headers(90, 1000) + "\r\n", 431},
      {"16 MB announced, waiting for 100-continue", announced_16_mb, 413},
  };
  // Each case gets its own connection, and every refusal must carry a detail text besides its
  // status.
  for (const auto& c : cases) {
    const auto answer = raw_exchange(service.port(), c.request);
    EXPECT_EQ(status_of(answer), c.status) << c.what << ": " << answer.substr(0, 200);
    EXPECT_NE(detail_of(answer), "") << c.what << ": " << answer.substr(0, 200);
  }
  // A fresh exchange of the 16 MB case checks the wording: the limit it names is 11 MB, the
  // largest body any route takes.
  EXPECT_EQ(detail_of(raw_exchange(service.port(), announced_16_mb)),
            "Die Anfrage ist zu groß (höchstens 11 MB).");
  // And the service goes on serving.
  EXPECT_EQ(
      service.post("/api/v1/sv/auth/login", {{"venue_code", "NONE"}, {"pin", "111111"}}).status,
      401);
}

}  // namespace
}  // namespace quillet::test
