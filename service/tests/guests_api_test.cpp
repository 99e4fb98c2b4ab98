// The guests subsystem over HTTP: areas and tables with their seat rules,
// opening times and day overrides, bookings with their table, status
// changes and history, availability slots, never a table twice (also under
// parallel bookings), and the reservations page's dashboard.
#include <gtest/gtest.h>

#include <thread>

#include "support/guests_venue.hpp"

namespace quillet::test {
namespace {

// The Wednesday most bookings fall on; the dashboard's week strip starts on Monday 2030-06-03, so
// this date is its third entry (index 2).
const char* kWednesday = "2030-06-05";

// Each test gets a new venue from SetUp with evening opening times, one area "Saal" and three
// tables of rising size, and every request is made as the manager unless a test picks another
// role.
class GuestsApi : public ApiTest {
 protected:
  // Seat ranges are S1 1–2, S2 2–4 and S3 4–6, and the tests depend on them: a party of 3 gets S2
  // as the smallest fitting table, 5 gets S3 and 11 fits nowhere. After this setup the tests
  // expect 17:00–23:00 opening with Monday as a rest day.
  void SetUp() override {
    v = make_guests_venue(service, "RES2", 620000);
    open_evenings(service, v);
    saal = add_area(service, v, "Saal");
    two = add_table(service, v, saal, "S1", 1, 2);
    four = add_table(service, v, saal, "S2", 2, 4);
    six = add_table(service, v, saal, "S3", 4, 6);
  }
  std::string manager() const { return v.token("manager"); }
  // Returns the raw result rather than parsed JSON, so callers can assert on refusals (409, 422,
  // 404) as well as on 201.
  HttpResult post_booking(const nlohmann::json& body) {
    return service.post("/api/v1/res/reservations", body, manager());
  }
  // A non-200 answer only records a failure and does not stop the test; the body is still parsed
  // and returned.
  nlohmann::json reservation(const std::string& id) {
    auto r = service.get("/api/v1/res/reservations/" + id, manager());
    EXPECT_EQ(r.status, 200) << r.body;
    return r.json();
  }
  nlohmann::json slots(const std::string& query) {
    auto r = service.get("/api/v1/res/availability/slots?" + query, manager());
    EXPECT_EQ(r.status, 200) << r.body;
    return r.json();
  }
  // "HH:MM" of each available slot of the area.
  static std::vector<std::string> free_times(const nlohmann::json& answer, const std::string& area_id) {
    // Only slots marked available in the area with the given id are kept. If no area has that id,
    // the list stays empty rather than failing.
    std::vector<std::string> out;
    for (const auto& a : answer["areas"])
      if (a["id"] == area_id)
        for (const auto& s : a["slots"])
          if (s["available"].get<bool>()) out.push_back(s["time"]);
    return out;
  }
  GuestsVenue v;
  // Ids of the area and its three tables, filled in by SetUp and named after the largest party
  // each table seats.
  std::string saal, two, four, six;
};

// --- areas and tables --------------------------------------------------------

TEST_F(GuestsApi, TablesKeepTheirSeatsSwitchesAndPlaceOnTheFloorPlan) {
  // Tables are listed in creation order, so index 0 is S1. A new table is bookable online by
  // default and has no floor position until one is set.
  auto tables = service.get("/api/v1/res/areas/" + saal + "/tables", manager()).json()["tables"];
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_EQ(tables[0]["name"], "S1");
  EXPECT_EQ(tables[0]["is_online"], true);
  EXPECT_TRUE(tables[0]["pos_x"].is_null());

  // Two separate PATCHes: the second leaves out the online flag, position and shape, and the
  // checks below prove that a partial update leaves those fields as the first one set them.
  auto r = service.patch("/api/v1/res/tables/" + four,
                         {{"online_bookable", false}, {"pos_x", 250}, {"pos_y", 100}, {"shape", "round"}}, manager());
  ASSERT_EQ(r.status, 200) << r.body;
  r = service.patch("/api/v1/res/tables/" + four, {{"name", "Fenster"}, {"min_capacity", 1}, {"max_capacity", 3}},
                    manager());
  ASSERT_EQ(r.status, 200) << r.body;
  // Index 1 is S2, stored in four. The request field online_bookable comes back in the listing as
  // is_online.
  const auto t = service.get("/api/v1/res/areas/" + saal + "/tables", manager()).json()["tables"][1];
  EXPECT_EQ(t["name"], "Fenster");
  EXPECT_EQ(t["min_capacity"], 1);
  EXPECT_EQ(t["max_capacity"], 3);
  EXPECT_EQ(t["is_online"], false);
  EXPECT_EQ(t["pos_x"], 250);
  EXPECT_EQ(t["pos_y"], 100);
  EXPECT_EQ(t["shape"], "round");

  // Switching an area off for online booking shows in the area listing under the same is_online
  // name.
  ASSERT_EQ(service.patch("/api/v1/res/areas/" + saal, {{"online_bookable", false}}, manager()).status, 200);
  EXPECT_EQ(service.get("/api/v1/res/areas", manager()).json()["areas"][0]["is_online"], false);
}

// Each case must get 422, and the field at fault must appear somewhere in the response body.
TEST_F(GuestsApi, SeatRangesThatSeatNobodyAreRefusedNamingTheField) {
  struct Case {
    const char* what;
    std::string method, path;
    nlohmann::json body;
    const char* field;
  };
  // The "minimum above the stored maximum" case sends no max_capacity, so min 5 is checked against
  // S2's stored maximum of 4.
  const Case cases[] = {
      {"new table without seats", "POST", "/areas/" + saal + "/tables", {{"name", "X"}, {"max_capacity", 0}}, "max_capacity"},
      {"new table min above max", "POST", "/areas/" + saal + "/tables",
       {{"name", "X"}, {"min_capacity", 6}, {"max_capacity", 4}}, "min_capacity"},
      {"emptied maximum", "PATCH", "/tables/" + four, {{"max_capacity", 0}}, "max_capacity"},
      {"minimum above the stored maximum", "PATCH", "/tables/" + four, {{"min_capacity", 5}}, "min_capacity"},
      {"unknown shape", "PATCH", "/tables/" + four, {{"shape", "star"}}, "shape"},
      {"off the canvas", "PATCH", "/tables/" + four, {{"pos_x", 5000}}, "pos_x"},
      {"blank name", "POST", "/areas/" + saal + "/tables", {{"name", "  "}}, "name"},
  };
  for (const auto& c : cases) {
    // send_json takes the method as a string, so one loop can drive both POST and PATCH cases.
    const auto r = service.send_json(c.method, "/api/v1/res" + c.path, c.body, manager());
    EXPECT_EQ(r.status, 422) << c.what << ": " << r.body;
    EXPECT_NE(r.body.find(c.field), std::string::npos) << c.what << ": " << r.body;
  }
  // After all the refused PATCHes, S2 still seats 4, so a refusal leaves the stored table
  // unchanged.
  EXPECT_EQ(service.get("/api/v1/res/areas/" + saal + "/tables", manager()).json()["tables"][1]["max_capacity"], 4);
  // An unknown table id gives 404 even with a valid body.
  EXPECT_EQ(service.patch("/api/v1/res/tables/nope", {{"pos_x", 1}}, manager()).status, 404);
}

// --- opening times and day overrides ------------------------------------------

TEST_F(GuestsApi, DayOverridesShowInTheWeekStripAndCanBeLifted) {
  // Overrides are keyed by an ISO date. The accepted statuses are gesperrt, ruhetag and open (with
  // an optional note); "zu" and a dotted date are refused with 422.
  const std::string base = "/api/v1/res/open-times/overrides/";
  ASSERT_EQ(service.put(base + "2030-06-05", {{"status", "gesperrt"}}, manager()).status, 200);
  ASSERT_EQ(service.put(base + "2030-06-06", {{"status", "ruhetag"}}, manager()).status, 200);
  ASSERT_EQ(service.put(base + "2030-06-07", {{"status", "open"}, {"note", "Live-Musik"}}, manager()).status, 200);
  EXPECT_EQ(service.put(base + "2030-06-08", {{"status", "zu"}}, manager()).status, 422);
  EXPECT_EQ(service.put(base + "06.06.2030", {{"status", "ruhetag"}}, manager()).status, 422);

  // The strip covers Monday to Sunday of the week holding the given date: Monday is the weekly
  // rest day, Wednesday and Thursday come from the overrides, and Friday is open with its note.
  auto strip = service.get("/api/v1/res/dashboard?date=2030-06-05", manager()).json()["weekly_strip"];
  ASSERT_EQ(strip.size(), 7u);
  std::vector<std::string> statuses;
  for (const auto& d : strip) statuses.push_back(d["day_status"]);
  EXPECT_EQ(statuses, (std::vector<std::string>{"ruhetag", "open", "gesperrt", "ruhetag", "open", "open", "open"}));
  EXPECT_EQ(strip[0]["date"], "2030-06-03");
  EXPECT_EQ(strip[0]["day_abbr"], "Mo");
  EXPECT_EQ(strip[2]["is_today"], true);
  EXPECT_EQ(strip[4]["note"], "Live-Musik");

  // Lifting an override answers 204, and the day falls back to the weekly opening times, which
  // makes Wednesday open again.
  ASSERT_EQ(service.del(base + "2030-06-05", manager()).status, 204);
  strip = service.get("/api/v1/res/dashboard?date=2030-06-05", manager()).json()["weekly_strip"];
  EXPECT_EQ(strip[2]["day_status"], "open");
}

// --- reservations ------------------------------------------------------------

TEST_F(GuestsApi, ATelephoneBookingGetsTheSmallestFittingTableAndKeepsTheGuestsData) {
  // The tags come in duplicated and padded, and come back trimmed and de-duplicated in first-seen
  // order, giving {"Stammgast", "VIP"}.
  auto body = booking(saal, "2030-06-05T19:30:00", 3);
  body["salutation"] = "Frau";
  body["tags"] = {"Stammgast", " VIP ", "Stammgast"};
  body["email_opt_in"] = true;
  body["email"] = "anna@example.de";
  body["notes"] = "Fensterplatz";
  const auto r = post_booking(body);
  ASSERT_EQ(r.status, 201) << r.body;
  const auto res = r.json();
  // A staff booking is confirmed at once, while online bookings made with add_online_booking start
  // as pending.
  EXPECT_EQ(res["status"], "confirmed");
  EXPECT_EQ(res["source"], "staff");
  // Party of 3: S1 seats at most 2, and S2 (2–4) is the smallest table that fits.
  EXPECT_EQ(res["table_id"], four);
  EXPECT_EQ(res["starts_at"], "2030-06-05T19:30:00");
  EXPECT_EQ(res["guest_name"], "Anna Gast");
  EXPECT_EQ(res["guest_salutation"], "Frau");
  EXPECT_EQ(res["guest_tags"], nlohmann::json({"Stammgast", "VIP"}));
  EXPECT_EQ(res["email_opt_in"], true);
  EXPECT_EQ(res["guest_email"], "anna@example.de");

  // A party of two takes the two-seater, a party of five the six-seater.
  EXPECT_EQ(post_booking(booking(saal, "2030-06-05T19:30:00", 2)).json()["table_id"], two);
  EXPECT_EQ(post_booking(booking(saal, "2030-06-05T19:30:00", 5)).json()["table_id"], six);
  // Full: nothing left that seats four at that time.
  const auto full = post_booking(booking(saal, "2030-06-05T20:00:00", 4));
  EXPECT_EQ(full.status, 409);
  EXPECT_EQ(full.detail(), "Zu dieser Zeit ist in diesem Bereich kein passender Tisch für 4 Personen frei.");
}

TEST_F(GuestsApi, BookingsAreRefusedOnClosedDaysAndWhenTheyCannotBeRead) {
  // Locks Thursday so the "locked day" case has a day to hit, next to the weekly Monday rest day.
  ASSERT_EQ(service.put("/api/v1/res/open-times/overrides/2030-06-06", {{"status", "gesperrt"}}, manager()).status, 200);
  struct Case {
    const char* what;
    nlohmann::json body;
    int status;
    const char* detail_part;
  };
  // Starts from a valid Wednesday booking and replaces one field, so each case fails for that
  // field alone.
  auto with = [&](const char* field, nlohmann::json value) {
    auto b = booking(saal, "2030-06-05T19:00:00", 2);
    b[field] = std::move(value);
    return b;
  };
  // Closed days give 409 and name the reason, unreadable input gives 422, an unknown area gives
  // 404, and an empty table_id counts as absent so the service picks a table.
  const Case cases[] = {
      {"rest day (Monday)", booking(saal, "2030-06-03T19:00:00", 2), 409, "Ruhetag"},
      {"locked day", booking(saal, "2030-06-06T19:00:00", 2), 409, "gesperrt"},
      {"time with a zone", with("starts_at", "2030-06-05T19:00:00Z"), 422, "starts_at"},
      {"no area", with("area_id", nullptr), 422, "Bereich"},
      {"unknown area", with("area_id", "nope"), 404, "Bereich"},
      {"party of 0", with("party_size", 0), 422, "party_size"},
      {"unknown salutation", with("salutation", "Dr."), 422, "salutation"},
      {"tags not a list", with("tags", "VIP"), 422, "tags"},
      {"no telephone", with("phone", ""), 422, "phone"},
      {"empty table: the service chooses", with("table_id", ""), 201, ""},
  };
  for (const auto& c : cases) {
    const auto r = post_booking(c.body);
    EXPECT_EQ(r.status, c.status) << c.what << ": " << r.body;
    // The detail is checked only for refusals, so the success case's empty detail_part is never
    // looked at.
    if (c.status >= 400) EXPECT_NE(r.detail().find(c.detail_part), std::string::npos) << c.what << ": " << r.body;
  }
  // Asking explicitly for S1 (max 2) for a party of 5 is refused with 409 rather than moved to a
  // larger table.
  auto wanted = booking(saal, "2030-06-05T21:00:00", 5);
  wanted["table_id"] = two;
  EXPECT_EQ(post_booking(wanted).status, 409);
}

TEST_F(GuestsApi, OverlappingBookingsNeverShareATableButBackToBackDo) {
  // Pins every booking to S1 on Wednesday. The cases below show that a booking holds its table for
  // 90 minutes.
  auto at = [&](const char* time, int party = 2) {
    auto b = booking(saal, std::string(kWednesday) + "T" + time, party);
    b["table_id"] = two;
    return post_booking(b);
  };
  ASSERT_EQ(at("19:00:00").status, 201);
  // 20:00 falls inside the 19:00–20:30 hold of the first booking.
  const auto overlap = at("20:00:00");
  EXPECT_EQ(overlap.status, 409);
  EXPECT_EQ(overlap.detail(), "Der Tisch ist zu dieser Zeit schon vergeben.");
  EXPECT_EQ(at("17:30:00").status, 201);  // ends 19:00 as the other begins
  EXPECT_EQ(at("20:30:00").status, 201);  // begins as the first ends
}

TEST_F(GuestsApi, StatusChangesFollowTheMachineAndCancellingKeepsTheRecordAndItsHistory) {
  // Online bookings start pending; this pair uses different tables at the same time so they do not
  // clash.
  const auto pending = add_online_booking(service, v, saal, two, "2030-06-05T19:00:00", 2);
  const auto declined = add_online_booking(service, v, saal, four, "2030-06-05T19:00:00", 3);
  const std::string base = "/api/v1/res/reservations/";

  // Confirming an already confirmed booking answers 200 again, but rejecting a confirmed booking
  // is 409.
  ASSERT_EQ(service.post(base + pending + "/confirm", nullptr, manager()).status, 200);
  EXPECT_EQ(service.post(base + pending + "/confirm", nullptr, manager()).status, 200);  // a repeated click
  EXPECT_EQ(service.post(base + pending + "/reject", nullptr, manager()).status, 409);
  // The reason is returned as decline_reason and is also recorded as the note of the reject step
  // in the history.
  auto r = service.post(base + declined + "/reject", {{"reason", "Keine passenden Tische"}}, manager());
  ASSERT_EQ(r.status, 200) << r.body;
  EXPECT_EQ(r.json()["decline_reason"], "Keine passenden Tische");
  // A declined booking is final: confirming, cancelling and editing it all give 409.
  EXPECT_EQ(service.post(base + declined + "/confirm", nullptr, manager()).status, 409);
  EXPECT_EQ(service.del(base + declined, manager()).status, 409);
  EXPECT_EQ(service.patch(base + declined, {{"notes", "x"}}, manager()).status, 409);

  // Cancelling with DELETE answers 200 with a body, not 204, and keeps the record under status
  // cancelled.
  r = service.send_json("DELETE", base + pending, {{"send_cancellation_email", false}}, manager());
  ASSERT_EQ(r.status, 200) << r.body;
  const auto kept = reservation(pending);
  EXPECT_EQ(kept["status"], "cancelled");
  std::vector<std::string> steps;
  // History entries come in order as action:to_status, from creation through confirmation to
  // cancellation.
  for (const auto& e : kept["history"]) steps.push_back(e["action"].get<std::string>() + ":" + e["to_status"].get<std::string>());
  EXPECT_EQ(steps, (std::vector<std::string>{"created:pending", "confirmed:confirmed", "cancelled:cancelled"}));
  EXPECT_EQ(reservation(declined)["history"][1]["note"], "Keine passenden Tische");

  // Listed still, under its status; its table is free again.
  auto list = service.get("/api/v1/res/reservations?date=2030-06-05&status=cancelled", manager()).json();
  EXPECT_EQ(list["total"], 1);
  EXPECT_EQ(list["reservations"][0]["id"], pending);
  // Without a status filter, both of the day's bookings are listed: the cancelled one and the
  // declined one.
  EXPECT_EQ(service.get("/api/v1/res/reservations?date=2030-06-05", manager()).json()["total"], 2);
  // S1 is free again at 19:00 after the cancellation, so a new party of 2 gets it.
  EXPECT_EQ(post_booking(booking(saal, "2030-06-05T19:00:00", 2)).json()["table_id"], two);
  EXPECT_EQ(service.get("/api/v1/res/reservations?date=2030-06-05&status=maybe", manager()).status, 422);
  EXPECT_EQ(service.post(base + "nope/confirm", nullptr, manager()).status, 404);
}

TEST_F(GuestsApi, AChangeThatNoLongerFitsMovesTheBookingToAFittingTable) {
  // A party of 2 gets S1. Raising it to 4 exceeds S1's max of 2, so the update moves the booking
  // to S2.
  const auto id = book(service, v, booking(saal, "2030-06-05T19:00:00", 2));
  ASSERT_EQ(reservation(id)["table_id"], two);
  auto r = service.patch("/api/v1/res/reservations/" + id, {{"party_size", 4}}, manager());
  ASSERT_EQ(r.status, 200) << r.body;
  EXPECT_EQ(r.json()["table_id"], four);
  // A move onto a time where nothing fits is refused and changes nothing.
  book(service, v, booking(saal, "2030-06-05T21:00:00", 4));
  book(service, v, booking(saal, "2030-06-05T21:00:00", 5));
  // The refused move leaves the stored start time untouched.
  EXPECT_EQ(service.patch("/api/v1/res/reservations/" + id, {{"starts_at", "2030-06-05T20:30"}}, manager()).status, 409);
  EXPECT_EQ(reservation(id)["starts_at"], "2030-06-05T19:00:00");
  // A table asked for brings its area along.
  const auto terrasse = add_area(service, v, "Terrasse");
  const auto outside = add_table(service, v, terrasse, "T1", 2, 4);
  r = service.patch("/api/v1/res/reservations/" + id, {{"table_id", outside}}, manager());
  ASSERT_EQ(r.status, 200) << r.body;
  EXPECT_EQ(r.json()["area_id"], terrasse);
  EXPECT_EQ(r.json()["table_id"], outside);
}

// Eight staff book the last table for the same evening at once: exactly one
// gets it.
TEST_F(GuestsApi, ParallelBookingsOfTheLastTableHaveExactlyOneWinner) {
  // T1 is the only table in the new area, so only one of the parallel bookings can get it.
  const std::string terrasse = add_area(service, v, "Terrasse");
  add_table(service, v, terrasse, "T1", 1, 4);
  // The results are sized up front so each thread writes only its own slot, and all threads are
  // joined before any result is read.
  std::vector<HttpResult> results(8);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < results.size(); ++i)
    threads.emplace_back([&, i] { results[i] = post_booking(booking(terrasse, "2030-06-05T19:00:00", 2)); });
  for (auto& t : threads) t.join();
  int won = 0;
  for (const auto& r : results) {
    if (r.status == 201) {
      ++won;
    } else {
      EXPECT_EQ(r.status, 409) << r.body;
      // The losers get the same 409 as a plainly full area, not a server error.
      EXPECT_EQ(r.detail(), "Zu dieser Zeit ist in diesem Bereich kein passender Tisch für 2 Personen frei.");
    }
  }
  EXPECT_EQ(won, 1);
  // Exactly one booking is stored in the area, so the losing requests left no record behind.
  EXPECT_EQ(service.get("/api/v1/res/reservations?date=2030-06-05&area_id=" + terrasse, manager()).json()["total"], 1);
}

// --- availability ------------------------------------------------------------

TEST_F(GuestsApi, SlotsFollowOpeningTimesOverridesAndTheBookingsHeld) {
  // Open 17:00–23:00: arrivals every half hour while 90 minutes still fit.
  auto all = free_times(slots("date=2030-06-05&party_size=5"), saal);
  // From 17:00 to 21:30 in half-hour steps gives 10 slots. A 22:00 arrival would end at 23:30,
  // after closing.
  ASSERT_EQ(all.size(), 10u);
  EXPECT_EQ(all.front(), "17:00");
  EXPECT_EQ(all.back(), "21:30");

  // The only table for five is held 19:00–20:30.
  book(service, v, booking(saal, "2030-06-05T19:00:00", 5));
  // The 18:00–20:00 arrivals would overlap 19:00–20:30. 17:30 ends at 19:00 exactly and 20:30
  // starts as the hold ends, so both stay free.
  EXPECT_EQ(free_times(slots("date=2030-06-05&party_size=5"), saal),
            (std::vector<std::string>{"17:00", "17:30", "20:30", "21:00", "21:30"}));
  // A couple still finds a table all evening.
  EXPECT_EQ(free_times(slots("date=2030-06-05&party_size=2"), saal).size(), 10u);
  // Nothing seats eleven.
  EXPECT_TRUE(free_times(slots("date=2030-06-05&party_size=11"), saal).empty());

  // On a rest day the areas are still listed but have no slots, and day_status names the reason.
  const auto rest = slots("date=2030-06-03&party_size=2");
  EXPECT_EQ(rest["day_status"], "ruhetag");
  EXPECT_TRUE(rest["areas"][0]["slots"].empty());
  ASSERT_EQ(service.put("/api/v1/res/open-times/overrides/2030-06-06", {{"status", "gesperrt"}}, manager()).status, 200);
  const auto locked = slots("date=2030-06-06&party_size=2");
  EXPECT_EQ(locked["day_status"], "gesperrt");
  EXPECT_TRUE(locked["areas"][0]["slots"].empty());

  // Online booking sees only what is bookable online.
  ASSERT_EQ(service.patch("/api/v1/res/tables/" + six, {{"online_bookable", false}}, manager()).status, 200);
  // With S3 no longer bookable online, nothing seats five, even though the manager's token is
  // used.
  EXPECT_TRUE(free_times(slots("date=2030-06-05&party_size=5"), saal).empty());
  // The Bar area, added with false, does not appear among the areas, so only Saal is listed.
  add_area(service, v, "Bar", false);
  EXPECT_EQ(slots("date=2030-06-05&party_size=2")["areas"].size(), 1u);

  // party_size is required and must be a number.
  EXPECT_EQ(service.get("/api/v1/res/availability/slots?date=2030-06-05", manager()).status, 422);
  EXPECT_EQ(service.get("/api/v1/res/availability/slots?date=2030-06-05&party_size=zwei", manager()).status, 422);
}

TEST_F(GuestsApi, CheckingOneBookingNamesTheTableItWouldGetOrWhyNot) {
  // Checks one booking in Saal; a 200 answer carries either the table that would be chosen or
  // available false with a reason.
  auto check = [&](const std::string& query) {
    auto r = service.get("/api/v1/res/availability?area_id=" + saal + "&" + query, manager());
    EXPECT_EQ(r.status, 200) << r.body;
    return r.json();
  };
  EXPECT_EQ(check("starts_at=2030-06-05T19:00:00&party_size=3")["table_id"], four);
  const auto rest = check("starts_at=2030-06-03T19:00:00&party_size=3");
  EXPECT_EQ(rest["available"], false);
  EXPECT_EQ(rest["reason"], "An diesem Tag ist Ruhetag.");
  // 12 is more than any table seats, so the answer is unavailable rather than an error.
  EXPECT_EQ(check("starts_at=2030-06-05T19:00:00&party_size=12")["available"], false);
}

// --- dashboard ---------------------------------------------------------------

TEST_F(GuestsApi, TheDashboardCountsGuestsPerDayAndRegularsAmongTodaysBookings) {
  // A regular: three confirmed visits before today.
  auto regular = [&](const std::string& starts_at) {
    // Every booking from this lambda shares one phone number, which makes the four bookings count
    // as one returning guest.
    auto b = booking(saal, starts_at, 2);
    b["phone"] = "+49 171 5550001";
    return b;
  };
  // 2030-06-04 is the Tuesday before, so its booking also adds 2 guests to that day in the strip.
  for (const char* day : {"2030-05-22", "2030-05-29", "2030-06-04"}) book(service, v, regular(std::string(day) + "T19:00:00"));
  book(service, v, regular("2030-06-05T19:00:00"));
  book(service, v, booking(saal, "2030-06-05T20:00:00", 4));
  add_online_booking(service, v, saal, six, "2030-06-05T19:00:00", 5);
  // Today's counts: the regular (2), the party of 4 and the pending online booking (5) give 3
  // bookings and 11 guests; the cancelled party of 2 is left out.
  const auto cancelled = book(service, v, booking(saal, "2030-06-05T21:00:00", 2));
  ASSERT_EQ(service.del("/api/v1/res/reservations/" + cancelled, manager()).status, 200);

  // Read with the cook's token: the dashboard is open to any signed-in role.
  const auto d = service.get("/api/v1/res/dashboard?date=2030-06-05", v.token("cook")).json();
  EXPECT_EQ(d["todays_stats"]["reservation_count"], 3);
  EXPECT_EQ(d["todays_stats"]["guest_count"], 11);
  EXPECT_EQ(d["todays_stats"]["stammkunden_count"], 1);
  EXPECT_EQ(d["todays_stats"]["pending_count"], 1);
  EXPECT_EQ(d["weekly_strip"][1]["guest_count"], 2);   // Tuesday
  EXPECT_EQ(d["weekly_strip"][2]["guest_count"], 11);  // Wednesday
}

}  // namespace
}  // namespace quillet::test
