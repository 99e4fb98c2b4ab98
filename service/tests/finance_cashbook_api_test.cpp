// The cash book as an auditor relies on it: numbers without gaps, a balance
// that is the sum of its entries, a hash chain that any later change to a
// stored row breaks, also under parallel appends; voids and corrections as
// new entries; purchases; the DATEV text.
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "finance/cashbook_rules.hpp"
#include "finance/cashbook_verify.hpp"
#include "support/finance_venue.hpp"

namespace quillet::test {
namespace {

using finance::CashEntry;

// Each test gets a fresh venue "KB1" built by make_finance_venue. The helpers below read and write
// that venue's own store directly through service.with_venue, next to the HTTP routes the tests
// also call.
class CashBook : public ApiTest {
 protected:
  void SetUp() override { v = make_finance_venue(service, "KB1", 710000); }

  // Runs the stored-chain verifier on the venue's database and hands its result out of the
  // callback, so tests can check ok, balance_cents, first_broken_number and problem.
  finance::ChainCheck verify() {
    finance::ChainCheck c;
    service.with_venue(v.id, [&](store::VenueDb& db) { c = finance::verify_cashbook(db); });
    return c;
  }
  // Returns every cash book entry of the venue. The checks below index it as entry_number 1, 2, …
  // in order.
  std::vector<CashEntry> entries() {
    std::vector<CashEntry> out;
    service.with_venue(v.id, [&](store::VenueDb& db) { out = finance::all_entries(db); });
    return out;
  }
  // Writes straight to the venue database and bypasses the cash book rules, so a test can change a
  // stored row and see whether verification notices.
  void tamper(const std::string& sql) {
    service.with_venue(v.id, [&](store::VenueDb& db) { db.exec(sql); });
  }
  std::string owner() const { return v.token("owner"); }

  RoleVenue v;
};

// Random days closings, deposits, expenses, voids and corrections: whatever
// the order, the book stays gapless, its balance is the sum of its entries
// and its chain verifies; afterwards every kind of direct change to a stored
// row is found at the entry it touched.
TEST_F(CashBook, RandomSequencesKeepNumbersBalanceAndChain) {
  // A fixed seed makes the 120 steps the same on every run with the same standard library, so a
  // failure can be reproduced.
  std::mt19937 random(20261216);
  std::int64_t expected_balance = 0;
  service.with_venue(v.id, [&](store::VenueDb& db) {
    // Every entry appended below records this finaliser. The "the finaliser" tampering case later
    // restores this name.
    const finance::Finaliser by{v.person("owner").id, "Katrin"};
    // Only freshly appended entries are kept here. Corrections and voids are never chosen as
    // originals, so every reversal names an entry that no other entry reverses.
    std::vector<CashEntry> originals;
    for (int step = 0; step < 120; ++step) {
      // 0–3 give a day closing, 4 a deposit, and 5–6 an expense. 7–8 correct an earlier entry and
      // 9 voids one, once there is an earlier entry. On the first step a 7–9 falls through to an
      // expense.
      const int what = std::uniform_int_distribution<int>(0, 9)(random);
      const std::int64_t cents = std::uniform_int_distribution<std::int64_t>(1, 250000)(random);
      if (what >= 7 && !originals.empty()) {
        auto& original = originals[std::uniform_int_distribution<std::size_t>(0, originals.size() - 1)(random)];
        // Starts from the original's amounts and adds every reversing entry, giving what the
        // original stands for now. For example, 50000 bar corrected by −2000 stands for 48000.
        auto now = finance::amounts_of(original);
        bool voided = false;
        for (const auto& r : finance::entries_reversing(db, original.id)) {
          voided = voided || r.entry_type == "storno";
          now = finance::plus(now, finance::amounts_of(r));
        }
        // A voided original takes nothing more, so the step appends nothing. This is why fewer
        // than 120 entries can result.
        if (voided) continue;
        if (what == 9) {
          finance::append_entry(db, finance::void_of(original, now, "Fehlbuchung"), by);
        } else {
          // A correction keeps the current card and expense amounts and changes only the cash
          // amount to the newly drawn value.
          auto wanted = now;
          wanted.bar_cents = cents;
          finance::append_entry(db, finance::correction_of(original, now, wanted, "Zählfehler"), by);
        }
        continue;
      }
      finance::NewCashEntry e;
      // The day runs 1–28 and is zero-padded for days 1–9. For example, step 30 gives 30 % 28 + 1
      // = 3, so "2026-03-03".
      e.business_date = "2026-03-" + std::string(step % 28 < 9 ? "0" : "") + std::to_string(step % 28 + 1);
      e.entry_type = what < 4 ? "tagesabschluss" : what < 5 ? "einlage" : "ausgabe";
      e.description = e.entry_type + " " + std::to_string(step);
      if (e.entry_type == "ausgabe") e.ausgaben_cents = cents;
      else e.bar_cents = cents;
      // Day closings also carry a card amount of a third of the cash. Other checks in this file
      // expect card amounts not to move the till balance.
      if (e.entry_type == "tagesabschluss") e.ec_cents = cents / 3;
      originals.push_back(finance::append_entry(db, e, by));
    }
  });

  const auto all = entries();
  // Steps skipped because their original was already voided append nothing, so this only requires
  // most of the 120 steps to have written an entry.
  ASSERT_GT(all.size(), 100u);
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Entry numbers must run 1, 2, 3, … with no gap. Each entry's stored balance must equal the
    // running sum of cash_delta_cents up to and including it.
    EXPECT_EQ(all[i].entry_number, std::int64_t(i) + 1);
    expected_balance += all[i].cash_delta_cents();
    EXPECT_EQ(all[i].balance_after_cents, expected_balance) << "entry " << i + 1;
  }
  const auto check = verify();
  EXPECT_TRUE(check.ok) << check.problem;
  EXPECT_EQ(check.balance_cents, expected_balance);
  // The balance route must agree with both the running sum and the entry count.
  const auto b = service.get("/api/v1/sv/kassenbuch/balance", owner()).json();
  EXPECT_EQ(b["kassenbestand_cents"], expected_balance);
  EXPECT_EQ(b["last_entry_number"], std::int64_t(all.size()));

