// The demo venue's team data: eight weeks of shifts around today (published
// up to this week, drafts after), a few open shifts and night shifts across
// midnight, absences, coverage requests, and clock entries from the first day
// of the previous month up to yesterday — mostly approved, the last days
// waiting for review, with late, unplanned and forgotten clock-outs, a
// disputed entry and a correction request; and what the bell told people of
// it: this week's published shifts (read), a shift changed and published
// again (unread), one changed shift still waiting to be published again, and
// management's notices of the open requests.
#include "team/demo_seed.hpp"

#include <algorithm>
#include <map>
#include <set>

#include "common/venue_zone.hpp"
#include "notifications/notify.hpp"
#include "team/absence_store.hpp"
#include "team/clock_rules.hpp"
#include "team/clock_store.hpp"
#include "team/coverage_store.hpp"
#include "team/durations.hpp"
#include "team/members.hpp"
#include "team/shift_store.hpp"
#include "team/team_notifications.hpp"

namespace quillet::team {

using common::parse_day;
using common::format_day;
using common::weekday;
using common::month_first_day;
using common::parse_time;
using common::parse_instant;
using common::format_instant;
using common::VenueZone;
using common::venue_zone;

namespace {

// One row of the weekly pattern; area becomes the shift's type and is matched against members'
// work areas when staffing.
struct Template {
  int weekday;  // 0 = Monday
  const char* area;
  const char* start;
  const char* end;
  // People the shift needs; people_to_plan may plan fewer, which leaves the shift open.
  int required;
  // Copied onto the shift and onto every clock entry written for it.
  int break_minutes;
};

// A bar with a kitchen: quiet early week, busy weekend with a late bar shift.
constexpr Template kWeek[] = {
    {0, "Backoffice", "10:00", "16:00", 1, 30}, {1, "Theke", "17:00", "23:00", 1, 30},
    {1, "Service", "18:00", "23:00", 1, 30},    {1, "Küche", "17:00", "22:00", 1, 30},
    {2, "Backoffice", "10:00", "15:00", 1, 30}, {2, "Theke", "17:00", "23:00", 1, 30},
    {2, "Service", "18:00", "23:00", 1, 30},    {2, "Küche", "17:00", "22:00", 1, 30},
    {3, "Theke", "17:00", "23:00", 1, 30},      {3, "Service", "18:00", "23:00", 1, 30},
    {3, "Küche", "17:00", "22:00", 1, 30},      {4, "Theke", "17:00", "23:30", 2, 30},
    {4, "Theke", "22:00", "03:00", 1, 30},      {4, "Service", "18:00", "00:00", 2, 30},
    {4, "Kasse", "19:00", "01:00", 1, 30},      {4, "Garderobe", "20:00", "02:00", 1, 0},
    {4, "Küche", "17:00", "23:00", 1, 30},      {5, "Theke", "17:00", "23:30", 2, 30},
    {5, "Theke", "22:00", "03:00", 1, 30},      {5, "Service", "18:00", "00:00", 2, 30},
    {5, "Kasse", "19:00", "01:00", 1, 30},      {5, "Garderobe", "20:00", "02:00", 1, 0},
    {5, "Küche", "17:00", "23:00", 1, 30},      {6, "Theke", "15:00", "22:00", 1, 30},
    {6, "Service", "15:00", "21:00", 1, 30},    {6, "Küche", "15:00", "21:00", 1, 30},
};

// Deterministic small variations (minutes early or late), so that every
// demo looks the same.
class Jitter {
 public:
  // One linear congruential step on an unsigned state, wrapping modulo 2^32. The upper bits are
  // then reduced into the inclusive range, so next(0, 10) yields 0 to 10. The sequence depends on
  // the order of calls, so adding or reordering a call shifts every later value; hi must not be
  // below lo.
  int next(int lo, int hi) {
    state_ = state_ * 1103515245u + 12345u;
    return lo + static_cast<int>((state_ >> 16) % static_cast<unsigned>(hi - lo + 1));
  }

