// Cash-book bench: appends entries to a fresh venue's cash book through the
// service's own store code (one transaction per entry, as a request makes
// it), then verifies the whole chain once.
//   cashbook_bench DB_PATH COUNT
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "finance/cashbook_store.hpp"
#include "finance/cashbook_verify.hpp"
#include "identity/members.hpp"
#include "store/database.hpp"

using namespace quillet;

// COUNT is read with atol, so a non-numeric argument gives zero entries and an empty chain to
// verify.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: cashbook_bench DB_PATH COUNT\n");
    return 2;
  }
  const long count = std::atol(argv[2]);
  store::Database db(argv[1], 1);
  db.migrate();
  std::string venue;
  // A new venue is created in the global database for each run, so the chain always starts empty
  // and check.entries can be compared with COUNT.
  db.with_global([&](store::GlobalDb& g) { venue = identity::create_venue(g, "BENCH", "Kassenbuch-Bench"); });
  const finance::Finaliser by{"bench", "Bench"};
  using clock = std::chrono::steady_clock;
  const auto seconds = [](clock::duration d) { return std::chrono::duration<double>(d).count(); };

  finance::ChainCheck check;
  double append_s = 0, verify_s = 0;
  db.with_venue(venue, [&](store::VenueDb& v) {
    const auto start = clock::now();
    for (long i = 0; i < count; ++i) {
      finance::NewCashEntry e;
      e.business_date = "2026-01-01";
      // Every fifth entry (i = 4, 9, 14, …) is an expense, e.g. i = 4 gives 104 cents; the rest
      // are daily closings, e.g. i = 0 gives 10000 bar and 5000 EC cents.
      if (i % 5 == 4) {
        e.entry_type = "ausgabe";
        e.description = "Einkauf " + std::to_string(i);
        e.ausgaben_cents = 100 + i % 900;
      } else {
        e.entry_type = "tagesabschluss";
        e.description = "Tagesabschluss " + std::to_string(i);
        e.bar_cents = 10000 + i % 5000;
        e.ec_cents = 5000 + i % 3000;
      }
      // Each call makes its own transaction, so the measured rate includes one commit per entry.
      finance::append_entry(v, e, by);
    }
    append_s = seconds(clock::now() - start);
    const auto verify_start = clock::now();
    // Verification runs once after all appends, timed on its own.
    check = finance::verify_cashbook(v);
    verify_s = seconds(clock::now() - verify_start);
  });
  std::printf("appended %ld entries in %.2f s: %.0f entries/s (aim >= 2000)\n", count, append_s, count / append_s);
  std::printf("verified %lld entries in %.3f s (aim < 2 s): %s\n", static_cast<long long>(check.entries), verify_s,
              check.ok ? "chain intact" : check.problem.c_str());
  // Exits 0 only when the chain verifies and holds exactly COUNT entries.
  return check.ok && check.entries == count ? 0 : 1;
}
