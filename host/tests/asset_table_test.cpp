#include "asset_table.hpp"

#include <gtest/gtest.h>

#include "asset_pack.hpp"
#include "content_type.hpp"

using namespace quillet::host;

namespace {

class AssetTableTest : public ::testing::Test {
 protected:
  AssetTableTest()
      : packed_(pack_assets({{"/index.html", "<html>root</html>"},
                             {"/assets/index-CDphARtl.js", "console.log(1)"},
                             {"/buchung.html", "<html>booking</html>"},
                             {"/docs/index.html", "<html>docs</html>"},
                             {"/preview/de/schichten.webp", std::string("RIFF\0\0WEBP", 10)}})),
        table_(table_view(packed_, storage_, "policy")) {}

  std::string served(std::string_view request) {
    auto* e = resolve_asset(table_, request);
    if (!e) return "<none>";
    return std::string(e->path) + " => " + decompress_asset(table_, *e).value_or("<damaged>");
  }

  PackedAssets packed_;
  std::vector<AssetEntry> storage_;
  AssetTable table_;
};

TEST_F(AssetTableTest, FallsBackFromPathToHtmlToIndexToTheDocument) {
  struct Case {
    const char *request, *expected;
  };
  const Case cases[] = {
      {"/assets/index-CDphARtl.js", "/assets/index-CDphARtl.js => console.log(1)"},
      {"/buchung", "/buchung.html => <html>booking</html>"},
      {"/docs", "/docs/index.html => <html>docs</html>"},
      {"/docs/", "/docs/index.html => <html>docs</html>"},
      {"/", "/index.html => <html>root</html>"},
      {"", "/index.html => <html>root</html>"},
      {"/mitarbeiter", "/index.html => <html>root</html>"},
      {"/kassenbuch/2026-01", "/index.html => <html>root</html>"},
      {"/assets/missing-123.js", "/index.html => <html>root</html>"},
  };
  for (auto& c : cases) EXPECT_EQ(served(c.request), c.expected) << c.request;
}

TEST_F(AssetTableTest, BinaryFilesSurviveTheRoundTrip) {
  EXPECT_EQ(served("/preview/de/schichten.webp"),
            "/preview/de/schichten.webp => " + std::string("RIFF\0\0WEBP", 10));
}

TEST_F(AssetTableTest, WithoutADocumentAnUnknownPathIsNotFound) {
  std::vector<AssetEntry> storage;
  auto packed = pack_assets({{"/app.js", "x"}});
  auto table = table_view(packed, storage, "");
  EXPECT_EQ(resolve_asset(table, "/nowhere"), nullptr);
}

TEST_F(AssetTableTest, ADamagedBlobIsReportedNotServed) {
  packed_.blob[packed_.entries[0].offset + 1] ^= 0x5a;
  packed_.blob[packed_.entries[0].offset + 2] ^= 0x5a;
  table_ = table_view(packed_, storage_, "policy");
  EXPECT_FALSE(decompress_asset(table_, storage_[0]).has_value());
  AssetEntry beyond{"/x", packed_.blob.size(), 10, 10};
  EXPECT_FALSE(decompress_asset(table_, beyond).has_value());
}

TEST(ContentType, FollowsTheExtension) {
  struct Case {
    const char *path, *type;
  };
  const Case cases[] = {
      {"/index.html", "text/html"},
      {"/assets/index-CDphARtl.js", "text/javascript"},
      {"/assets/index.CSS", "text/css"},
      {"/manifest.webmanifest", "application/manifest+json"},
      {"/preview/manifest.json", "application/json"},
      {"/preview/de/schichten.webp", "image/webp"},
      {"/icons/icon-192.png", "image/png"},
      {"/favicon.ico", "image/x-icon"},
      {"/logo.svg", "image/svg+xml"},
      {"/fonts/syne.woff2", "font/woff2"},
      {"/README", "application/octet-stream"},
      {"/dir.v2/file", "application/octet-stream"},
  };
  for (auto& c : cases) EXPECT_EQ(content_type_for(c.path), c.type) << c.path;
}

}  // namespace