 private:
  // Every Jitter starts from this same state, so a fresh instance repeats the same sequence.
  unsigned state_ = 20240611u;
};

// day is the shift's start day number and span its local-minute interval, used for overlap and
// weekly load; shift is what gets stored.
struct PlannedShift {
  Shift shift;
  int day;
  Span span;
};

// Linear search by key. Callers treat nullptr as "skip this part", so a venue without a given
// member still seeds.
const demo::DemoMember* member_or_null(const demo::DemoVenue& v, std::string_view key) {
  for (const auto& m : v.members) {
    if (m.key == key) return &m;
  }
  return nullptr;
}

// Chooses people for shifts: members of the area (cashiers help in service),
// not absent, not on an overlapping shift, the least-booked of the week first.
class Planner {
 public:
  // Inactive members are never planned. Absences become inclusive day ranges per staff id;
  // parse_day is dereferenced, so dates must be valid.
  Planner(const demo::DemoVenue& venue, const std::vector<Absence>& absences) {
    for (const auto& m : venue.members) {
      if (m.is_active) members_.push_back(&m);
    }
    for (const auto& a : absences) {
      absent_[a.staff_id].push_back({*parse_day(a.start_date), *parse_day(a.end_date)});
    }
  }

  // Candidates are members of the shift's area, and cashiers also count for Service. They must not
  // be absent and must not overlap a shift already planned for them. Sorting by minutes booked in
  // the shift's week puts the least booked first, for example 0 before 300. stable_sort keeps the
  // venue's member order among ties. Results depend on shifts being staffed in date order.
  void staff(PlannedShift& p, int how_many) {
    std::vector<const demo::DemoMember*> candidates;
    for (const auto* m : members_) {
      const bool fits = m->arbeitsbereich == p.shift.shift_type ||
                        (p.shift.shift_type == "Service" && m->arbeitsbereich == "Kasse");
      if (fits && is_free(*m, p)) candidates.push_back(m);
    }
    // weekday counts from Monday as 0, so this is the Monday's day number, used as the week key.
    const int week = p.day - weekday(p.day);
    std::stable_sort(candidates.begin(), candidates.end(), [&](const auto* a, const auto* b) {
      // operator[] on load_ inserts zero for members not yet booked that week, so unbooked members
      // sort first.
      return load_[{a->id, week}] < load_[{b->id, week}];
    });
    // With fewer candidates than wanted, the shift keeps fewer people than required, and that
    // shortfall becomes an open shift.
    for (int i = 0; i < how_many && i < static_cast<int>(candidates.size()); ++i) {
      const auto* m = candidates[static_cast<std::size_t>(i)];
      p.shift.assigned.push_back({m->id, m->first_name, m->first_name, m->last_name});
      // Recording the span makes later shifts of this member overlap-checked against it, whatever
      // the week.
      spans_[m->id].push_back(p.span);
      // Load is span minutes including the break, e.g. 17:00–23:00 adds 360.
      load_[{m->id, week}] += p.span.end - p.span.begin;
    }
  }

 private:
  // Absence is checked on the start day only, so a night shift starting the day before an absence
  // still counts as free.
  bool is_free(const demo::DemoMember& m, const PlannedShift& p) {
    if (covers(absent_[m.id], p.day)) return false;
    const auto& taken = spans_[m.id];
    return std::none_of(taken.begin(), taken.end(),
                        [&](const Span& s) { return overlaps(s, p.span); });
  }