  // Each change is made and found alone, then undone by restoring the row.
  struct Tampering {
    const char* what;
    std::string change;
    std::string undo;
    std::int64_t found_at;
  };
  // Every tampering case targets entry 40, and its undo restores the values read before any change
  // was made.
  const auto& e40 = all[39];
  const std::string where40 = " WHERE venue_id = :venue_id AND entry_number = 40";
  // Each case is made alone and then undone, so each test of found_at sees exactly one broken row.
  const Tampering cases[] = {
      {"an amount", "UPDATE cashbook_entries SET einnahmen_ec_cents = einnahmen_ec_cents + 1" + where40,
       "UPDATE cashbook_entries SET einnahmen_ec_cents = " + std::to_string(e40.ec_cents) + where40, 40},
      {"the text", "UPDATE cashbook_entries SET description = 'anders'" + where40,
       "UPDATE cashbook_entries SET description = '" + e40.description + "'" + where40, 40},
      {"the finaliser", "UPDATE cashbook_entries SET finalized_by_name = 'Niemand'" + where40,
       "UPDATE cashbook_entries SET finalized_by_name = 'Katrin'" + where40, 40},
      {"a hash rewritten to fit", "UPDATE cashbook_entries SET entry_hash = prev_hash" + where40,
       "UPDATE cashbook_entries SET entry_hash = '" + e40.entry_hash + "'" + where40, 40},
      // Renumbered away, 40 is missing where 41 follows 39.
      {"a number", "UPDATE cashbook_entries SET entry_number = 1000" + where40,
       "UPDATE cashbook_entries SET entry_number = 40 WHERE venue_id = :venue_id AND entry_number = 1000", 41},
  };
  for (const auto& c : cases) {
    tamper(c.change);
    const auto found = verify();
    EXPECT_FALSE(found.ok) << c.what;
    EXPECT_EQ(found.first_broken_number.value_or(0), c.found_at) << c.what << ": " << found.problem;
    tamper(c.undo);
    // After the undo the chain must verify again. Otherwise the next case would report an earlier
    // break instead of its own.
    EXPECT_TRUE(verify().ok) << "after undoing " << c.what << ": " << verify().problem;
  }
  // A removed last entry leaves its number given out but missing.
  tamper("DELETE FROM cashbook_entries WHERE venue_id = :venue_id AND entry_number = " +
         std::to_string(all.size()));
  // This runs after all undos, so the deleted last number is the only fault and is reported at
  // all.size(). The verify route must report the same number.
  const auto missing = verify();
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.first_broken_number.value_or(0), std::int64_t(all.size()));
  const auto answer = service.get("/api/v1/sv/kassenbuch/verify", owner()).json();
  EXPECT_EQ(answer["ok"], false);
  EXPECT_EQ(answer["first_broken_entry_number"], std::int64_t(all.size()));
}

