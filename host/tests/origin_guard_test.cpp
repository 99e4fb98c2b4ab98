#include "origin_guard.hpp"

#include <gtest/gtest.h>

using namespace quillet::host;

namespace {

TEST(ParseOrigin, AcceptsHttpOriginsInCanonicalForm) {
  struct Case {
    const char *text, *canonical;
  };
  const Case cases[] = {
      {"http://127.0.0.1:8780", "http://127.0.0.1:8780"},
      {"HTTPS://Venue.Example.COM/", "https://venue.example.com"},
      {"https://venue.example.com:443", "https://venue.example.com"},
      {"http://[::1]:8780", "http://[::1]:8780"},
      {"https://api.example.com/venue", "https://api.example.com/venue"},
  };
  for (auto& c : cases) {
    auto o = parse_origin(c.text);
    ASSERT_TRUE(o) << c.text;
    EXPECT_EQ(o->to_string(), c.canonical);
  }
  for (const char* bad :
       {"", "127.0.0.1:8780", "ftp://x", "http://user@x", "http://x:0", "http://x:99999",
        "http://x?q", "http://x/#f", "http:// x", "http://x/../y", "javascript://x"})
    EXPECT_FALSE(parse_origin(bad)) << bad;
}

TEST(UrlWithinOrigin, AdmitsOnlyTheVenueService) {
  auto origin = *parse_origin("http://127.0.0.1:8780");
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"http://127.0.0.1:8780/api/v1/sv/auth/login", true},
      {"http://127.0.0.1:8780/api/v1/sv/shifts?from=2026-01-05&to=2026-01-11", true},
      {"HTTP://127.0.0.1:8780/api", true},
      {"http://127.0.0.1:8780", true},
      {"http://127.0.0.1:8780/api/v1/sv/staff%20list", true},
      // scheme, host, port
      {"https://127.0.0.1:8780/api", false},
      {"http://127.0.0.1:8781/api", false},
      {"http://127.0.0.1/api", false},
      {"http://localhost:8780/api", false},
      {"http://127.0.0.10:8780/api", false},
      {"http://127.0.0.1.evil.example:8780/api", false},
      {"file:///etc/passwd", false},
      {"quillet://app/index.html", false},
      // userinfo tricks
      {"http://127.0.0.1:8780@evil.example/api", false},
      {"http://service@evil.example/api", false},
      {"http://evil.example\\@127.0.0.1:8780/api", false},
      {"http://127.0.0.1%3A8780/api", false},
      // path tricks
      {"http://127.0.0.1:8780/api/../../x", false},
      {"http://127.0.0.1:8780/api/%2e%2e/x", false},
      {"http://127.0.0.1:8780/api/%2E./x", false},
      {"http://127.0.0.1:8780/api/.%2e", false},
      {"http://127.0.0.1:8780/api%2f..%2fx", false},
      {"http://127.0.0.1:8780/a%5cb", false},
      {"http://127.0.0.1:8780/a%00b", false},
      {"http://127.0.0.1:8780/a%zz", false},
      {"http://127.0.0.1:8780/a b", false},
      {"http://127.0.0.1:8780/a\tb", false},
      {"//127.0.0.1:8780/api", false},
      {"", false},
  };
  for (auto& c : cases) EXPECT_EQ(url_within_origin(c.url, origin), c.allowed) << c.url;
}

TEST(UrlWithinOrigin, KeepsRequestsUnderTheBasePath) {
  auto origin = *parse_origin("https://api.example.com/venue");
  EXPECT_TRUE(url_within_origin("https://api.example.com/venue/api/v1/sv/me", origin));
  EXPECT_TRUE(url_within_origin("https://api.example.com/venue", origin));
  EXPECT_FALSE(url_within_origin("https://api.example.com/venue-other/api", origin));
  EXPECT_FALSE(url_within_origin("https://api.example.com/other", origin));
  EXPECT_FALSE(url_within_origin("https://api.example.com/venue/../admin", origin));
}

TEST(UrlWithinOrigin, TheDefaultPortIsThePort) {
  auto origin = *parse_origin("https://venue.example.com");
  EXPECT_TRUE(url_within_origin("https://venue.example.com:443/api", origin));
  EXPECT_FALSE(url_within_origin("https://venue.example.com:8443/api", origin));
}

}  // namespace