  std::vector<const demo::DemoMember*> members_;
  std::map<std::string, std::vector<DayRange>> absent_;
  std::map<std::string, std::vector<Span>> spans_;
  // Planned minutes per member and week, keyed by staff id and that week's Monday.
  std::map<std::pair<std::string, int>, std::int64_t> load_;
};

// How many of the needed people the demo plans: a few shifts stay open.
int people_to_plan(const Template& t, int day, int today, int monday) {
  // Friday Service shifts after today get one person instead of two, leaving open places a
  // colleague can claim.
  if (day > today && t.weekday == 4 && std::string_view(t.area) == "Service") return 1;
  // Next week's Saturday 22:00 bar shift is planned empty.
  if (day >= monday + 7 && day <= monday + 13 && t.weekday == 5 &&
      std::string_view(t.start) == "22:00")
    return 0;
  // Cloakroom shifts from the second week after this one on stay empty.
  if (day > monday + 13 && std::string_view(t.area) == "Garderobe") return 0;
  return t.required;
}

std::vector<Absence> demo_absences(const demo::DemoVenue& v, int today, int monday) {
  struct Plan {
    const char* key;
    const char* type;
    int first;
    int last;
    const char* notes;
  };
  // month_first_day(today) - 1 is the last day of the previous month, and its month's first day
  // follows: for 15 March that gives 1 February.
  const int prev_month = month_first_day(month_first_day(today) - 1);
  const Plan plans[] = {
      {"server-2", "urlaub", monday + 7, monday + 13, "Sommerurlaub"},
      {"bartender-2", "krank", today - 1, today + 1, nullptr},
      {"cook-2", "urlaub", prev_month + 9, prev_month + 15, nullptr},
      {"staff", "urlaub", monday + 17, monday + 19, "Hochzeit der Schwester"},
  };
  std::vector<Absence> out;
  for (const auto& p : plans) {
    // Plans for members the venue lacks are dropped, so fewer absences are seeded.
    if (const auto* m = member_or_null(v, p.key)) {
      out.push_back({store::new_id(), m->id, m->first_name, p.type, format_day(p.first),
                     format_day(p.last),
                     p.notes ? std::optional<std::string>(p.notes) : std::nullopt});
    }
  }
  return out;
}

std::vector<PlannedShift> demo_shifts(const demo::DemoVenue& v,
                                      const std::vector<Absence>& absences, int today, int monday) {
  // Starts at the earlier of the previous month's first day and four weeks before this Monday, so
  // the clock entries from that month always have shifts. For example, on the 3rd the previous
  // month's first day is further back than monday - 28 and is used.
  const int first = std::min(month_first_day(month_first_day(today) - 1), monday - 28);
  // Through the Sunday three weeks after this one.
  const int last = monday + 27;
  Planner planner(v, absences);
  std::vector<PlannedShift> out;
  // Days ascend and templates follow kWeek order; the planner's load and overlap state, and every
  // later "first shift" search, depend on this order.
  for (int day = first; day <= last; ++day) {
    for (const auto& t : kWeek) {
      if (t.weekday != weekday(day)) continue;
      PlannedShift p;
      p.day = day;
      p.shift.id = store::new_id();
      p.shift.shift_date = format_day(day);
      p.shift.start_time = t.start;
      p.shift.end_time = t.end;
      p.shift.shift_type = t.area;
      p.shift.required_count = t.required;
      p.shift.break_minutes = t.break_minutes;
      // Shifts through this Sunday (monday + 6) are confirmed and later ones are drafts; seed_demo
      // publishes exactly the confirmed ones.
      p.shift.status = day <= monday + 6 ? "confirmed" : "draft";
      // shift_span carries an end not after the start into the next day, so 22:00–03:00 spans 300
      // minutes.
      p.span = shift_span(day, *parse_time(t.start), *parse_time(t.end));
      planner.staff(p, people_to_plan(t, day, today, monday));
      out.push_back(std::move(p));
    }
  }
  return out;
}

// Builds clock entries in local wall-clock minutes and converts them to UTC instants via the venue
// zone. write stores an entry and, for reviewed states, its review.
class ClockWriter {
 public:
  ClockWriter(store::VenueDb& db, const VenueZone& zone, std::string reviewer, std::string owner)
      : db_(db), zone_(zone), reviewer_(std::move(reviewer)), owner_(std::move(owner)) {}

