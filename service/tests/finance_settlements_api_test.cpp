// Settling a business day: decisions on submitted settlements, the closing
// report and its corrections, and finalising, which writes the day's entry
// into the cash book from approved settlements only.
#include <gtest/gtest.h>

#include "finance/cashbook_verify.hpp"
#include "support/finance_venue.hpp"

namespace quillet::test {
namespace {

// The business date every settlement test works on.
constexpr const char* kDay = "2026-03-05";

class Settlements : public ApiTest {
 protected:
  void SetUp() override { v = make_finance_venue(service, "ABR1", 740000); }
  std::string owner() const { return v.token("owner"); }
  // Prefixes /api/v1/sv and always sends the owner's token.
  HttpResult post(const std::string& path, const nlohmann::json& body = nlohmann::json::object()) {
    return service.post("/api/v1/sv" + path, body, owner());
  }
  // A manual closing report in which all revenue is cash and raw_data is null.
  HttpResult report(std::int64_t revenue, const std::string& day = kDay) {
    return post("/kassenschnitt", {{"business_date", day}, {"register_name", "Hauptkasse"},
                                   {"total_revenue_cents", revenue}, {"total_ec_cents", 0},
                                   {"total_cash_cents", revenue}, {"total_storno_cents", 0},
                                   {"source", "manual"}, {"raw_data", nullptr}});
  }
  RoleVenue v;
};

TEST_F(Settlements, ADayIsFinalisedFromApprovedSettlementsWithItsLatestClosingReport) {
  // Judging by the finalised entry below, a declares 30000 in cash and 10000 by card, and b
  // declares 5000 in cash.
  const auto a = add_settlement(service, v, "bartender", kDay, "submitted", 30000, 10000);
  const auto b = add_settlement(service, v, "server", kDay, "submitted", 5000, 0);
  // A draft is never part of the day's takings.
  add_settlement(service, v, "staff", kDay, "draft", 9999, 0);
  const auto finalise = [&] { return post("/settlements/finalize-day", {{"business_date", kDay}}); };

  EXPECT_EQ(finalise().status, 409) << "no closing report yet";
  ASSERT_EQ(report(1000).status, 201);
  // A second report for the same day becomes version 2 and replaces the first in the listing.
  ASSERT_EQ(report(40000).status, 201);  // the typo corrected: a new version
  const auto reports = service.get("/api/v1/sv/kassenschnitt?business_date=" + std::string(kDay), owner()).json();
  ASSERT_EQ(reports["kassenschnitt"].size(), 1u);
  EXPECT_EQ(reports["kassenschnitt"][0]["version"], 2);
  EXPECT_EQ(reports["kassenschnitt"][0]["total_revenue_cents"], 40000);
  EXPECT_TRUE(reports["kassenschnitt"][0]["raw_data"].is_null());

  // Finalising still waits until every submitted settlement is decided. Drafts do not hold it up.
  EXPECT_EQ(finalise().status, 409) << "submitted settlements still wait";
  EXPECT_EQ(post("/settlements/" + a + "/approve").status, 204);
  // A settlement can be decided only once; a repeated approval is a conflict, not a no-op.
  EXPECT_EQ(post("/settlements/" + a + "/approve").status, 409) << "decided once";
  // A reason made only of spaces counts as no reason.
  EXPECT_EQ(post("/settlements/" + b + "/reject", {{"reason", "  "}}).status, 422);
  EXPECT_EQ(post("/settlements/" + b + "/reject", {{"reason", "Beleg fehlt"}}).status, 204);

  const auto done = finalise();
  ASSERT_EQ(done.status, 201) << done.body;
  const auto entry = done.json();
  EXPECT_EQ(entry["entry_type"], "tagesabschluss");
  // Only a's amounts reach the entry: b was rejected and the draft was never submitted.
  EXPECT_EQ(entry["einnahmen_bar_cents"], 30000) << "rejected and draft settlements are no takings";
  EXPECT_EQ(entry["einnahmen_ec_cents"], 10000);
  EXPECT_EQ(entry["settlement_ids"], nlohmann::json::array({a}));
  // The entry points at the latest version of the closing report, not the first.
  EXPECT_EQ(entry["kassenschnitt_id"], reports["kassenschnitt"][0]["id"]);
  EXPECT_EQ(entry["finalized_by"], v.person("owner").id);

  // Final means final: nothing of the day changes any more.
  EXPECT_EQ(finalise().status, 409);
  // Once the day is final, even a new closing report is refused.
  EXPECT_EQ(report(41000).status, 409);
  const auto month = service.get("/api/v1/sv/kassenbuch?month=2026-03", v.token("buchhaltung")).json()["entries"];
  ASSERT_EQ(month.size(), 1u);
  // The cash book holds this one entry, numbered 1.
  EXPECT_EQ(month[0]["entry_number"], 1);
  EXPECT_EQ(service.get("/api/v1/sv/kassenschnitt?business_date=" + std::string(kDay), owner()).json()["is_final"], true);

  const auto review = service.get("/api/v1/sv/settlements/review?business_date=" + std::string(kDay), owner()).json();
  // The review still lists all three settlements, whatever their state.
  ASSERT_EQ(review["settlements"].size(), 3u);
  for (const auto& s : review["settlements"])
    if (s["id"] == b) EXPECT_EQ(s["rejection_reason"], "Beleg fehlt");
  const auto detail = service.get("/api/v1/sv/settlements/" + a, owner()).json();
  // The detail lists a's card payment as a single EC transaction.
  ASSERT_EQ(detail["ec_transactions"].size(), 1u);
  EXPECT_EQ(detail["ec_transactions"][0]["card_last_four"], "4242");
}

TEST_F(Settlements, InputsAreChecked) {
  struct Case {
    const char* what;
    std::string path;
    nlohmann::json body;
    int status;
  };
  // Each case is posted as the owner and must get exactly its status.
  const Case cases[] = {
      {"a future day", "/settlements/finalize-day", {{"business_date", "2999-01-01"}}, 422},
      {"no day", "/settlements/finalize-day", nlohmann::json::object(), 422},
      {"a negative revenue", "/kassenschnitt",
       {{"business_date", kDay}, {"total_revenue_cents", -1}, {"total_ec_cents", 0}, {"total_cash_cents", 0}}, 422},
      {"an unknown source", "/kassenschnitt",
       {{"business_date", kDay}, {"total_revenue_cents", 1}, {"total_ec_cents", 0}, {"total_cash_cents", 0},
        {"source", "ocr"}}, 422},
      {"a foreign photo", "/kassenschnitt",
       {{"business_date", kDay}, {"total_revenue_cents", 1}, {"total_ec_cents", 0}, {"total_cash_cents", 0},
        {"raw_data", {{"image_url", "https://example.org/x.png"}}}}, 422},
      {"an unknown settlement", "/settlements/nichtda/approve", nlohmann::json::object(), 404},
  };
  for (const auto& c : cases) EXPECT_EQ(post(c.path, c.body).status, c.status) << c.what;
}

TEST_F(Settlements, APhotoIsKeptAndItsReadingAnswersNotAvailable) {
  const auto r = upload_image(service, "/api/v1/sv/settlements/extract-kassenschnitt", owner(), tiny_png());
  ASSERT_EQ(r.status, 200) << r.body;
  // The photo is stored, but no figures are read from it: the status says so and data comes back
  // empty.
  EXPECT_EQ(r.json()["status"], "not_available");
  EXPECT_TRUE(r.json()["data"].empty());
  const std::string url = r.json()["image_url"];
  // The returned URL serves the exact bytes that were uploaded.
  EXPECT_EQ(service.get(url, owner()).body, tiny_png());
  const auto saved = post("/kassenschnitt", {{"business_date", kDay}, {"total_revenue_cents", 5000},
                                             {"total_ec_cents", 0}, {"total_cash_cents", 5000},
                                             {"source", "photo_extraction"}, {"raw_data", {{"image_url", url}}}});
  ASSERT_EQ(saved.status, 201) << saved.body;
  const auto reports = service.get("/api/v1/sv/kassenschnitt?business_date=" + std::string(kDay), owner()).json();
  EXPECT_EQ(reports["kassenschnitt"][0]["raw_data"]["image_url"], url);
}

}  // namespace
}  // namespace quillet::test
