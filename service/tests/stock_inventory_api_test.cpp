// The inventory and its movement ledger over real HTTP: quantities that are
// always the sums of their movements, parallel adjustments that are both
// booked, the derived status, who sees purchase prices, the movement log's
// filters and workbook, and the venue's day as the period's unit.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <thread>

#include "app/demo_seeders.hpp"
#include "support/stock_venue.hpp"
#include "support/xlsx_reader.hpp"

namespace quillet::test {
namespace {

// Every inventory and movement route in this file is built on this prefix; the supplier routes use
// a different one and are spelled out in full.
const std::string kApi = "/api/v1/sv";

class StockInventory : public ApiTest {
 protected:
  // Each test gets a fresh venue from the fixture, so counts such as the movement totals below
  // start from that venue's own articles.
  void SetUp() override { v = make_stock_venue(service, "INV1", 770000); }

  // Uses EXPECT rather than ASSERT, so a failed list call still hands back whatever the answer's
  // inventory field holds and the calling test goes on.
  nlohmann::json list(const std::string& role = "owner") {
    const auto r = service.get(kApi + "/inventory/list", v.token(role));
    EXPECT_EQ(r.status, 200) << r.body;
    return r.json()["inventory"];
  }

  // Searches the full list for the role, so an article the role cannot list, or one that was
  // deleted, comes back as a JSON null; the deletion test relies on that null.
  nlohmann::json item(const std::string& id, const std::string& role = "owner") {
    for (const auto& i : list(role))
      if (i["id"] == id) return i;
    return nullptr;
  }

  // The body passes straight through, so tests can leave out fields or send bad ones to reach the
  // validation answers.
  HttpResult adjust(const std::string& id, nlohmann::json body, const std::string& role = "owner") {
    return service.post(kApi + "/inventory/" + id + "/adjust", body, v.token(role));
  }

  // Per article (deleted ones too): stored quantities minus the sums of its
  // movements, in thousandths; all zero when the ledger holds.
  std::vector<std::string> ledger_breaks() {
    // Each article id in the result is one where the ledger does not hold; an empty vector means
    // every article agrees with its movements.
    std::vector<std::string> out;
    service.with_venue(v.id, [&](store::VenueDb& db) {
      // The LEFT JOIN keeps articles that have no movements at all, so they still appear with sums
      // of zero and a count of zero instead of dropping out of the check.
      for (const auto& r :
           db.query("SELECT i.id, i.bar_milli, i.storage_milli, COALESCE(SUM(m.bar_change_milli), "
                    "0) AS bar, "
                    "COALESCE(SUM(m.storage_change_milli), 0) AS storage, COUNT(m.id) AS n FROM "
                    "stock_items i "
                    "LEFT JOIN stock_movements m ON m.item_id = i.id AND m.venue_id = i.venue_id "
                    "WHERE i.venue_id = :venue_id GROUP BY i.id, i.bar_milli, i.storage_milli")) {
        // A count of zero counts as a break even when both sums match zero, so every article must
        // carry at least one movement of its own.
        if (r.integer("bar_milli") != r.integer("bar") ||
            r.integer("storage_milli") != r.integer("storage") || r.integer("n") == 0)
          out.push_back(r.str("id"));
      }
    });
    return out;
  }