// Appends of one venue from many connections at once take consecutive
// numbers and one linear chain, on SQLite and PostgreSQL alike.
TEST_F(CashBook, ParallelAppendsStayGaplessAndChained) {
  // 6 threads × 15 appends give the 90 entries required below.
  constexpr int kThreads = 6, kEach = 15;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      // Each thread adds closings of 100 × (t + 1) cash cents, and the loop index goes in as the
      // card amount.
      for (int i = 0; i < kEach; ++i) add_day_closing(service, v, "2026-03-10", 100 * (t + 1), i);
    });
  for (auto& t : threads) t.join();
  const auto all = entries();
  ASSERT_EQ(all.size(), std::size_t(kThreads * kEach));
  const auto check = verify();
  EXPECT_TRUE(check.ok) << check.problem;
  // Only cash counts toward the balance. 15 × 100 × 21 = 31500.
  EXPECT_EQ(check.balance_cents, kEach * 100 * (1 + 2 + 3 + 4 + 5 + 6));
}

// The original is a closing of 50000 cash and 20000 card. It is first corrected, then voided, then
// refused further changes.
TEST_F(CashBook, VoidsAndCorrectionsAreNewEntriesNamingTheOriginal) {
  const auto original = add_day_closing(service, v, "2026-03-09", 50000, 20000);
  const std::string base = "/api/v1/sv/kassenbuch/" + original.id;

  auto corrected = service.post(base + "/korrektur", {{"reason", "Zählfehler"}, {"einnahmen_bar_cents", 48000}}, owner());
  ASSERT_EQ(corrected.status, 201) << corrected.body;
  EXPECT_EQ(corrected.json()["entry_type"], "korrektur");
  // Correcting cash to 48000 stores only the difference, 48000 − 50000 = −2000. The card amount is
  // unchanged, so it is 0.
  EXPECT_EQ(corrected.json()["einnahmen_bar_cents"], -2000);
  EXPECT_EQ(corrected.json()["einnahmen_ec_cents"], 0);
  EXPECT_EQ(corrected.json()["reverses_entry_id"], original.id);
  EXPECT_EQ(corrected.json()["kassenbestand_nachher_cents"], 48000);

  const auto voided = service.post(base + "/storno", {{"reason", "Doppelt erfasst"}}, owner());
  ASSERT_EQ(voided.status, 201) << voided.body;
  EXPECT_EQ(voided.json()["is_storno"], true);
  // The void takes back what the entry stands for after its correction.
  EXPECT_EQ(voided.json()["einnahmen_bar_cents"], -48000);
  EXPECT_EQ(voided.json()["einnahmen_ec_cents"], -20000);
  EXPECT_EQ(voided.json()["kassenbestand_nachher_cents"], 0);

  struct Refused {
    const char* what;
    std::string path;
    nlohmann::json body;
    int status;
  };
  // A voided entry, or a void itself, takes no further reversal (409). A missing reason gives 422,
  // and an unknown id gives 404.
  const Refused refused[] = {
      {"a second void", base + "/storno", {{"reason", "nochmal"}}, 409},
      {"a correction after the void", base + "/korrektur", {{"reason", "x"}, {"einnahmen_bar_cents", 1}}, 409},
      {"a void of the void", "/api/v1/sv/kassenbuch/" + voided.json()["id"].get<std::string>() + "/storno",
       {{"reason", "x"}}, 409},
      {"a void without reason", base + "/storno", nlohmann::json::object(), 422},
      {"an unknown entry", "/api/v1/sv/kassenbuch/nichtda/storno", {{"reason", "x"}}, 404},
  };
  for (const auto& r : refused) {
    const auto answer = service.post(r.path, r.body, owner());
    EXPECT_EQ(answer.status, r.status) << r.what << ": " << answer.body;
  }
  // The original is unchanged, and nothing was written by the refused calls.
  const auto month = service.get("/api/v1/sv/kassenbuch?month=2026-03", owner()).json()["entries"];
  // Only the original, the correction and the void exist. The refused calls wrote no entry.
  ASSERT_EQ(month.size(), 3u);
  EXPECT_EQ(month[0]["einnahmen_bar_cents"], 50000);
  // The original still shows its own amounts, 50000 + 20000 = 70000, not the corrected ones.
  EXPECT_EQ(month[0]["einnahmen_gesamt_cents"], 70000);
  EXPECT_EQ(month[0]["is_finalized"], true);
  EXPECT_EQ(month[0]["finalized_by_name"], "Katrin owner");
  EXPECT_TRUE(verify().ok);
}

