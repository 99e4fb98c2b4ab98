/*
 * Seeds a demo venue's finance data inside one venue transaction. It writes an opening float, then
 * a day closing for each of up to 60 past revenue days, taken from the insight revenue rows, with
 * purchases, one correction, one void and bank deposits mixed in. After that come the settlements
 * for the two open days and the till week. The balance_after_cents of each append_entry result is
 * carried in `balance`, which decides when takings go to the bank.
 */
#include "finance/demo_seed.hpp"

#include "common/civil_time.hpp"
#include "common/venue_zone.hpp"
#include "finance/cashbook_rules.hpp"
#include "finance/cashbook_store.hpp"
#include "finance/demo_receipt.hpp"
#include "finance/images.hpp"
#include "finance/purchase_store.hpp"
#include "finance/till_demo.hpp"
#include "insight/revenue_store.hpp"

namespace quillet::finance {

namespace {

// The length of the closed history, the days left open before today, and the float in cents
// (800,00 €) that a bank deposit leaves in the till.
constexpr int kClosedDays = 60;
constexpr int kOpenDays = 2;
constexpr std::int64_t kFloatCents = 80000;

struct DemoPurchase {
  const char* description;
  const char* category;
  std::int64_t cents;
  const char* method;
};

// Cycled in order by i / 4; "card" rows become a purchase but no cash-book entry.
const DemoPurchase kPurchases[] = {
    {"Limetten und Minze", "Lebensmittel", 2380, "cash"},
    {"Eiswürfel (3 Säcke)", "Lebensmittel", 1497, "cash"},
    {"Reinigungsmittel", "Reinigung", 3245, "cash"},
    {"Gin Nachkauf", "Getränke", 8990, "card"},
    {"Servietten", "Verbrauch", 1899, "cash"},
    {"Ingwerbier", "Getränke", 4560, "card"},
};


// The open days' settlements: the day before yesterday decided and with its
// closing report, ready to finalise; yesterday's still waiting.
void seed_open_days(store::VenueDb& v, const demo::DemoVenue& venue, const common::VenueZone& zone, int today) {
  // Up to three active bartenders or servers, in the order venue.active() gives them; fewer staff
  // means fewer settlements per day.
  std::vector<const demo::DemoMember*> staff;
  for (const auto* m : venue.active())
    if (m->role == "bartender" || m->role == "server") staff.push_back(m);
  if (staff.size() > 3) staff.resize(3);
  // Row 0 is the older open day (today minus 2) and row 1 is yesterday; column i is the status of
  // the i-th staff member's settlement.
  const char* const statuses[2][3] = {{"approved", "approved", "rejected"}, {"submitted", "submitted", "draft"}};
  for (int open = 0; open < kOpenDays; ++open) {
    const int day = today - kOpenDays + open;
    const auto day_text = common::format_day(day);
    std::int64_t revenue = 0, card = 0;
    // The takings split the register's day among the three, so the settlements, the closing
    // report and the till tell one story.
    const auto pos = insight::revenue_between(v, day_text, day_text);
    // Without a revenue row for the day, fixed takings of 1800,00 € cash and 950,00 € card are
    // used.
    const std::int64_t day_cash = pos.empty() ? 180000 : pos.front().cash_cents;
    const std::int64_t day_card = pos.empty() ? 95000 : pos.front().card_cents;
    constexpr std::int64_t kSharePercent[3] = {40, 35, 25};
    for (std::size_t i = 0; i < staff.size(); ++i) {
      const std::string status = statuses[open][i];
      // Integer division truncates: 180000 cash at 35 % gives 63000, and the three shares can fall
      // a few cents short of the day's total.
      const std::int64_t cash = day_cash * kSharePercent[i] / 100, ec = day_card * kSharePercent[i] / 100;
      const auto id = store::new_id();
      // Created in the small hours after the day, one 7 minutes after the other: minutes 60, 67
      // and 74.
      const auto created = common::format_instant(zone.to_utc(day + 1, 60 + 7 * int(i)));
      v.exec(
          "INSERT INTO settlements (id, venue_id, staff_id, staff_name, business_date, status, submitted_at, "
          "cash_total_cents, ec_total_cents, trinkgeld_cents, gutscheine_cents, storno_cents, sonstiges_cents, "
          "betrag_cents, surcharge_cents, endbetrag_cents, kassendifferenz_cents, time_to_complete_seconds, notes, "
          "rejection_reason, created_at) VALUES (:id, :venue_id, :staff, :name, :day, :status, :submitted, :cash, "
          ":ec, :tip, 0, :storno, 0, :amount, 0, :amount, :difference, :seconds, :notes, :reason, :created)",
          {{"id", id},
           {"staff", staff[i]->id},
           {"name", staff[i]->first_name + " " + staff[i]->last_name},
           {"day", day_text},
           {"status", status},
           // A draft is still being filled in: it has no submission time.
           {"submitted", status == "draft" ? store::Value{} : store::Value{created}},
           {"created", created},
           {"cash", cash},
           {"ec", ec},
           {"tip", 2400 + 300 * std::int64_t(i)},
           {"storno", i == 1 ? std::int64_t{1250} : std::int64_t{0}},
           {"amount", cash + ec},
           {"difference", i == 2 ? std::int64_t{-730} : std::int64_t{120}},
           {"seconds", 260 + 45 * std::int64_t(i)},
           {"notes", i == 2 ? std::string("Wechselgeld am Anfang knapp") : std::string()},
           {"reason", status == "rejected" ? store::Value{"EC-Belege fehlen"} : store::Value{}}});
      // Two card payments per settlement: half with a last-four number and the rest without, so
      // odd totals stay exact (33251 splits into 16625 and 16626).
      v.exec(
          "INSERT INTO settlement_ec_transactions (id, venue_id, settlement_id, card_last_four, amount_cents, seq) "
          "VALUES (:id, :venue_id, :s, :four, :amount, 1), (:id2, :venue_id, :s, NULL, :rest, 2)",
          {{"id", store::new_id()}, {"id2", store::new_id()}, {"s", id}, {"four", std::to_string(4100 + i * 7)},
           {"amount", ec / 2}, {"rest", ec - ec / 2}});
      // Only approved settlements feed the closing report below, so the rejected one and all of
      // yesterday's are left out.
      if (status == "approved") revenue += cash + ec, card += ec;
    }
    // Only the older day gets a closing report. Its revenue runs 300 above the approved
    // settlements, all of it added to cash, and its storno of 1250 matches the second
    // settlement's.
    if (open == 0)
      v.exec(
          "INSERT INTO kassenschnitte (id, venue_id, business_date, register_name, version, total_revenue_cents, "
          "total_ec_cents, total_cash_cents, total_storno_cents, source, created_by, created_at) VALUES (:id, "
          ":venue_id, :day, 'Hauptkasse', 1, :revenue, :card, :cash, 1250, 'manual', :by, :at)",
          {{"id", store::new_id()}, {"day", day_text}, {"revenue", revenue + 300}, {"card", card},
           {"cash", revenue + 300 - card}, {"by", venue.member("owner").id},
           {"at", common::format_instant(zone.to_utc(day + 1, 150))}});
  }
}

}  // namespace

void seed_demo(store::Database& db, const demo::DemoVenue& venue) {
  // value() throws when venue.today does not parse.
  const auto today = common::parse_day(venue.today).value();
  const Finaliser owner{venue.member("owner").id,
                        venue.member("owner").first_name + " " + venue.member("owner").last_name};
  db.with_venue(venue.venue_id, [&](store::VenueDb& v) {
    const auto zone = common::venue_zone(v);
    // A closing is finalised in the small hours after its business day.
    const auto closed_at = [&](int day, int minute) {
      return common::format_instant(zone.to_utc(day + 1, minute));
    };
    // Revenue days from 120 days back to the day before the open days; only the latest 60 are
    // kept.
    auto days = insight::revenue_between(v, common::format_day(today - 120), common::format_day(today - 1 - kOpenDays));
    if (days.size() > std::size_t(kClosedDays)) days.erase(days.begin(), days.end() - kClosedDays);
    v.transaction([&] {
      NewCashEntry opening;
      // The float goes in on the day before the first closed day, or on today when there is no
      // revenue history, and its balance starts the running total.
      opening.business_date = days.empty() ? venue.today : common::format_day(*common::parse_day(days.front().day) - 1);
      opening.entry_type = "einlage";
      opening.description = "Wechselgeld Anfangsbestand";
      opening.bar_cents = kFloatCents;
      opening.finalized_at = closed_at(*common::parse_day(opening.business_date), 10 * 60);
      std::int64_t balance = append_entry(v, opening, owner).balance_after_cents;

      std::optional<CashEntry> to_correct;
      for (std::size_t i = 0; i < days.size(); ++i) {
        const auto& r = days[i];
        const int day = *common::parse_day(r.day);
        // Every fourth day from index 1 brings a purchase at 16:00 plus up to 49 minutes; every
        // eighth day from index 1 also gets the receipt photo.
        if (i % 4 == 1) {
          const auto& p = kPurchases[(i / 4) % std::size(kPurchases)];
          NewPurchase purchase{r.day, common::format_instant(zone.to_utc(day, 16 * 60 + int(i % 50))),
                               p.description, p.cents, p.method, p.category, std::nullopt};
          if (i % 8 == 1) purchase.receipt_image_id = store_image(v, demo_receipt_png(), owner.staff_id, purchase.created_at);
          record_purchase(v, purchase, owner);
        }
        NewCashEntry closing;
        closing.business_date = r.day;
        closing.entry_type = "tagesabschluss";
        closing.description = "Tagesabschluss " + r.day;
        closing.bar_cents = r.cash_cents;
        closing.ec_cents = r.card_cents;
        closing.gutschein_cents = r.other_cents;
        closing.finalized_at = closed_at(day, 2 * 60 + 30);
        const auto written = append_entry(v, closing, owner);
        balance = written.balance_after_cents;
        // The midpoint closing is remembered and corrected on the next day's pass, with its cash
        // lowered by 1250 at 03:00; with fewer than two days the correction is never reached.
        if (i == days.size() / 2) to_correct = written;
        if (i == days.size() / 2 + 1) {
          // The count was 12,50 € short of what the closing said.
          auto wanted = amounts_of(*to_correct);
          wanted.bar_cents -= 1250;
          auto fix = correction_of(*to_correct, amounts_of(*to_correct), wanted, "Zählfehler beim Kassensturz");
          fix.finalized_at = closed_at(day, 3 * 60);
          balance = append_entry(v, fix, owner).balance_after_cents;
        }
        // A third of the way in, an ice purchase is booked a second time and its cash entry is
        // voided at 03:05; the description, used only here, is how the lookup finds it.
        if (i == days.size() / 3) {
          NewPurchase twice{r.day, closed_at(day, 3 * 60), "Eiswürfel (doppelt erfasst)", 1497, "cash",
                            "Lebensmittel", std::nullopt};
          record_purchase(v, twice, owner);
          const auto entry = v.query_one(
              "SELECT cashbook_entry_id FROM finance_purchases WHERE venue_id = :venue_id AND "
              "description = 'Eiswürfel (doppelt erfasst)'");
          const auto original = find_entry(v, entry->str("cashbook_entry_id")).value();
          auto undo = void_of(original, amounts_of(original), "doppelt erfasst");
          undo.finalized_at = closed_at(day, 3 * 60 + 5);
          balance = append_entry(v, undo, owner).balance_after_cents;
        }
        // On days where weekday gives 0, any cash above the float goes to the bank: a balance of
        // 250000 deposits 170000 and leaves 80000.
        if (common::weekday(day) == 0 && balance > kFloatCents) {
          NewCashEntry bank;
          bank.business_date = r.day;
          bank.entry_type = "geldtransit";
          bank.description = "Einzahlung auf das Bankkonto";
          bank.ausgaben_cents = balance - kFloatCents;
          bank.finalized_at = closed_at(day, 10 * 60);
          balance = append_entry(v, bank, owner).balance_after_cents;
        }
      }
      // Both run inside the same transaction as the cash book above.
      seed_open_days(v, venue, zone, today);
      seed_till_week(v, venue, zone, today);
    });
  });
}

}  // namespace quillet::finance
