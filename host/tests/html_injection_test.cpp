#include "html_injection.hpp"

#include <gtest/gtest.h>

using namespace quillet::host;

namespace {

const std::string kHostBlock =
    "<meta http-equiv=\"Content-Security-Policy\" content=\"P\">"
    "<script src=\"/__host/qwebchannel.js\"></script><script "
    "src=\"/__host/bootstrap.js\"></script>";

TEST(InjectHostHead, PutsPolicyFirstThenTheBridgeScriptsBeforeTheDocumentsOwnHead) {
  const std::string b = kHostBlock;
  const std::pair<std::string, std::string> cases[] = {
      {"<!doctype html><html lang=\"de\"><head><meta charset=\"UTF-8\"><script type=\"module\" "
       "src=\"/a.js\"></script></head>",
       "<!doctype html><html lang=\"de\"><head>" + b +
           "<meta charset=\"UTF-8\"><script type=\"module\""},
      {"<HTML><HEAD data-x=\"1\">\n<title>x</title>",
       "<HTML><HEAD data-x=\"1\">" + b + "\n<title>"},
      {"<html><body><header>h</header><head>", "<html><body><header>h</header><head>" + b},
      {"<!doctype html><html><body>no head</body></html>",
       "<!doctype html><html><head>" + b + "</head><body>"},
      {"<p>fragment</p>", "<head>" + b + "</head><p>fragment"},
  };
  for (auto& [html, prefix] : cases) {
    auto out = inject_host_head(html, "P");
    EXPECT_EQ(out.substr(0, prefix.size()), prefix) << html;
  }
}

TEST(InjectHostHead, EscapesThePolicyForTheAttribute) {
  auto out = inject_host_head("<head>", "a\"><script>alert(1)</script>&");
  EXPECT_NE(out.find("content=\"a&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;&amp;\""),
            std::string::npos)
      << out;
}

TEST(FillPolicy, PutsTheServiceOriginInPlaceOfTheToken) {
  const std::string tmpl =
      "default-src 'self'; connect-src 'self' quillet: %SERVICE_ORIGIN% https://eu.example; "
      "object-src 'none'\n";
  EXPECT_EQ(fill_policy(tmpl, "http://127.0.0.1:8780"),
            "default-src 'self'; connect-src 'self' quillet: http://127.0.0.1:8780 "
            "https://eu.example; object-src 'none'");
  EXPECT_EQ(
      fill_policy(tmpl, ""),
      "default-src 'self'; connect-src 'self' quillet: https://eu.example; object-src 'none'");
  EXPECT_EQ(fill_policy("connect-src 'self' %SERVICE_ORIGIN%; img-src 'self'", ""),
            "connect-src 'self'; img-src 'self'");
}

}  // namespace
