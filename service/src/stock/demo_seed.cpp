/*
 * Fills a venue with the demo's stock. Each article named in a fixed catalogue of kinds gets an
 * invented month of movements and is written together with its ledger, and four suppliers are
 * added that offer the same articles as products. month_of plays the month for one article with a
 * seeded generator, keeping running bar and storage totals so that no step takes a quantity below
 * zero. seed_demo inserts each article at zero and hands the history to book_movements, which
 * raises the quantities by the movements' sums. All writes for the venue run inside one
 * transaction, articles first and suppliers last.
 */
#include "stock/demo_seed.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/civil_time.hpp"
#include "common/venue_zone.hpp"
#include "stock/inventory_store.hpp"

namespace quillet::stock {
namespace {

// Length of the invented history: the article is created this many days before today, and each day
// in between is played.
constexpr int kHistoryDays = 30;

// A kind of article: its category and unit, how many of it the bar keeps at
// least, its prices, and whether it is sold in parts of a unit (a spirit by
// the 4 cl measure of its bottle) or whole.
struct Kind {
  const char* category;
  const char* unit;
  // Minimum in whole units; month_of and seed_demo multiply it by 1000 to get thousandths.
  std::int64_t min_units;
  std::int64_t cost_cents;
  // 0 means the kind has no selling price; seed_demo then stores 0 for each of its articles
  // instead of adding its per-article step.
  std::int64_t selling_cents;
  // When false, month_of rounds every sale and every shrinkage up to whole units.
  bool sold_in_parts;
  // One article per name; the position of a name fixes the article's index, and so its random
  // stream, its prices and its end state.
  std::vector<const char*> names;
};

// Built once on the first call and shared afterwards. The order of kinds and names decides the
// article indices in seed_demo and the article numbers in seed_suppliers, so reordering the
// catalogue changes the demo.
const std::vector<Kind>& kinds() {
  static const std::vector<Kind> all{
      {"Spirituosen",
       "Flasche",
       3,
       1890,
       8400,
       true,
       {"Tanqueray Gin 0,7 l",
        "Hendrick's Gin 0,7 l",
        "Monkey 47 Gin 0,5 l",
        "Bombay Sapphire 0,7 l",
        "Gin Mare 0,7 l",
        "Bacardi Carta Blanca 0,7 l",
        "Havana Club 3 Años 0,7 l",
        "Havana Club 7 Años 0,7 l",
        "Plantation Original Dark 0,7 l",
        "Diplomático Reserva 0,7 l",
        "Absolut Vodka 0,7 l",
        "Grey Goose 0,7 l",
        "Belvedere 0,7 l",
        "Jameson 0,7 l",
        "Jack Daniel's 0,7 l",
        "Maker's Mark 0,7 l",
        "Bulleit Bourbon 0,7 l",
        "Glenfiddich 12 0,7 l",
        "Laphroaig 10 0,7 l",
        "Talisker 10 0,7 l",
        "Olmeca Altos Plata 0,7 l",
        "Patrón Silver 0,7 l",
        "Del Maguey Vida Mezcal 0,7 l",
        "Cointreau 0,7 l",
        "Grand Marnier 0,7 l",
        "Campari 1 l",
        "Aperol 1 l",
        "Martini Rosso 1 l",
        "Noilly Prat 0,75 l",
        "Lillet Blanc 0,75 l",
        "Jägermeister 0,7 l",
        "Amaretto Disaronno 0,7 l",
        "Kahlúa 0,7 l",
        "Baileys 0,7 l",
        "Chartreuse Verte 0,7 l",
        "Fernet-Branca 0,7 l",
        "Angostura Bitters 0,2 l",
        "Pisco Capel 0,7 l",
        "Cachaça 51 1 l",
        "Sambuca Molinari 0,7 l"}},
      {"Bier",
       "Kasten",
       4,
       1450,
       0,
       false,
       {"Augustiner Helles 20×0,5 l",     "Tegernseer Hell 20×0,5 l",
        "Rothaus Tannenzäpfle 24×0,33 l", "Becks 24×0,33 l",
        "Erdinger Weißbier 20×0,5 l",     "Franziskaner Hefe 20×0,5 l",
        "Jever Pils 24×0,33 l",           "Corona Extra 24×0,355 l",
        "Desperados 24×0,33 l",           "Clausthaler Alkoholfrei 24×0,33 l",
        "Erdinger Alkoholfrei 20×0,5 l",  "Astra Urtyp 27×0,33 l",
        "Kölsch Früh 24×0,33 l",          "Schöfferhofer Grapefruit 24×0,33 l",
        "Guinness Draught 24×0,44 l",     "Pilsner Urquell 20×0,5 l",
        "Lagunitas IPA 24×0,355 l",       "Brooklyn Lager 24×0,355 l",
        "Störtebeker Keller 20×0,5 l",    "Paulaner Spezi 20×0,5 l"}},
      {"Wein",
       "Flasche",
       6,
       690,
       2900,
       false,
       {"Grauburgunder Baden 0,75 l",
        "Riesling trocken Mosel 0,75 l",
        "Weißburgunder Pfalz 0,75 l",
        "Sauvignon Blanc Marlborough 0,75 l",
        "Chardonnay Languedoc 0,75 l",
        "Grüner Veltliner 0,75 l",
        "Pinot Grigio Venezie 0,75 l",
        "Albariño Rías Baixas 0,75 l",
        "Rosé Provence 0,75 l",
        "Spätburgunder Ahr 0,75 l",
        "Primitivo di Manduria 0,75 l",
        "Rioja Crianza 0,75 l",
        "Chianti Classico 0,75 l",
        "Montepulciano d'Abruzzo 0,75 l",
        "Malbec Mendoza 0,75 l",
        "Merlot Veneto 0,75 l",
        "Tempranillo Ribera 0,75 l",
        "Cabernet Sauvignon Chile 0,75 l",
        "Prosecco DOC 0,75 l",
        "Crémant d'Alsace 0,75 l",
        "Cava Brut 0,75 l",
        "Champagner Brut 0,75 l",
        "Lambrusco 0,75 l",
        "Portwein Ruby 0,75 l",
        "Sherry Fino 0,75 l"}},
      {"Softdrinks",
       "Kasten",
       3,
       1190,
       0,
       false,
       {"Coca-Cola 24×0,2 l",
        "Coca-Cola Zero 24×0,2 l",
        "Fanta 24×0,2 l",
        "Sprite 24×0,2 l",
        "Fritz-Kola 24×0,33 l",
        "Club-Mate 20×0,5 l",
        "Thomas Henry Tonic 24×0,2 l",
        "Fever-Tree Tonic 24×0,2 l",
        "Fever-Tree Ginger Beer 24×0,2 l",
        "Thomas Henry Ginger Ale 24×0,2 l",
        "Schweppes Bitter Lemon 24×0,2 l",
        "Gerolsteiner Sprudel 12×0,75 l",
        "Gerolsteiner Naturell 12×0,75 l",
        "San Pellegrino 12×0,75 l",
        "Acqua Panna 12×0,75 l",
        "Red Bull 24×0,25 l",
        "Bionade Holunder 24×0,33 l",
        "Almdudler 24×0,35 l",
        "Ginger Beer Bundaberg 24×0,375 l",
        "Soda Water 24×0,2 l"}},
      {"Sirup",
       "Flasche",
       2,
       690,
       0,
       true,
       {"Monin Zuckersirup 0,7 l", "Monin Vanille 0,7 l", "Monin Holunderblüte 0,7 l",
        "Monin Grenadine 0,7 l", "Monin Maracuja 0,7 l", "Monin Karamell 0,7 l",
        "Monin Orgeat 0,7 l", "Monin Himbeere 0,7 l", "Monin Kokos 0,7 l", "Monin Ingwer 0,7 l"}},
      {"Säfte",
       "Liter",
       6,
       210,
       0,
       true,
       {"Limettensaft frisch", "Zitronensaft frisch", "Orangensaft", "Ananassaft", "Cranberrysaft",
        "Maracujasaft", "Apfelsaft naturtrüb", "Grapefruitsaft", "Tomatensaft", "Mangonektar"}},
      {"Sonstiges",
       "kg",
       2,
       450,
       0,
       true,
       {"Limetten",
        "Zitronen",
        "Orangen",
        "Minze",
        "Ingwer",
        "Gurken",
        "Rohrzucker",
        "Meersalz",
        "Crushed Ice",
        "Eiswürfel",
        "Oliven grün",
        "Erdnüsse geröstet",
        "Chips Meersalz",
        "Nachos",
        "Parmesan",
        "Serrano-Schinken",
        "Brezeln",
        "Kaffeebohnen",
        "Kakao",
        "Sahne",
        "Milch",
        "Eier",
        "Cocktailkirschen",
        "Rosmarin",
        "Basilikum"}},
  };
  return all;
}

// A small deterministic generator, so that every demo looks the same.
struct Sequence {
  // Set by the caller as the seed; each call to below advances it.
  std::uint32_t state;
  std::int64_t below(std::int64_t n) {
    // Linear congruential step with unsigned wrap-around modulo 2^32; the shift below drops the
    // low 8 bits, which cycle quickly in such a sequence.
    state = state * 1664525u + 1013904223u;
    // Result lies in 0..n-1, or is 0 when n is not positive; for example, n = 1501 gives 0 to 1500
    // thousandths.
    return n <= 0 ? 0 : std::int64_t((state >> 8) % std::uint32_t(n));
  }
};

struct History {
  // Movements in the order they happened; bar and storage are their running sums, which month_of
  // reads to keep each step from going negative.
  std::vector<Movement> movements;
  std::int64_t bar = 0, storage = 0;
  void add(const char* type, std::int64_t bar_change, std::int64_t storage_change,
           const char* reason, std::string at) {
    // Notes stay empty for every invented movement.
    movements.push_back({type, bar_change, storage_change, reason, std::nullopt, std::move(at)});
    bar += bar_change;
    storage += storage_change;
  }
};

// A month of a bar's life for one article: opening stock, weekly deliveries
// into storage, evening sales at the bar refilled from storage, now and then
// shrinkage; every tenth article ends empty, some short, by last night's count.
History month_of(const Kind& kind, int index, int today, const common::VenueZone& zone) {
  // Seeded from the article's index, so each article gets its own repeatable stream.
  Sequence random{std::uint32_t(index * 2654435761u + 17)};
  const std::int64_t min = kind.min_units * 1000;
  // Turns a local day number and a minute of that day into the venue's UTC instant, so 10 * 60
  // means 10:00 local time.
  auto at = [&](int day, int minute) { return common::format_instant(zone.to_utc(day, minute)); };
  auto whole = [&](std::int64_t milli) {
    // Rounds up to a whole unit for kinds sold whole, so 1234 thousandths become 2000; kinds sold
    // in parts keep the exact amount.
    return kind.sold_in_parts ? milli : (milli + 999) / 1000 * 1000;
  };
  History h;
  const int first = today - kHistoryDays;
  // Opening stock at 10:00 of the first day is twice the minimum at the bar and three times in
  // storage; for a spirit with minimum 3 that is 6000 and 9000 thousandths.
  h.add("item_created", 2 * min, 3 * min, "Ersterfassung", at(first, 10 * 60));
  // Plays each day strictly between the first day and today, so nothing is booked on today itself.
  for (int day = first + 1; day < today; ++day) {
    // Days first+7, +14, +21 and +28 get a delivery of twice the minimum into storage at 10:30.
    if ((day - first) % 7 == 0)
      h.add("delivery", 0, 2 * min, "Lieferung eingetragen", at(day, 10 * 60 + 30));
    // The evening sale is up to half the minimum, rounded up for whole-unit kinds and capped at
    // what the bar holds. For a beer with minimum 4000, a draw of 1234 becomes 2000, or less if
    // the bar holds less.
    const std::int64_t sold = std::min(h.bar, whole(random.below(min / 2 + 1)));
    if (sold > 0) h.add("pos_sale", -sold, 0, "Kassenverkauf", at(day, 23 * 60 + 45));
    // The refill after closing moves exactly one minimum from storage to the bar, and only when
    // storage can give that much, so storage never drops below zero.
    if (h.bar < min && h.storage >= min)
      h.add("manual_adjustment", min, -min, "Aus dem Lager aufgefüllt", at(day, 23 * 60 + 50));
    // About one day in 40, and only with stock at the bar, 200 thousandths are written off (a
    // whole unit for whole-unit kinds), capped at the bar's stock.
    if (random.below(40) == 0 && h.bar > 0)
      h.add("schwund", -std::min(h.bar, whole(200)), 0, "Schwund", at(day, 23 * 60 + 52));
  }
  // Last night's count: every tenth article empty, others short.
  const int band = index % 10;
  // Bands 0, 1 and 2 of each ten get a recount at 23:55 the night before today, after that day's
  // other movements; the other bands keep what the month left.
  if (band <= 2) {
    // Targets are none, two fifths or four fifths of the minimum. For a spirit with minimum 3000
    // that is 0, 1200 or 2400; for a soft-drink Kasten with 3000, four fifths is 2400, rounded up
    // to 3000, which the cap then holds at the minimum.
    const std::int64_t target[] = {0, whole(min * 2 / 5), whole(min * 4 / 5)};
    const std::int64_t bar = std::min(target[band], min);
    // Books the bar to the target and storage to zero, so the article's whole stock equals the
    // target.
    h.add("recheck_count", bar - h.bar, -h.storage, "Inventur", at(today - 1, 23 * 60 + 55));
  }
  return h;
}

struct DemoSupplier {
  const char* name;
  const char* city;
  const char* email;
  const char* phone;
  const char* website;
  std::vector<std::string> categories;  // the stock categories it delivers
};

// Each supplier gets, as products, every article of the categories it lists; between them the four
// cover each kind exactly once.
const DemoSupplier kSuppliers[] = {
    {"Getränke Hoffmann",
     "Berlin",
     "bestellung@getraenke-hoffmann.example",
     "+49 30 5550101",
     "https://getraenke-hoffmann.example",
     {"Bier", "Softdrinks"}},
    {"Weinhandlung Kessler",
     "Mainz",
     "info@weinhandlung-kessler.example",
     "+49 6131 555020",
     nullptr,
     {"Wein"}},
    {"Spirituosen Becker & Söhne",
     "Hamburg",
     "order@becker-spirits.example",
     "+49 40 5550303",
     "https://becker-spirits.example",
     {"Spirituosen", "Sirup"}},
    {"Frischeparadies Nord",
     "Berlin",
     "service@frische-nord.example",
     "+49 30 5550404",
     nullptr,
     {"Säfte", "Sonstiges"}},
};

// The allergens a guest must be told of, by what the article is made of.
std::string allergens_of(const std::string& category, const std::string& name) {
  // Only the first matching rule applies, so the order of the checks decides the result. Several
  // allergens are joined with '|', and the result is empty when nothing matches.
  if (category == "Wein") return "Sulfite";
  // Alcohol-free beers get sulfites as well as gluten.
  if (category == "Bier")
    return name.find("Alkoholfrei") == std::string::npos ? "Gluten" : "Gluten|Sulfite";
  for (const char* milk : {"Baileys", "Sahne", "Milch", "Parmesan"})
    if (name.find(milk) != std::string::npos) return "Milch";
  if (name.find("Erdnüsse") != std::string::npos) return "Erdnüsse";
  if (name.find("Orgeat") != std::string::npos || name.find("Amaretto") != std::string::npos)
    return "Nüsse";
  if (name.find("Eier") != std::string::npos) return "Eier";
  if (name.find("Brezeln") != std::string::npos) return "Gluten|Sesam";
  return "";
}

// Writes the four suppliers and their product lists. article counts across all suppliers, so each
// product gets its own article number and price step.
void seed_suppliers(store::VenueDb& v, const std::string& now) {
  int article = 0;
  for (const auto& s : kSuppliers) {
    const auto supplier_id = store::new_id();
    v.exec(
        "INSERT INTO stock_suppliers (id, venue_id, name, city, country, contact_email, "
        "contact_phone, website, "
        "notes, created_at) VALUES (:id, :venue_id, :name, :city, 'Deutschland', :email, :phone, "
        ":website, NULL, "
        ":now)",
        {{"id", supplier_id},
         {"name", std::string(s.name)},
         {"city", std::string(s.city)},
         {"email", std::string(s.email)},
         {"phone", std::string(s.phone)},
         {"website", s.website ? store::Value{std::string(s.website)} : store::Value{}},
         {"now", now}});
    // Walks the kinds in catalogue order, skipping those the supplier does not deliver.
    for (const auto& kind : kinds()) {
      if (std::find(s.categories.begin(), s.categories.end(), kind.category) == s.categories.end())
        continue;
      for (const char* name : kind.names) {
        // The first product gets 1, giving article number A-10007 and a price of the kind's cost
        // plus 37 cents.
        ++article;
        // Every 23rd product is stored as inactive; the unit size is always '1' of the kind's
        // unit.
        v.exec(
            "INSERT INTO stock_supplier_products (id, venue_id, supplier_id, name, category, "
            "article_number, "
            "unit_size, unit_type, price_cents, is_active, allergens) VALUES (:id, :venue_id, "
            ":supplier, :name, "
            ":category, :number, '1', :unit, :price, :active, :allergens)",
            {{"id", store::new_id()},
             {"supplier", supplier_id},
             {"name", std::string(name)},
             {"category", std::string(kind.category)},
             {"number", "A-" + std::to_string(10000 + article * 7)},
             {"unit", std::string(kind.unit)},
             {"price", kind.cost_cents + 37 * (article % 9)},
             {"active", std::int64_t(article % 23 == 0 ? 0 : 1)},
             {"allergens", allergens_of(kind.category, name)}});
      }
    }
  }
}

}  // namespace

void seed_demo(store::Database& db, const demo::DemoVenue& venue) {
  // venue.today must parse as a day; otherwise value() throws std::bad_optional_access.
  const int today = common::parse_day(venue.today).value();
  const auto& manager = venue.member("manager");
  // Every invented movement is booked in the manager's name.
  const Actor by{manager.id, manager.first_name + " " + manager.last_name};
  db.with_venue(venue.venue_id, [&](store::VenueDb& v) {
    const auto zone = common::venue_zone(v);
    v.transaction([&] {
      // Runs across all kinds, 0 to 149, in catalogue order; it seeds each article's history and
      // price steps.
      int index = 0;
      for (const auto& kind : kinds()) {
        for (const char* name : kind.names) {
          const auto history = month_of(kind, index, today, zone);
          const auto id = store::new_id();
          // The article's creation time is its first movement, the opening stock at 10:00 of the
          // first day.
          const auto created = history.movements.front().occurred_at;
          // Inserted with zero quantities, so that its quantities come only from book_movements
          // and match its ledger.
          v.exec(
              "INSERT INTO stock_items (id, venue_id, name, category, unit, bar_milli, "
              "storage_milli, "
              "min_stock_milli, cost_cents, selling_cents, created_at, updated_at) VALUES (:id, "
              ":venue_id, :name, "
              ":category, :unit, 0, 0, :min, :cost, :selling, :created, :created)",
              {{"id", id},
               {"name", std::string(name)},
               {"category", std::string(kind.category)},
               {"unit", std::string(kind.unit)},
               {"min", kind.min_units * 1000},
               {"cost", kind.cost_cents + 37 * (index % 9)},
               {"selling",
                kind.selling_cents == 0 ? std::int64_t(0) : kind.selling_cents + 100 * (index % 7)},
               {"created", created}});
          // Adds the month's sums to the zero row and writes each movement.
          book_movements(v, id, history.movements, by);
          ++index;
        }
      }
      // Suppliers are dated 09:00 on the history's first day, an hour before the articles' opening
      // stock.
      seed_suppliers(v, common::format_instant(zone.to_utc(today - kHistoryDays, 9 * 60)));
    });
  });
}

}  // namespace quillet::stock