  // Holds the venue from SetUp, whose tokens per role and whose id the helpers and tests use.
  RoleVenue v;
};

TEST_F(StockInventory, QuantitiesAreAlwaysTheSumsOfTheirMovements) {
  // The fixed seed makes the sixty random steps the same on every run, so a failing sequence can
  // be repeated.
  std::mt19937 random(20261217);
  std::vector<std::string> ids;
  for (int step = 0; step < 60; ++step) {
    // Until an article exists the only possible action is creation, because every other action
    // picks from ids.
    const int action = ids.empty() ? 0 : int(random() % 5);
    // Gives a value from 0.00 to 39.99 in steps of a hundredth; it serves as the bar quantity, as
    // the minimum level or, halved, as the storage quantity.
    const double amount = double(random() % 4000) / 100.0;
    if (action == 0) {
      ids.push_back(add_stock_item(service, v, "Artikel " + std::to_string(step), amount, 5));
    } else {
      // Deleted ids stay in the list, so later steps may hit an article that is gone; that is why
      // 404 is accepted next to 200.
      const auto& id = ids[random() % ids.size()];
      if (action <= 2) {
        nlohmann::json body{{"new_bar_quantity", amount}, {"reason", "Verbrauch korrigiert"}};
        if (action == 2) body["new_storage_quantity"] = amount / 2;
        const auto r = adjust(id, body);
        EXPECT_TRUE(r.status == 200 || r.status == 404) << r.body;
      } else if (action == 3) {
        const auto r = service.patch(kApi + "/inventory/" + id, {{"min_stock_level", amount}},
                                     v.token("owner"));
        EXPECT_TRUE(r.status == 200 || r.status == 404) << r.body;
      } else {
        const auto r = service.del(kApi + "/inventory/" + id, v.token("owner"));
        EXPECT_TRUE(r.status == 200 || r.status == 404) << r.body;
      }
    }
  }
  // Runs only once all steps are done and covers deleted articles too, because the query reads the
  // table directly rather than through the list route.
  EXPECT_EQ(ledger_breaks(), std::vector<std::string>{});
}

TEST_F(StockInventory, AnAdjustmentAnswersTheNewStateAndBooksItsDifference) {
  const auto id = add_stock_item(service, v, "Gin", 4, 6);
  // Assuming the helper books a bar quantity of 4 and a minimum of 6, the new whole stock is 2.5 +
  // 3 = 5.5, which is under 6, and that gives the expected status of low.
  const auto r = adjust(id, {{"new_bar_quantity", 2.5},
                             {"new_storage_quantity", 3},
                             {"reason", "Inventur"},
                             {"notes", "Nachgezählt"}});
  ASSERT_EQ(r.status, 200) << r.body;
  EXPECT_EQ(r.json()["bar_quantity"], 2.5);
  EXPECT_EQ(r.json()["storage_quantity"], 3);
  EXPECT_EQ(r.json()["stock_status"], "low");
  const auto moves =
      service.get(kApi + "/inventory/movements?period=month&item_id=" + id, v.token("owner"))
          .json();
  // There are two movements: the one created with the article and the count correction booked by
  // this adjustment.
  ASSERT_EQ(moves["movements"].size(), 2u) << moves;
  const auto& last = moves["movements"][0];
  const auto& first = moves["movements"][1];
  // Same second: the order between the two is not fixed, so find each.
  const auto& count = last["movement_type"] == "recheck_count" ? last : first;
  // The difference is taken over bar and storage together: from 4 to 5.5 is +1.5, which is also
  // why the location names both places.
  EXPECT_EQ(count["qty_change"], 1.5);
  EXPECT_EQ(count["location"], "Bar und Lager");
  // The reason and the notes are joined into one notes field, in that order.
  EXPECT_EQ(count["notes"], "Inventur – Nachgezählt");
  EXPECT_EQ(count["staff_name"], v.person("owner").display_name);
}

TEST_F(StockInventory, ParallelAdjustmentsAreAllBookedAndNoneIsLost) {
  const auto id = add_stock_item(service, v, "Tonic", 10, 2);
  // Every thread sends an absolute quantity from 11 to 16, each different, so each adjustment has
  // a real difference to book.
  constexpr int kParallel = 6;
  std::vector<std::thread> threads;
  std::vector<int> statuses(kParallel);
  for (int i = 0; i < kParallel; ++i)
    threads.emplace_back([&, i] {
      // Each device computed its absolute quantity from the same working copy.
      statuses[i] =
          adjust(id, {{"new_bar_quantity", 11 + i}, {"reason", "Schnellanpassung"}}).status;
    });
  for (auto& t : threads) t.join();
  for (int s : statuses) EXPECT_EQ(s, 200);
  const auto moves =
      service
          .get(kApi + "/inventory/movements?period=month&type=manual_adjustment&item_id=" + id,
               v.token("owner"))
          .json();
  // Six manual_adjustment movements show that no request was swallowed by another one running at
  // the same time.
  EXPECT_EQ(moves["total"], kParallel) << moves;
  // This also checks that the stored quantity equals the sum of all six differences, whatever
  // order the server applied them in.
  EXPECT_EQ(ledger_breaks(), std::vector<std::string>{});
}

TEST_F(StockInventory, TheStatusFollowsTheWholeStockAgainstTheMinimum) {
  struct Case {
    double bar, storage, min;
    const char* status;
  };
  // Whole stock means bar plus storage. A total of zero is out even when the minimum is zero, and
  // 6 against 6 is ok. Against a minimum of 6, a total of 3 is critical while 5 and 5.999 are low.
  const Case cases[] = {
      {0, 0, 0, "out"},      {0, 0, 6, "out"}, {0.001, 0, 6, "critical"},
      {2, 1, 6, "critical"}, {2, 3, 6, "low"}, {5.999, 0, 6, "low"},
      {2, 4, 6, "ok"},       {1, 0, 0, "ok"},  {0, 7, 6, "ok"},
  };
  for (const auto& c : cases) {
    const auto r = service.post(kApi + "/inventory",
                                {{"name", "Artikel"},
                                 {"category", "Bier"},
                                 {"unit", "Kasten"},
                                 {"bar_quantity", c.bar},
                                 {"storage_quantity", c.storage},
                                 {"min_stock_level", c.min}},
                                v.token("owner"));
    ASSERT_EQ(r.status, 201) << r.body;
    EXPECT_EQ(r.json()["stock_status"], c.status)
        << c.bar << " + " << c.storage << " against " << c.min;
    // The status is checked twice, once in the creation answer and once in the list, so both ways
    // of producing it must agree.
    EXPECT_EQ(item(r.json()["id"])["stock_status"], c.status);
  }
}

TEST_F(StockInventory, CreationAnswersTheNewIdAndWrongInputNamesTheField) {
  const auto r = service.post(kApi + "/inventory",
                              {{"name", "Aperol"},
                               {"category", "Spirituosen"},
                               {"unit", "Flasche"},
                               {"bar_quantity", 3},
                               {"cost_price", 0},
                               {"selling_price", 7.5},
                               {"min_stock_level", 2}},
                              v.token("owner"));
  ASSERT_EQ(r.status, 201) << r.body;
  const std::string id = r.json()["id"];
  EXPECT_EQ(item(id)["name"], "Aperol");
  // A cost price of 0 is stored as no price at all, so the list shows null instead of 0.
  EXPECT_TRUE(item(id)["cost_price"].is_null()) << "an empty price field is no price";

  struct Bad {
    nlohmann::json body;
    const char* field;
  };
  // Each bad body has exactly one fault, so the field named in the answer can be matched exactly.
  const Bad bad[] = {
      {{{"category", "Bier"}, {"unit", "Kasten"}}, "name"},
      {{{"name", "X"}, {"category", "Bier"}, {"unit", "Fass"}}, "unit"},
      {{{"name", "X"}, {"category", "Bier"}, {"unit", "Kasten"}, {"bar_quantity", -1}},
       "bar_quantity"},
      {{{"name", "X"}, {"category", "Bier"}, {"unit", "Kasten"}, {"selling_price", "drei"}},
       "selling_price"},
      {{{"name", "X"}, {"category", "Bier"}, {"unit", "Kasten"}, {"min_stock_level", 1e12}},
       "min_stock_level"},
  };
  for (const auto& b : bad) {
    const auto res = service.post(kApi + "/inventory", b.body, v.token("owner"));
    EXPECT_EQ(res.status, 422) << b.body;
    EXPECT_EQ(res.json()["detail"]["field"], b.field) << res.body;
  }
  // Without a whitelisted reason the adjustment is refused, and the error names the reason field.
  EXPECT_EQ(adjust(id, {{"new_bar_quantity", 1}, {"reason", "Geraten"}}).json()["detail"]["field"],
            "reason");
  // A reason alone is refused because there is no new quantity to book.
  EXPECT_EQ(adjust(id, {{"reason", "Inventur"}}).status, 422);
  // The id is well formed but unknown, so the request gets past input checks and fails on the
  // lookup with 404.
  EXPECT_EQ(
      adjust("0123456789abcdef0123456789abcdef", {{"new_bar_quantity", 1}, {"reason", "Inventur"}})
          .status,
      404);
  EXPECT_EQ(service.patch(kApi + "/inventory/nope", {{"name", "Y"}}, v.token("owner")).status, 404);
  EXPECT_EQ(service.del(kApi + "/inventory/nope", v.token("owner")).status, 404);
}

TEST_F(StockInventory, PurchasePricesAndStockValueAreManagementsAlone) {
  set_stock_access(service, v, "bartender", true);
  const auto id = add_stock_item(service, v, "Rum", 4, 2, 12.5, 30);
  const auto managers = item(id, "manager");
  EXPECT_EQ(managers["cost_price"], 12.5);
  // The stock value fits the bar quantity times the cost price: 4 × 12.5 = 50.
  EXPECT_EQ(managers["stock_value"], 50.0);
  const auto staff = item(id, "bartender");
  EXPECT_FALSE(staff.contains("cost_price")) << staff;
  EXPECT_FALSE(staff.contains("stock_value")) << staff;
  EXPECT_EQ(staff["selling_price"], 30);

  // A price the caller cannot see is not changed behind anyone's back.
  EXPECT_EQ(
      service.patch(kApi + "/inventory/" + id, {{"cost_price", 1}}, v.token("bartender")).status,
      403);
  EXPECT_EQ(service.patch(kApi + "/inventory/" + id, {{"selling_price", 28}}, v.token("bartender"))
                .status,
            200);
  EXPECT_EQ(item(id, "manager")["cost_price"], 12.5);
  const auto created = service.post(kApi + "/inventory",
                                    {{"name", "Cola"},
                                     {"category", "Softdrinks"},
                                     {"unit", "Kasten"},
                                     {"cost_price", 0},
                                     {"selling_price", 0}},
                                    v.token("bartender"));
  EXPECT_EQ(created.status, 201) << created.body;
  // The article the bartender creates comes back without the price the bartender may not see, even
  // though the request sent one.
  EXPECT_FALSE(created.json().contains("cost_price"));
  // Stock access lets the bartender create articles and change selling prices, but not delete
  // articles.
  EXPECT_EQ(service.del(kApi + "/inventory/" + id, v.token("bartender")).status, 403);
  set_stock_access(service, v, "bartender", false);
  // With stock access taken away, even reading the list is refused.
  EXPECT_EQ(service.get(kApi + "/inventory/list", v.token("bartender")).status, 403);
}

TEST_F(StockInventory, DeletingBooksTheRestOutAndKeepsTheHistory) {
  const auto id = add_stock_item(service, v, "Wermut", 3, 1);
  // Storage goes from 0 to 2, which books one movement of +2 on top of the initial booking of 3.
  ASSERT_EQ(adjust(id, {{"new_bar_quantity", 3},
                        {"new_storage_quantity", 2},
                        {"reason", "Lieferung eingetragen"}})
                .status,
            200);
  ASSERT_EQ(service.del(kApi + "/inventory/" + id, v.token("manager")).status, 200);
  EXPECT_TRUE(item(id).is_null());
  const auto moves =
      service.get(kApi + "/inventory/movements?period=month&item_id=" + id, v.token("owner"))
          .json();
  // Three movements: the initial +3, the adjustment's +2 and, from deletion, a booking out of the
  // remaining 5. They sum to zero.
  ASSERT_EQ(moves["total"], 3);
  double sum = 0;
  for (const auto& m : moves["movements"]) sum += m["qty_change"].get<double>();
  EXPECT_EQ(sum, 0);
  // A deleted article takes no further adjustments, yet its movements stay readable through the
  // movement log.
  EXPECT_EQ(adjust(id, {{"new_bar_quantity", 1}, {"reason", "Inventur"}}).status, 404);
  EXPECT_EQ(ledger_breaks(), std::vector<std::string>{});
}

TEST_F(StockInventory, TheOrderChecklistListsWhatRunsLowWithItsAmount) {
  const auto low = service.post(kApi + "/inventory",
                                {{"name", "Sekt"},
                                 {"category", "Wein"},
                                 {"unit", "Flasche"},
                                 {"bar_quantity", 2},
                                 {"storage_quantity", 3},
                                 {"min_stock_level", 6}},
                                v.token("owner"));
  add_stock_item(service, v, "Genug", 10, 2);
  // The initial stock is 0 with a minimum of 4, so this article is out of stock and must appear on
  // the checklist.
  add_stock_item(service, v, "Leer", 0, 4);
  const auto r =
      service.post(kApi + "/inventory/checklist", nlohmann::json::object(), v.token("owner"));
  ASSERT_EQ(r.status, 200) << r.body;
  std::map<std::string, double> amounts;
  const auto answer = r.json();
  for (const auto& i : answer["items"]) amounts[i["name"]] = i["recommended_quantity"];
  // The expected amounts fit twice the minimum minus the whole stock: 8 − 0 = 8 for Leer and 12 −
  // 5 = 7 for Sekt. The article with enough stock is not listed.
  EXPECT_EQ(amounts, (std::map<std::string, double>{{"Leer", 8}, {"Sekt", 7}})) << low.body;
}

class StockMovementLog : public StockInventory {
 protected:
  // Moves the article's movements to an instant of their own.
  void move_movements(const std::string& item_id, const std::string& instant) {
    // Writes to the database directly, because no route lets a movement's time be set.
    service.with_venue(v.id, [&](store::VenueDb& db) {
      db.exec(
          "UPDATE stock_movements SET occurred_at = :at WHERE venue_id = :venue_id AND item_id = "
          ":id",
          {{"at", instant}, {"id", item_id}});
    });
  }
  std::vector<std::string> names(const std::string& query) {
    const auto r = service.get(kApi + "/inventory/movements?" + query, v.token("owner"));
    EXPECT_EQ(r.status, 200) << query << ": " << r.body;
    std::vector<std::string> out;
    const auto answer = r.json();
    for (const auto& m : answer["movements"]) out.push_back(m["item_name"]);
    // Sorting makes the comparison independent of the order the log returns movements in, which is
    // not fixed when several share a second.
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(StockMovementLog, APeriodIsOfTheVenuesDaysNotOfUtc) {
  // 23:30 UTC on 10 March is 00:30 on 11 March in Berlin.
  const auto late = add_stock_item(service, v, "Nachts", 1, 0);
  move_movements(late, "2026-03-10T23:30:00Z");
  const auto evening = add_stock_item(service, v, "Abends", 1, 0);
  // One second before midnight in Berlin (UTC+1 in March), so this still belongs to 10 March
  // there, while the movement half an hour later already falls on the 11th.
  move_movements(evening, "2026-03-10T22:59:59Z");
  EXPECT_EQ(names("date_from=2026-03-11&date_to=2026-03-11"), std::vector<std::string>{"Nachts"});
  EXPECT_EQ(names("date_from=2026-03-10&date_to=2026-03-10"), std::vector<std::string>{"Abends"});
  EXPECT_EQ(names("period=custom&date_from=2026-03-01&date_to=2026-03-31"),
            (std::vector<std::string>{"Abends", "Nachts"}));
}

TEST_F(StockMovementLog, FiltersByTypeArticleAndPage) {
  const auto gin = add_stock_item(service, v, "Gin", 1, 0);
  const auto rum = add_stock_item(service, v, "Rum", 1, 0);
  for (int i = 2; i <= 5; ++i)
    adjust(gin, {{"new_bar_quantity", i}, {"reason", "Lieferung eingetragen"}});
  adjust(rum, {{"new_bar_quantity", 0}, {"reason", "Schwund"}});
  // Gin's four adjustments upward from 1 are booked as deliveries because of their reason; the
  // initial booking is not a delivery.
  EXPECT_EQ(names("period=month&type=delivery").size(), 4u);
  EXPECT_EQ(names("period=month&type=schwund"), std::vector<std::string>{"Rum"});
  EXPECT_EQ(names("period=month&item_id=" + rum).size(), 2u);
  // Seven movements in all: Gin's initial booking plus four deliveries, and Rum's initial booking
  // plus one loss.
  EXPECT_EQ(names("period=year").size(), 7u);
  const auto page =
      service.get(kApi + "/inventory/movements?period=month&limit=3&offset=5", v.token("owner"))
          .json();
  // An offset of 5 into 7 movements leaves only 2, fewer than the limit of 3, while total still
  // reports all 7.
  EXPECT_EQ(page["movements"].size(), 2u);
  EXPECT_EQ(page["total"], 7);
  for (const char* bad :
       {"type=verkauf", "limit=-1", "limit=abc", "period=decade", "date_from=2026-13-01"})
    EXPECT_EQ(
        service.get(kApi + "/inventory/movements?" + std::string(bad), v.token("owner")).status,
        422)
        << bad;
}

TEST_F(StockMovementLog, TheWorkbookHoldsTheFilteredMovements) {
  const auto gin = add_stock_item(service, v, "Gin", 2, 0);
  // The drop from 2 to 0.75 is the −1.25 that is checked later under the loss type.
  adjust(gin, {{"new_bar_quantity", 0.75}, {"reason", "Schwund"}, {"notes", "Flasche zerbrochen"}});
  add_stock_item(service, v, "Rum", 1, 0);
  // Only Gin's movements are moved to 11 March Berlin time, so Rum's stay outside the exported day
  // and the sheet holds two movement rows.
  move_movements(gin, "2026-03-10T23:30:00Z");
  const auto r =
      service.get(kApi + "/inventory/movements/export?date_from=2026-03-11&date_to=2026-03-11",
                  v.token("owner"));
  ASSERT_EQ(r.status, 200) << r.body;
  EXPECT_NE(r.header("content-disposition")
                .value_or("")
                .find("warenbewegungen_2026-03-11_2026-03-11.xlsx"),
            std::string::npos);
  XlsxReader book(r.body);
  const auto cells = book.cells(1);
  ASSERT_EQ(cells.size(), 6u) << "heading, period, blank, header and two movements";
  std::map<std::string, std::string> quantity_by_type;
  // Movement rows start after the heading, period, blank and header rows; column 2 holds the type,
  // column 3 the article and column 6 the quantity, stored as a number cell.
  for (std::size_t row = 4; row < cells.size(); ++row) {
    EXPECT_EQ(cells[row][3].value, "Gin");
    EXPECT_TRUE(cells[row][6].number);
    quantity_by_type[cells[row][2].value] = cells[row][6].value;
  }
  EXPECT_EQ(std::stod(quantity_by_type["Schwundbuch"]), -1.25);
  EXPECT_EQ(std::stod(quantity_by_type["Ersterfassung"]), 2);
  EXPECT_EQ(cells[3][0].value, "Datum");
  const auto last = service.get(kApi + "/exports/last", v.token("owner")).json();
  bool recorded = false;
  // The check passes as long as any recorded export has this type, so older entries in the list do
  // not matter.
  for (const auto& e : last["exports"])
    recorded = recorded || e["export_type"] == "warenbewegungen";
  EXPECT_TRUE(recorded) << last;
}

TEST_F(ApiTest, TheDemoStockHoldsItsLedgerAndShowsWarnings) {
  const auto demo =
      app::create_seeded_demo_venue(service.db(), service.app().auth().pins(), kDemoToday);
  const auto token = service.sign_in("DEMO", demo.member("owner").pin);
  const auto r = service.get("/api/v1/sv/inventory/list", token);
  ASSERT_EQ(r.status, 200);
  std::map<std::string, int> by_status, by_category;
  const auto answer = r.json();
  for (const auto& i : answer["inventory"]) {
    ++by_status[i["stock_status"]];
    ++by_category[i["category"]];
  }
  EXPECT_EQ(answer["inventory"].size(), 150u);
  EXPECT_EQ(by_category.size(), 7u);
  // The seeded demo must show every status at least once, so the warning views have something to
  // display.
  for (const char* s : {"out", "critical", "low", "ok"}) EXPECT_GT(by_status[s], 0) << s;
  service.with_venue(demo.venue_id, [&](store::VenueDb& db) {
    // Unlike ledger_breaks, this is an inner join filtered with HAVING, so it checks only the
    // sums; an article with no movements at all would not be reported here.
    const auto breaks = db.query(
        "SELECT i.id FROM stock_items i JOIN stock_movements m ON m.item_id = i.id AND m.venue_id "
        "= i.venue_id "
        "WHERE i.venue_id = :venue_id GROUP BY i.id, i.bar_milli, i.storage_milli "
        "HAVING i.bar_milli <> SUM(m.bar_change_milli) OR i.storage_milli <> "
        "SUM(m.storage_change_milli)");
    EXPECT_TRUE(breaks.empty());
  });
  const auto month =
      service
          .get(
              "/api/v1/sv/inventory/"
              "movements?date_from=2026-02-09&date_to=2026-03-11&type=pos_sale&limit=1",
              token)
          .json();
  // With limit=1 only one movement comes back, but total counts every sale in the range, so the
  // check measures the seeded volume without fetching it.
  EXPECT_GT(month["total"].get<int>(), 1000);
  const auto suppliers = service.get("/api/v1/fb/suppliers", token).json();
  ASSERT_EQ(suppliers["total"], 4);
  const std::string first = suppliers["suppliers"][0]["id"];
  EXPECT_GT(
      service.get("/api/v1/fb/suppliers/" + first + "/products", token).json()["total"].get<int>(),
      10);
}

TEST_F(StockInventory, SuppliersAndCataloguesWithPricesForManagementOnly) {
  const auto id = add_supplier(service, v, "Getränke Hoffmann");
  set_stock_access(service, v, "bartender", true);
  const auto suppliers = service.get("/api/v1/fb/suppliers", v.token("bartender")).json();
  ASSERT_EQ(suppliers["total"], 1);
  EXPECT_EQ(suppliers["suppliers"][0]["city"], "Berlin");
  // Contact and city details are visible to staff with stock access; only the purchase price is
  // hidden from them.
  EXPECT_TRUE(suppliers["suppliers"][0]["contact_email"].is_null());

  const auto managers =
      service.get("/api/v1/fb/suppliers/" + id + "/products", v.token("manager")).json();
  ASSERT_EQ(managers["total"], 1);
  EXPECT_EQ(managers["products"][0]["price_per_unit"], 12.4);
  EXPECT_EQ(managers["products"][0]["allergens"], nlohmann::json::array({"Gluten"}));
  const auto staff =
      service.get("/api/v1/fb/suppliers/" + id + "/products", v.token("bartender")).json();
  // The bartender gets the same catalogue as the manager, only without the price per unit.
  EXPECT_FALSE(staff["products"][0].contains("price_per_unit")) << staff;
  EXPECT_EQ(service.get("/api/v1/fb/suppliers/nope/products", v.token("owner")).status, 404);
  // Server has not been given stock access in this test, so even the supplier list is refused.
  EXPECT_EQ(service.get("/api/v1/fb/suppliers", v.token("server")).status, 403);
}

}  // namespace
}  // namespace quillet::test
