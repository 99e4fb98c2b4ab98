/*
 * Stores and reads the coverage requests of the current venue. Every read shares one SELECT that
 * joins each request to its shift and its requester and left-joins the optional claimant.
 * request_of turns that row into a CoverageRequest by column name. Inserting a request announces
 * it within the same transaction. A decision is written only while the row is still pending.
 */
#include "team/coverage_store.hpp"

#include "team/team_notifications.hpp"

namespace quillet::team {
namespace {

// Ends with a space so callers append their WHERE clause directly. The inner joins drop a request
// whose shift or requester row is missing, and the left join keeps requests without a claimant,
// whose claimant columns then come back empty.
constexpr const char* kSelect =
    "SELECT c.id, c.shift_id, c.request_type, c.status, c.requester_id, r.display_name AS "
    "requester_name, c.claimant_id, cl.display_name AS claimant_name, c.reason, c.manager_notes, "
    "c.created_at, c.decided_at, s.shift_date, s.shift_type, s.start_time, s.end_time "
    "FROM coverage_requests c "
    "JOIN shifts s ON s.id = c.shift_id "
    "JOIN staff r ON r.id = c.requester_id "
    "LEFT JOIN staff cl ON cl.id = c.claimant_id ";

// The values are listed in CoverageRequest's field order, not the SELECT's. Reordering struct
// fields of the same type would silently swap values.
CoverageRequest request_of(const store::Row& r) {
  return {r.str("id"),
          r.str("shift_id"),
          r.str("request_type"),
          r.str("status"),
          r.str("requester_id"),
          r.str("requester_name"),
          r.opt_str("claimant_id"),
          r.opt_str("claimant_name"),
          r.opt_str("reason"),
          r.opt_str("manager_notes"),
          r.str("created_at"),
          r.opt_str("decided_at"),
          r.str("shift_date"),
          r.str("shift_type"),
          r.str("start_time"),
          r.str("end_time")};
}

}  // namespace

std::vector<CoverageRequest> coverage_requests(store::VenueDb& db,
                                               const std::string& decided_since) {
  std::vector<CoverageRequest> out;
  // Pending requests sort first, then by shift date and start, with creation time and id as
  // tiebreaks for a stable order. decided_at is compared to since as text, which orders correctly
  // only while both use the same instant format.
  for (const auto& r : db.query(
           std::string(kSelect) +
               "WHERE c.venue_id = :venue_id AND (c.status = 'pending' OR c.decided_at >= :since) "
               "ORDER BY CASE WHEN c.status = 'pending' THEN 0 ELSE 1 END, s.shift_date, "
               "s.start_time, c.created_at, c.id",
           {{"since", decided_since}})) {
    out.push_back(request_of(r));
  }
  return out;
}

std::optional<CoverageRequest> find_coverage_request(store::VenueDb& db, const std::string& id) {
  // The venue filter means an id belonging to another venue yields nullopt, just like an unknown
  // id.
  auto row = db.query_one(std::string(kSelect) + "WHERE c.venue_id = :venue_id AND c.id = :id",
                          {{"id", id}});
  if (!row) return std::nullopt;
  return request_of(*row);
}

void insert_coverage_request(store::VenueDb& db, const CoverageRequest& r) {
  // The insert and the announcement share one transaction, so neither is kept without the other.
  db.transaction([&] {
    db.exec(
        "INSERT INTO coverage_requests (id, venue_id, shift_id, request_type, requester_id, "
        "claimant_id, status, reason, created_at) VALUES (:id, :venue_id, :shift, :type, :requester, "
        ":claimant, :status, :reason, :created)",
        {{"id", r.id},
         {"shift", r.shift_id},
         {"type", r.request_type},
         {"requester", r.requester_id},
         {"claimant", store::opt(r.claimant_id)},
         {"status", r.status},
         {"reason", store::opt(r.reason)},
         {"created", r.created_at}});
    // Re-read to get the requester name and shift fields that the caller's struct does not carry;
    // the dereference relies on the new row being visible through the joins.
    announce_coverage_request(db, *find_coverage_request(db, r.id));
  });
}

bool record_coverage_decision(store::VenueDb& db, const std::string& id, const std::string& status,
                              const std::optional<std::string>& manager_notes,
                              const std::string& decided_by) {
  // exec reports the affected row count. Because of the status = 'pending' condition, a second
  // decision on the same request matches 0 rows and returns false, leaving the first decision in
  // place.
  return db.exec(
             "UPDATE coverage_requests SET status = :status, manager_notes = :notes, "
             "decided_by = :by, decided_at = :at "
             "WHERE venue_id = :venue_id AND id = :id AND status = 'pending'",
             {{"id", id},
              {"status", status},
              {"notes", store::opt(manager_notes)},
              {"by", decided_by},
              {"at", store::now_instant()}}) == 1;
}

}  // namespace quillet::team
