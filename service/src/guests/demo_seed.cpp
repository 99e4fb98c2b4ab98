// The demo venue's guests: three areas (Bar, Saal, Terrasse) with twenty
// tables laid out on the floor plan; opening hours with two rest days chosen
// so that today is open; and reservations from three weeks back to three
// weeks ahead, placed on tables by the same rule as a booking, so that no
// table is ever given twice. Past days are mostly confirmed with some
// cancelled and rejected, future online bookings partly still waiting;
// four regulars come every week; one guest did not come.
#include "guests/demo_seed.hpp"

#include <array>

#include "common/civil_time.hpp"
#include "guests/booking_rules.hpp"
#include "guests/open_times_store.hpp"
#include "guests/reservation_store.hpp"
#include "guests/seating_store.hpp"

namespace quillet::guests {

namespace {

// Seat limits and shape are copied onto the table as given.
struct DemoTable {
  const char* name;
  int min;
  int max;
  const char* shape;
};

// online becomes the area's is_online, which decides whether the widget shows it.
struct DemoArea {
  const char* name;
  bool online;
  std::vector<DemoTable> tables;
};

// Bar is not online, so only Saal and Terrasse appear in the booking widget; 6 + 9 + 5 = 20
// tables.
const std::array<DemoArea, 3> kAreas{{
    {"Bar", false, {{"B1", 1, 2, "round"}, {"B2", 1, 2, "round"}, {"B3", 1, 2, "round"},
                    {"B4", 1, 2, "round"}, {"B5", 2, 4, "square"}, {"B6", 2, 4, "square"}}},
    {"Saal", true, {{"S1", 1, 2, "square"}, {"S2", 1, 2, "square"}, {"S3", 1, 2, "square"},
                     {"S4", 2, 4, "rect"}, {"S5", 2, 4, "rect"}, {"S6", 2, 4, "rect"},
                     {"S7", 2, 4, "rect"}, {"S8", 4, 6, "rect"}, {"S9", 6, 10, "rect"}}},
    {"Terrasse", true, {{"T1", 2, 4, "round"}, {"T2", 2, 4, "round"}, {"T3", 2, 4, "round"},
                         {"T4", 2, 4, "round"}, {"T5", 4, 8, "rect"}}},
}};

// opt_in also decides whether the guest gets an email address.
struct Guest {
  const char* salutation;
  const char* first;
  const char* last;
  const char* phone;
  bool opt_in;
};

// Sixteen guests, drawn at random for the ordinary bookings.
const Guest kGuests[] = {
    {"Frau", "Anna", "Hoffmann", "0171 2345601", true},  {"Herr", "Lukas", "Wagner", "0160 5550102", false},
    {"Frau", "Mia", "Becker", "0151 4440103", true},     {"Herr", "Paul", "Schulz", "0176 3330104", true},
    {"Frau", "Lea", "Richter", "0172 2220105", false},   {"Herr", "Ben", "Klein", "0162 1110106", true},
    {"Divers", "Sascha", "Wolf", "0157 9990107", false}, {"Frau", "Emma", "Neumann", "0173 8880108", true},
    {"Herr", "Felix", "Schwarz", "0152 7770109", false}, {"Frau", "Hannah", "Zimmermann", "0175 6660110", true},
    {"Herr", "Jonas", "Braun", "0163 5550111", false},   {"Frau", "Sophie", "Hartmann", "0178 4440112", true},
    {"Herr", "Elias", "Lange", "0159 3330113", true},    {"Frau", "Clara", "Krause", "0174 2220114", false},
    {"Herr", "Noah", "Lehmann", "0161 1110115", true},   {"Frau", "Marie", "Köhler", "0177 9990116", false},
};

// Regulars: each every week on its own weekday (today's and the three after), the
// first two today as well.
const Guest kRegulars[] = {
    {"Frau", "Sabine", "Berger", "0171 9876501", true},
    {"Herr", "Mehmet", "Yilmaz", "0160 9876502", true},
    {"Frau", "Ingrid", "Schneider", "0151 9876503", false},
    {"Herr", "Tomasz", "Novak", "0176 9876504", true},
};

// Booked once, four days before today, and tagged as not having come.
const Guest kNoShow{"Herr", "Dieter", "Krüger", "0170 1234599", false};

// "widget" and "phone" appear twice each, so they are drawn twice as often as the others.
constexpr const char* kDemoSources[] = {"staff", "phone", "widget", "whatsapp", "widget", "phone"};
constexpr int kDurations[] = {90, 120, 90, 150, 90, 120};
// Parties up to 8; an 8 fits only T5 (4–8) or S9 (6–10).
constexpr int kParties[] = {2, 2, 4, 3, 2, 6, 4, 2, 5, 8, 2, 4};
// Five of the nine entries are nullptr and give no note.
constexpr const char* kNotes[] = {nullptr, "Kinderstuhl", nullptr, "Geburtstag", nullptr, "Fensterplatz",
                                  nullptr, "Allergie: Nüsse", nullptr};

// A linear congruential sequence over unsigned arithmetic, which wraps instead of overflowing.
// next(n) takes higher bits modulo n, so n must be positive. Every draw moves the state, so adding
// or removing one draw changes every later booking.
class Sequence {  // deterministic, so every demo looks the same
 public:
  int next(int n) {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ >> 16) % static_cast<unsigned>(n));
  }