  // Clocked a planned shift; minutes early (negative) or late at both ends.
  ClockEntry clocked(const PlannedShift& p, const AssignedStaff& who, int in_delta, int out_delta) {
    ClockEntry e;
    e.id = store::new_id();
    e.staff_id = who.id;
    e.shift_id = p.shift.id;
    e.work_date = p.shift.shift_date;
    // in_delta is negative for clocking in early; both times stay relative to the planned span.
    e.clock_in = instant(p.span.begin + in_delta);
    e.clock_out = instant(p.span.end + out_delta);
    e.break_minutes = p.shift.break_minutes;
    // Approved by default; write_clock_entries lowers this to completed, open or disputed as
    // needed.
    e.status = std::string(clock_status::approved);
    return e;
  }

  ClockEntry unplanned(const std::string& staff_id, int day, int from, int to, int break_minutes) {
    ClockEntry e;
    e.id = store::new_id();
    e.staff_id = staff_id;
    e.work_date = format_day(day);
    // from and to are minutes after midnight on that day; there is no wrap here, so to must be
    // later than from.
    e.clock_in = instant(static_cast<std::int64_t>(day) * 1440 + from);
    e.clock_out = instant(static_cast<std::int64_t>(day) * 1440 + to);
    e.break_minutes = break_minutes;
    // Completed is left for review, unlike clocked, which starts approved.
    e.status = std::string(clock_status::completed);
    return e;
  }

  void write(const ClockEntry& e, const std::optional<std::string>& review_reason = std::nullopt) {
    insert_entry(db_, e);
    // Only approved and disputed entries get a reviewer; completed and open entries stay
    // unreviewed.
    if (e.status == clock_status::approved || e.status == clock_status::disputed) {
      // Nobody reviews their own time: the owner reviews the manager's.
      set_entry_review(db_, e.id, e.status, e.staff_id == reviewer_ ? owner_ : reviewer_,
                       review_reason);
    }
  }

  // Splits local minutes back into day and minute of day: for day 20000 at 17:30 the value is
  // 28,801,050, giving minute 1050 of day 20000.
  std::string instant(std::int64_t local_minutes) const {
    return format_instant(zone_.to_utc(static_cast<int>(local_minutes / 1440),
                                       static_cast<int>(local_minutes % 1440)));
  }