TEST_F(CashBook, PurchasesArePositiveAndCashOnesLeaveTheTill) {
  add_day_closing(service, v, "2026-03-09", 30000);
  struct Case {
    nlohmann::json amount;
    std::string method;
    int status;
  };
  // Zero, negative, non-integer and "bank" purchases are refused. The 1250 cash and 999 card
  // purchases are accepted.
  const Case cases[] = {{0, "cash", 422},      {-5, "cash", 422}, {1250, "bank", 422},
                        {"12.50", "cash", 422}, {1250, "cash", 201}, {999, "card", 201}};
  for (const auto& c : cases) {
    const auto r = service.post("/api/v1/sv/purchases",
                                {{"amount_cents", c.amount}, {"payment_method", c.method},
                                 {"description", "Limetten"}, {"category", "  "}},
                                owner());
    EXPECT_EQ(r.status, c.status) << c.amount << " " << c.method << ": " << r.body;
  }
  // Only the cash purchase moved the balance.
  EXPECT_EQ(service.get("/api/v1/sv/kassenbuch/balance", owner()).json()["kassenbestand_cents"], 30000 - 1250);
  // The month is taken as the first seven characters, YYYY-MM, of the last entry's date, which is
  // the cash purchase's.
  const auto month = service.get("/api/v1/sv/purchases?month=" + service.get("/api/v1/sv/kassenbuch/balance", owner())
                                                                      .json()["last_entry_date"].get<std::string>().substr(0, 7),
                                 owner()).json()["purchases"];
  ASSERT_EQ(month.size(), 2u);
  for (const auto& p : month) {
    // The blank category "  " was stored as "supplies".
    EXPECT_EQ(p["category"], "supplies");
    EXPECT_EQ(p["staff_id"], v.person("owner").id);
    // Only cash purchases are linked to a cash book entry. The card purchase has a null link.
    EXPECT_EQ(p["cashbook_entry_id"].is_null(), p["payment_method"] == "card");
  }
  EXPECT_TRUE(verify().ok);
}

TEST_F(CashBook, ReceiptPhotosAreStoredAndOnlyTheVenuesOwnAreAttached) {
  const auto up = upload_image(service, "/api/v1/sv/settlements/extract-receipt", owner(), tiny_png());
  ASSERT_EQ(up.status, 201) << up.body;
  const std::string url = up.json()["image_url"];
  // Another role of the same venue can read the stored photo back byte for byte, as image/png.
  const auto back = service.get(url, v.token("buchhaltung"));
  EXPECT_EQ(back.status, 200);
  EXPECT_EQ(back.body, tiny_png());
  EXPECT_EQ(back.header("content-type").value_or(""), "image/png");

  // A body that is not an image is refused.
  EXPECT_EQ(upload_image(service, "/api/v1/sv/settlements/extract-receipt", owner(), "%PDF-1.4 nope").status, 422);

  const auto bought = service.post("/api/v1/sv/purchases",
                                   {{"amount_cents", 500}, {"payment_method", "card"}, {"description", "Gin"},
                                    {"receipt_image_url", url}},
                                   owner());
  ASSERT_EQ(bought.status, 201) << bought.body;
  EXPECT_EQ(bought.json()["receipt_image_url"], url);

  // Another venue's photo address is refused, not attached.
  const auto other = make_finance_venue(service, "KB2", 720000);
  const auto foreign = service.post("/api/v1/sv/purchases",
                                    {{"amount_cents", 500}, {"payment_method", "card"}, {"description", "Gin"},
                                     {"receipt_image_url", url}},
                                    other.token("owner"));
  // The second venue can neither attach the first venue's photo nor fetch it (404).
  EXPECT_EQ(foreign.status, 422) << foreign.body;
  EXPECT_EQ(service.get(url, other.token("owner")).status, 404);
}