 private:
  unsigned state_ = 20261216u;
};

// Carries state across writes: tables in floor-plan order and the bookings that hold tables, so
// each placement sees all earlier ones. db is declared before reservations, so it is bound before
// reservations is built from it.
struct Seeder {
  store::VenueDb& db;
  const demo::DemoVenue& venue;
  int today;
  std::vector<TableSeats> tables;  // all areas, floor-plan order
  std::vector<std::string> area_ids;
  std::vector<Booking> held;
  ReservationStore reservations{db};

  // Places the booking in its area or, when full, in another; false when
  // the evening is full.
  bool place(Reservation& r, std::size_t area) {
    // Tries the given area first, then the following ones with wrap-around: start 2 of three areas
    // tries 2, 0, 1.
    for (std::size_t i = 0; i < area_ids.size(); ++i) {
      const auto& id = area_ids[(area + i) % area_ids.size()];
      std::vector<TableSeats> in_area;
      for (const auto& t : tables)
        if (t.area_id == id) in_area.push_back(t);
      // held holds only written bookings for which holds_table() was true, so tables of other
      // bookings are free again.
      if (auto table = smallest_free_table(in_area, r.party_size, r.start, r.end(), held)) {
        r.area_id = id;
        r.table_id = table;
        return true;
      }
    }
    return false;
  }

  void write(Reservation r, std::size_t area, const std::string& final_status,
             const std::optional<std::string>& reason = std::nullopt) {
    // Staff and phone bookings start confirmed, online ones pending.
    const bool by_staff = r.source == "staff" || r.source == "phone";
    r.status = by_staff ? "confirmed" : "pending";
    // A booking that finds no table in any area is not written at all.
    if (!place(r, area)) return;
    r.id = store::new_id();
    const std::optional<std::string> actor =
        by_staff ? std::optional(venue.member("manager").id) : std::nullopt;
    reservations.insert(r, actor);
    reservations.add_event(r.id, {"created", std::nullopt, r.status, std::nullopt, actor, ""});
    // The events replay a path to the final status: a pending booking to be cancelled is confirmed
    // first, so a cancellation always follows a confirmation, while a rejection comes straight
    // from pending.
    if (r.status != final_status) {
      const std::string manager = venue.member("manager").id;
      if (final_status == "cancelled" && r.status == "pending") {
        r.status = "confirmed";
        reservations.add_event(r.id, {"confirmed", "pending", "confirmed", std::nullopt, manager, ""});
      }
      reservations.add_event(r.id, {final_status, r.status, final_status, reason, manager, ""});
      r.status = final_status;
      r.decline_reason = reason;
      reservations.update(r);
    }
    // Added after the final status is set, so whether a later booking sees this table depends on
    // that status.
    if (r.holds_table()) held.push_back({*r.table_id, r.start, r.end()});
  }
};

Reservation booking_for(const Guest& g, std::int64_t start, int party, int duration, const char* source) {
  Reservation r;
  r.start = start;
  r.party_size = party;
  r.duration_minutes = duration;
  r.source = source;
  r.salutation = g.salutation;
  r.first_name = g.first;
  r.last_name = g.last;
  r.phone = g.phone;
  r.email_opt_in = g.opt_in;
  // Only opt-in guests get an address, built from their names.
  if (g.opt_in)
    r.email = std::string(g.first) + "." + g.last + "@example.de";
  return r;
}

void seed_seating(SeatingStore& seating, Seeder& s) {
  for (const auto& a : kAreas) {
    Area area;
    area.id = store::new_id();
    area.name = a.name;
    area.is_online = a.online;
    seating.insert_area(area);
    s.area_ids.push_back(area.id);
    int i = 0;
    for (const auto& t : a.tables) {
      Table table;
      table.id = store::new_id();
      table.area_id = area.id;
      table.name = t.name;
      table.min_capacity = t.min;
      table.max_capacity = t.max;
      table.shape = t.shape;
      // S9 is the only table kept off the widget.
      table.is_online = std::string_view(t.name) != "S9";  // the long table only by telephone
      // Five tables per row: the seventh table (i = 6) lands at x 350, y 300.
      table.pos_x = 100 + (i % 5) * 250;
      table.pos_y = 100 + (i / 5) * 200;
      seating.insert_table(table);
      s.tables.push_back({table.id, area.id, t.min, t.max});
      ++i;
    }
  }
}

