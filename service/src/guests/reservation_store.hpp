#pragma once
// Reservations and their history in the store. A reservation is never
// deleted: cancelling is a status, and each change of status leaves an event.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "guests/booking_rules.hpp"
#include "store/database.hpp"

namespace quillet::guests {

struct Reservation {
  std::string id;
  std::int64_t start = 0;  // local minutes; starts_at and the day follow from it
  std::int64_t duration_minutes = 90;
  std::int64_t party_size = 2;
  std::string status = "confirmed";  // pending, confirmed, rejected, cancelled
  std::string source = "staff";      // widget, staff, whatsapp, phone, other
  std::optional<std::string> area_id;
  std::optional<std::string> table_id;
  std::optional<std::string> salutation;
  std::string first_name;
  std::string last_name;
  std::optional<std::string> phone;
  std::optional<std::string> email;
  std::vector<std::string> tags;
  bool email_opt_in = false;
  std::optional<std::string> notes;
  std::optional<std::string> decline_reason;
  std::string created_at;
  std::string updated_at;

  std::int64_t end() const { return start + duration_minutes; }
  bool holds_table() const { return status == "pending" || status == "confirmed"; }
  std::string guest_name() const;
};

struct ReservationEvent {
  std::string action;  // created, changed, confirmed, rejected, cancelled
  std::optional<std::string> from_status;
  std::string to_status;
  std::optional<std::string> note;
  std::optional<std::string> actor_id;
  std::string at;
};

struct ReservationFilter {
  std::string first_day;
  std::string last_day;
  std::optional<std::string> area_id;
  std::optional<std::string> status;
};

class ReservationStore {
 public:
  explicit ReservationStore(store::VenueDb& db) : db_(db) {}

  // Ordered by arrival.
  std::vector<Reservation> list(const ReservationFilter& filter);
  std::optional<Reservation> find(const std::string& id);
  // Holds the reservation's row until the transaction ends; false when missing.
  bool lock(const std::string& id);
  void insert(const Reservation& r, const std::optional<std::string>& actor_id);
  // Writes every field but the id and the creation.
  void update(const Reservation& r);
  void add_event(const std::string& reservation_id, const ReservationEvent& event);
  std::vector<ReservationEvent> history(const std::string& reservation_id);

  // Bookings that hold a table and overlap [from, to), but `except`.
  std::vector<Booking> held(std::int64_t from, std::int64_t to,
                            const std::optional<std::string>& except = std::nullopt);
  // How often the guest came before local minute `before` (confirmed
  // reservations).
  std::int64_t visits_before(const std::string& guest_key, std::int64_t before);

 private:
  store::VenueDb& db_;
};

// The guest's telephone digits (or the lower-cased e-mail), by which visits
// of one guest are counted; nothing when neither is usable.
std::optional<std::string> guest_key(const std::optional<std::string>& phone,
                                     const std::optional<std::string>& email);

// The longest stay a booking may have: the window in which an earlier
// booking can still overlap a later one.
inline constexpr std::int64_t kMaxDurationMinutes = 720;

}  // namespace quillet::guests