 private:
  store::VenueDb& db_;
  const VenueZone& zone_;
  std::string reviewer_;
  std::string owner_;
};

void write_clock_entries(store::VenueDb& db, const demo::DemoVenue& v,
                         const std::vector<PlannedShift>& shifts, int today) {
  const auto* manager = member_or_null(v, "manager");
  const auto* owner = member_or_null(v, "owner");
  // Reviews need both a manager and an owner, so without either no clock entries are written.
  if (!manager || !owner) return;
  const VenueZone zone = venue_zone(db);
  ClockWriter writer(db, zone, manager->id, owner->id);
  Jitter jitter;
  // Clock entries start on the first day of the previous month.
  const int first = month_first_day(month_first_day(today) - 1);

  // The latest worked shift with someone on it forgets to clock out.
  const PlannedShift* forgotten = nullptr;
  // The loop keeps the last match, which is the latest day within the two days before today
  // because shifts are in date order.
  for (const auto& p : shifts) {
    if (p.day < today && p.day >= today - 2 && !p.shift.assigned.empty()) forgotten = &p;
  }
  int late = 0;
  bool disputed = false;
  bool corrected = false;
  for (const auto& p : shifts) {
    // Only shifts from the first day of the previous month up to yesterday are clocked.
    if (p.day < first || p.day >= today) continue;
    for (const auto& who : p.shift.assigned) {
      // Clocks in 0–10 minutes early and out 0–15 late; both draws happen for every entry, keeping
      // the sequence fixed.
      ClockEntry e = writer.clocked(p, who, -jitter.next(0, 10), jitter.next(0, 15));
      std::optional<std::string> review_reason;
      // The last three days stay completed so they wait for review.
      if (p.day >= today - 3) e.status = std::string(clock_status::completed);
      // Only the first person on the forgotten shift has no clock-out and stays open.
      if (&p == forgotten && &who == &p.shift.assigned.front()) {
        e.status = std::string(clock_status::open);
        e.clock_out.reset();
      } else if (p.day >= today - 3 && late < 2 && jitter.next(0, 3) == 0) {
        e.clock_in = writer.instant(p.span.begin + 20 + jitter.next(0, 15));
        e.notes = "Verspätet: S-Bahn ausgefallen";
        ++late;
      } else if (!disputed && p.day >= today - 10 && p.day < today - 3) {
        e.status = std::string(clock_status::disputed);
        e.clock_out = writer.instant(p.span.end + 55);
        review_reason = "Ausstempeln fast eine Stunde nach Schichtende, Pause nicht erfasst";
        disputed = true;
      }
      writer.write(e, review_reason);
      // The first completed entry without notes, so neither late nor open, gets one pending
      // correction. It keeps clock-in and moves clock-out to 45 minutes after the planned end.
      if (!corrected && e.status == clock_status::completed && !e.notes) {
        Correction c;
        c.id = store::new_id();
        c.entry_id = e.id;
        c.before_clock_in = e.clock_in;
        c.before_clock_out = e.clock_out;
        c.after_clock_in = e.clock_in;
        c.after_clock_out = writer.instant(p.span.end + 45);
        c.reason = "Nach Schichtende noch Kassenabrechnung gemacht, zu früh ausgestempelt";
        c.requested_by = who.id;
        c.status = "pending";
        c.created_at = store::now_instant();
        insert_correction(db, c);
        corrected = true;
      }
    }
  }
  // Unplanned work: a stock count last month (approved) and one this week
  // (waiting for review).
  if (const auto* barback = member_or_null(v, "barback-1")) {
    // On the fourth day of the previous month, 10:00–13:00 with no break, approved with a review.
    ClockEntry past = writer.unplanned(barback->id, first + 3, 10 * 60, 13 * 60, 0);
    past.status = std::string(clock_status::approved);
    past.notes = "Inventur Lager";
    writer.write(past);
    // Two days ago, 11:00–14:30; it keeps unplanned's completed status and so waits for review.
    ClockEntry recent = writer.unplanned(barback->id, today - 2, 11 * 60, 14 * 60 + 30, 0);
    recent.notes = "Lieferung angenommen und eingeräumt";
    writer.write(recent);
  }
}

void write_coverage_requests(store::VenueDb& db, const demo::DemoVenue& v,
                             const std::vector<PlannedShift>& shifts, int today) {
  // Shifts are in date order, so this returns the earliest shift strictly after today that
  // matches, or nullptr.
  auto first_future = [&](auto pred) -> const PlannedShift* {
    for (const auto& p : shifts) {
      if (p.day > today && pred(p)) return &p;
    }
    return nullptr;
  };
  // A missing member never counts as assigned.
  auto has = [](const PlannedShift& p, const demo::DemoMember* m) {
    return m && std::any_of(p.shift.assigned.begin(), p.shift.assigned.end(),
                            [&](const AssignedStaff& a) { return a.id == m->id; });
  };
  auto add = [&](const PlannedShift* p, const char* type, const demo::DemoMember* requester,
                 const demo::DemoMember* claimant, const char* reason, int hours_ago) {
    // A missing shift or requester skips the request, so a venue lacking these members gets fewer
    // requests.
    if (!p || !requester) return;
    CoverageRequest r;
    r.id = store::new_id();
    r.shift_id = p->shift.id;
    r.request_type = type;
    r.status = "pending";
    r.requester_id = requester->id;
    if (claimant) r.claimant_id = claimant->id;
    r.reason = reason;
    // Backdated by hours_ago hours from now, e.g. 20 hours for the first request.
    r.created_at = format_instant(*parse_instant(store::now_instant()) - hours_ago * 3600);
    // insert_coverage_request also announces each request, which gives management's notices of the
    // open requests.
    insert_coverage_request(db, r);
  };
  const auto* lena = member_or_null(v, "staff");
  const auto* emre = member_or_null(v, "bartender-3");
  const auto* felix = member_or_null(v, "bartender-1");
  const auto* sophie = member_or_null(v, "server-1");
  add(first_future([&](const PlannedShift& p) { return has(p, lena); }), "release", lena, nullptr,
      "Prüfung an der Uni", 20);
  // A release offered to a named colleague, on a shift that colleague is not already on.
  add(first_future([&](const PlannedShift& p) { return has(p, emre) && !has(p, felix); }),
      "release", emre, felix, "Familienfeier, Felix würde übernehmen", 6);
  // A claim on the first future Service shift with fewer people than required; the Friday Service
  // places left open by people_to_plan can match.
  add(first_future([&](const PlannedShift& p) {
        return p.shift.shift_type == "Service" &&
               static_cast<std::int64_t>(p.shift.assigned.size()) < p.shift.required_count &&
               !has(p, sophie);
      }),
      "claim", sophie, nullptr, "Kann gerne einspringen", 2);
}

void write_shift_notices(store::VenueDb& db, ShiftStore& store,
                         const std::vector<PlannedShift>& shifts, int today, int monday) {
  const VenueZone zone = venue_zone(db);
  const std::int64_t now = *parse_instant(store::now_instant());
  // The week was published on the Thursday before it, in the afternoon.
  notifications::Notice published;
  published.type = notifications::Type::shift_reminder;
  published.title = "Schicht veröffentlicht";
  published.action_url = "/dashboard/schichten";
  // monday - 4 is the Thursday before this week, and 15 * 60 is 15:00 local time.
  published.created_at = format_instant(zone.to_utc(monday - 4, 15 * 60));
  published.is_read = true;
  const PlannedShift* republished = nullptr;
  const PlannedShift* changed = nullptr;
  for (const auto& p : shifts) {
    // Only this week's shifts with people on them send the read "published" notice to each
    // assigned person.
    if (p.day < monday || p.day > monday + 6 || p.shift.assigned.empty()) continue;
    published.message = shift_summary(p.shift.shift_date, p.shift.start_time, p.shift.end_time,
                                      p.shift.shift_type);
    for (const auto& a : p.shift.assigned) notifications::notify(db, a.id, published);
    // Among this week's staffed shifts after today, the first is renotified and the second only
    // marked changed.
    if (p.day <= today) continue;
    if (!republished) {
      republished = &p;
    } else if (!changed) {
      changed = &p;
    }
  }
  if (republished) {
    notifications::Notice again = published;
    again.title = "Schicht geändert";
    again.message = shift_summary(republished->shift.shift_date, republished->shift.start_time,
                                  republished->shift.end_time, republished->shift.shift_type);
    // Three hours before now and unread, unlike the original notice.
    again.created_at = format_instant(now - 3 * 3600);
    again.is_read = false;
    for (const auto& a : republished->shift.assigned) notifications::notify(db, a.id, again);
  }
  // Marked changed without a notice, so it waits to be published again.
  if (changed) store.mark_changed(changed->shift.id);
}

}  // namespace

void seed_demo(store::Database& database, const demo::DemoVenue& venue) {
  // Day numbers throughout; monday is this week's Monday, since weekday counts Monday as 0.
  const int today = *parse_day(venue.today);
  const int monday = today - weekday(today);
  database.with_venue(venue.venue_id, [&](store::VenueDb& db) {
    // Everything is seeded in one venue transaction.
    db.transaction([&] {
      const auto absences = demo_absences(venue, today, monday);
      for (const auto& a : absences) insert_absence(db, a);
      const auto shifts = demo_shifts(venue, absences, today, monday);
      ShiftStore store(db);
      for (const auto& p : shifts) {
        // Each shift is inserted with the manager as creator, then its people are assigned, and
        // confirmed shifts are marked published.
        store.insert(p.shift, std::nullopt, venue.member("manager").id);
        for (const auto& a : p.shift.assigned) store.assign(p.shift.id, a.id);
        if (p.shift.status == "confirmed") store.mark_published(p.shift.id);
      }
      // Runs after the shifts exist, because clock entries, requests and notices reference their
      // stored ids.
      write_clock_entries(db, venue, shifts, today);
      write_coverage_requests(db, venue, shifts, today);
      write_shift_notices(db, store, shifts, today, monday);
    });
  });
}

}  // namespace quillet::team