// Two rest days, never today; long nights before the weekend.
std::vector<OpenTime> opening_week(int today) {
  // Offsets 4 and 5 from today's weekday are never 0, so today is always open; the two rest days
  // are consecutive.
  const int rest_a = (common::weekday(today) + 4) % 7;
  const int rest_b = (common::weekday(today) + 5) % 7;
  std::vector<OpenTime> week;
  for (int wd = 0; wd < 7; ++wd) {
    if (wd == rest_a || wd == rest_b) continue;
    if (wd == 4 || wd == 5) week.push_back({wd, "17:00", "01:00"});
    else if (wd == 6) week.push_back({wd, "12:00", "22:00"});
    else week.push_back({wd, "17:00", "23:00"});
  }
  return week;
}

}  // namespace

void seed_demo(store::Database& database, const demo::DemoVenue& venue) {
  // today is the venue's day as a day number; every date below is counted from it.
  const int today = *common::parse_day(venue.today);
  database.with_venue(venue.venue_id, [&](store::VenueDb& db) {
    db.transaction([&] {
      // The three lists start empty; reservations is built from db.
      Seeder s{db, venue, today, {}, {}, {}};
      SeatingStore seating(db);
      seed_seating(seating, s);

      OpenTimesStore times(db);
      const auto week = opening_week(today);
      times.replace_week(week);
      const std::string manager = venue.member("manager").id;
      // Looks only at the weekly plan without overrides; with two consecutive rest days it steps
      // at most twice.
      auto open_day_after = [&](int from) {
        int d = from;
        while (!plan_day(d, week, std::nullopt).is_open()) ++d;
        return d;
      };
      // The music note lies at least two days ahead, the closed event at least five open days
      // later.
      const int note_day = open_day_after(today + 2);
      const int locked_day = open_day_after(note_day + 5);
      times.set_override({common::format_day(note_day), "open", "Live-Musik ab 20 Uhr"}, manager);
      times.set_override({common::format_day(locked_day), "gesperrt", "Geschlossene Gesellschaft"}, manager);

      Sequence seq;
      // 43 days, three weeks either side of today.
      for (int day = today - 21; day <= today + 21; ++day) {
        const auto plan = times.plan(day);
        if (!plan.is_open()) continue;
        const std::int64_t midnight = std::int64_t{day} * 1440;
        // Example: opening at 17:00 gives a first seating at 18:00 and regulars from 19:00, 30
        // minutes apart.
        const int first = plan.openings.front().opens + 60;  // first seating an hour after opening
        const int wd = common::weekday(day);

        // The regulars first, so that their evening is certain.
        for (int i = 0; i < 4; ++i) {
          // (wd - today's weekday - i + 14) % 7 is 0 on weekdays i days after today's, and + 14
          // keeps the left side non-negative; regular 1 also comes today, regular 0 already does.
          if ((wd - common::weekday(today) - i + 14) % 7 != 0 && !(day == today && i < 2)) continue;
          // Party sizes 2, 3, 4, 2; even regulars are booked as staff, odd ones as phone.
          auto r = booking_for(kRegulars[i], midnight + first + 60 + i * 30, 2 + i % 3, 120, i % 2 ? "phone" : "staff");
          r.tags = {"Stammgast"};
          if (i == 0) r.tags.push_back("VIP");
          r.notes = "Stammtisch";
          // Starting areas alternate Saal and Terrasse, both online.
          s.write(r, 1 + i % 2, "confirmed");
        }
        if (day == today - 4) {
          auto r = booking_for(kNoShow, midnight + first + 90, 4, 120, "phone");
          r.tags = {"NO SHOW"};
          r.notes = "Nicht erschienen, nicht abgesagt.";
          s.write(r, 1, "confirmed");
        }

        // Weekdays 4 and 5 get 12 bookings, the others 7.
        const int count = (wd == 4 || wd == 5) ? 12 : 7;
        for (int n = 0; n < count; ++n) {
          const auto& g = kGuests[seq.next(std::size(kGuests))];
          // Draws 0–7, so arrivals run from the first seating to 3½ hours later.
          const int slot = seq.next(8);  // half hours from the first seating
          const char* source = kDemoSources[seq.next(std::size(kDemoSources))];
          auto r = booking_for(g, midnight + first + slot * 30, kParties[seq.next(std::size(kParties))],
                               kDurations[seq.next(std::size(kDurations))], source);
          if (const char* note = kNotes[seq.next(std::size(kNotes))]) r.notes = note;
          const bool online = r.source == std::string("widget") || r.source == std::string("whatsapp");
          const int roll = seq.next(12);
          std::string status = "confirmed";
          std::optional<std::string> reason;
          // Roll 0 of 12 cancels; roll 1 rejects online bookings only; online bookings from today
          // on with rolls 2–5 stay pending, and all others end confirmed.
          if (roll == 0) status = "cancelled";
          else if (roll == 1 && online) status = "rejected", reason = "Ausgebucht";
          else if (online && day >= today && roll < 6) status = "pending";
          // Starting areas cycle Bar, Saal, Terrasse by n.
          s.write(r, static_cast<std::size_t>(n % 3), status, reason);
        }
      }
    });
  });
}

}  // namespace quillet::guests