TEST_F(CashBook, DatevTextHasTheFormatHeaderAndOneLinePerCashMovement) {
  add_day_closing(service, v, "2026-02-28", 99999);
  // Entry 1 (February) falls outside the export range. Entry 3 has card takings only. The
  // correction becomes entry 4.
  const auto closing = add_day_closing(service, v, "2026-03-02", 123456, 50000);
  add_day_closing(service, v, "2026-03-03", 0, 40000);  // card only: no cash movement
  ASSERT_EQ(service.post("/api/v1/sv/kassenbuch/" + closing.id + "/korrektur",
                         {{"reason", "Zählfehler \"Theke\"; Nachtrag"}, {"einnahmen_bar_cents", 123000}}, owner())
                .status,
            201);

  const auto r = service.get("/api/v1/sv/kassenbuch/export/datev?from=2026-03-01&to=2026-03-31", v.token("finance"));
  ASSERT_EQ(r.status, 200) << r.body;
  EXPECT_NE(r.header("content-disposition").value_or("").find("Kassenbuch_DATEV_2026-03-01_2026-03-31.csv"),
            std::string::npos);
  std::vector<std::string> lines;
  // Each line must end in CR LF, the last one included, or the search fails.
  for (std::size_t at = 0; at < r.body.size();) {
    const auto end = r.body.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << "every line ends with CR LF";
    lines.push_back(r.body.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_EQ(lines.size(), 4u) << r.body;
  // rfind(prefix, 0) == 0 checks that the line starts with the prefix.
  EXPECT_EQ(lines[0].rfind("\"EXTF\";700;21;\"Buchungsstapel\";13;", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find(";20260301;20260331;\"Kassenbuch\";"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[1].rfind("Umsatz (ohne Soll/Haben-Kz);Soll/Haben-Kennzeichen;", 0), 0u);
  // Entry 2's 123456 cash cents are written with a comma as 1234,56 and marked S.
  EXPECT_EQ(lines[2], "1234,56;\"S\";\"EUR\";;;;1000;8400;;0203;\"2\";;;\"Tagesabschluss 2026-03-02\"");
  // The correction's 123000 − 123456 = −456 shows as 4,56 marked H. In its text, quotes are
  // doubled and the semicolon becomes a space. It carries the same 0203 as entry 2.
  EXPECT_EQ(lines[3].rfind("4,56;\"H\";\"EUR\";;;;1000;8400;;0203;\"4\";;;\"Korrektur zu Nr. 2: Zählfehler \"\"Theke\"\"  Nachtrag\"", 0), 0u)
      << lines[3];

  // A range whose start lies after its end is refused.
  EXPECT_EQ(service.get("/api/v1/sv/kassenbuch/export/datev?from=2026-03-31&to=2026-03-01", owner()).status, 422);
}

TEST_F(CashBook, SummaryAndDailySeriesCountIncomeByBusinessDay) {
  // March has 10000 + 5050 = 15050 on the 2nd and 20000 on the 5th. The April closing is left out
  // of both the summary and the daily series.
  add_day_closing(service, v, "2026-03-02", 10000, 5050);
  add_day_closing(service, v, "2026-03-05", 20000);
  add_day_closing(service, v, "2026-04-01", 70000);
  const auto summary =
      service.get("/api/v1/sv/kassenbuch/summary?date_from=2026-03-01&date_to=2026-03-31", owner()).json();
  EXPECT_EQ(summary["days_with_data"], 2);
  // 150.50 + 200.00 = 350.50 euros, counting cash and card.
  EXPECT_DOUBLE_EQ(summary["total_revenue"].get<double>(), 350.50);
  const auto daily = service.get("/api/v1/sv/kassenbuch/daily?date_from=2026-03-01&date_to=2026-03-31", owner()).json();
  ASSERT_EQ(daily["days"].size(), 2u);
  EXPECT_EQ(daily["days"][0]["date"], "2026-03-02");
  EXPECT_DOUBLE_EQ(daily["days"][0]["total_revenue"].get<double>(), 150.50);
  // Month 13 is refused.
  EXPECT_EQ(service.get("/api/v1/sv/kassenbuch?month=2026-13", owner()).status, 422);
}

}  // namespace
}  // namespace quillet::test
