/*
 * Writes venues and members to the store and shapes member rows into JSON. Each write checks its
 * input first. A unique violation from the store becomes HttpError 409, and an update that changes
 * zero rows becomes 404. After a successful PIN, role or activity update, forget_caller makes this
 * process reread the row on the next request. PINs are stored only as the hash and the lookup
 * value from PinHasher.
 */
#include "identity/members.hpp"
#include "identity/work_areas.hpp"

#include <algorithm>
#include <cctype>

#include "http/http_error.hpp"
#include "http/json_value.hpp"
#include "http/route_table.hpp"
#include "identity/caller_cache.hpp"
#include "identity/venue_code.hpp"

namespace quillet::identity {

using http::HttpError;

bool is_role(std::string_view role) {
  const auto& all = http::roles::all;
  return std::find(all.begin(), all.end(), role) != all.end();
}

// The code is normalised before the insert, so "ab-1" and " AB-1 " both store AB-1 and collide on
// the same unique code.
std::string create_venue(store::GlobalDb& db, std::string_view code, const std::string& name) {
  auto normal = normal_venue_code(code);
  if (!normal) throw HttpError(422, kVenueCodeRule);
  const auto& normalized = *normal;
  if (name.empty()) throw HttpError(422, "Der Name des Lokals fehlt.");
  auto id = store::new_id();
  try {
    // The venue row and its default work areas are written within one db.transaction call, and
    // add_default_work_areas receives the new id.
    db.transaction([&] {
      db.exec("INSERT INTO venues (id, code, name, created_at) VALUES (:id, :code, :name, :at)",
              {{"id", id}, {"code", normalized}, {"name", name}, {"at", store::now_instant()}});
      add_default_work_areas(db, id);
    });
  } catch (const store::UniqueViolation&) {
    throw HttpError(409, "Der Venue-Code " + normalized + " ist bereits vergeben.");
  }
  return id;
}

namespace {
void check_pin(std::string_view pin) {
  if (!is_valid_pin(pin)) throw HttpError(422, "Die PIN muss aus genau sechs Ziffern bestehen.");
}

std::string display_name_of(const NewMember& m) {
  // First name "Anna" with an empty last name gives "Anna"; with "Berg" it gives "Anna Berg".
  return m.last_name.empty() ? m.first_name : m.first_name + " " + m.last_name;
}
}  // namespace

// The cheap checks (PIN format, role, first name) run before the Argon2id hash is computed in the
// parameter list.
std::string add_member(store::VenueDb& db, const PinHasher& pins, const NewMember& m) {
  check_pin(m.pin);
  if (!is_role(m.role)) throw HttpError(422, "Unbekannte Rolle: " + m.role);
  if (m.first_name.empty()) throw HttpError(422, "Der Vorname fehlt.");
  auto id = store::new_id();
  auto now = store::now_instant();
  try {
    // The lookup value depends on the venue id, so the same PIN in two venues gives two different
    // lookup values; weekly_hours is wrapped by hand, and the other optional fields go through
    // store::opt.
    db.exec(
        "INSERT INTO staff (id, venue_id, first_name, last_name, display_name, role, is_active, "
        "role_label, sort_order, email, phone, employment_type, contract_type, weekly_hours, "
        "arbeitsbereich, hourly_rate_cents, monthly_salary_cents, vacation_days, start_date, "
        "pin_hash, pin_lookup, created_at, updated_at) VALUES (:id, :venue_id, :first, :last, "
        ":display, :role, :active, :role_label, :sort_order, :email, :phone, :employment, "
        ":contract, :weekly, :area, :rate, :salary, :vacation, :start, :hash, :lookup, :now, :now)",
        store::Params{{"id", id},
                      {"first", m.first_name},
                      {"last", m.last_name},
                      {"display", display_name_of(m)},
                      {"role", m.role},
                      {"active", std::int64_t(m.is_active ? 1 : 0)},
                      {"role_label", store::opt(m.role_label)},
                      {"sort_order", store::opt(m.sort_order)},
                      {"email", store::opt(m.email)},
                      {"phone", store::opt(m.phone)},
                      {"employment", store::opt(m.employment_type)},
                      {"contract", store::opt(m.contract_type)},
                      {"weekly", m.weekly_hours ? store::Value(*m.weekly_hours) : store::Value()},
                      {"area", store::opt(m.arbeitsbereich)},
                      {"rate", store::opt(m.hourly_rate_cents)},
                      {"salary", store::opt(m.monthly_salary_cents)},
                      {"vacation", store::opt(m.vacation_days)},
                      {"start", store::opt(m.start_date)},
                      {"hash", pins.hash(m.pin)},
                      {"lookup", pins.lookup(db.venue_id(), m.pin)},
                      {"now", now}});
  } catch (const store::UniqueViolation&) {
    // pin_lookup is unique per venue, so a colleague's PIN shows up here as 409, which PinChoices
    // counts as a refusal.
    throw HttpError(409, "Diese PIN ist in diesem Lokal bereits vergeben.");
  }
  return id;
}

void set_pin(store::VenueDb& db, const PinHasher& pins, const std::string& staff_id,
             std::string_view pin) {
  check_pin(pin);
  std::int64_t changed = 0;
  try {
    // credential_version goes up together with the new PIN, and venue_id keeps the update inside
    // this venue.
    changed = db.exec(
        "UPDATE staff SET pin_hash = :hash, pin_lookup = :lookup, "
        "credential_version = credential_version + 1, updated_at = :now "
        "WHERE id = :id AND venue_id = :venue_id",
        {{"hash", pins.hash(pin)},
         {"lookup", pins.lookup(db.venue_id(), pin)},
         {"now", store::now_instant()},
         {"id", staff_id}});
  } catch (const store::UniqueViolation&) {
    throw HttpError(409, "Diese PIN ist in diesem Lokal bereits vergeben.");
  }
  // Zero rows means there is no such id in this venue; the cache is left untouched then.
  if (changed == 0) throw HttpError(404, "Diese Person gibt es in diesem Lokal nicht.");
  // This only clears this process's cache; other processes keep their copy for up to
  // kCallerCacheLifetime.
  forget_caller(staff_id);
}

void set_role(store::VenueDb& db, const std::string& staff_id, const std::string& role) {
  if (!is_role(role)) throw HttpError(422, "Unbekannte Rolle: " + role);
  auto changed = db.exec(
      "UPDATE staff SET role = :role, updated_at = :now WHERE id = :id AND venue_id = :venue_id",
      {{"role", role}, {"now", store::now_instant()}, {"id", staff_id}});
  if (changed == 0) throw HttpError(404, "Diese Person gibt es in diesem Lokal nicht.");
  // A role change does not raise credential_version, so existing tokens stay valid and only see
  // the new role once the cached row is reread.
  forget_caller(staff_id);
}

void set_active(store::VenueDb& db, const std::string& staff_id, bool active) {
  // ended is 1 only when deactivating, so reactivating adds 0 and does not bring back tokens that
  // deactivation ended.
  auto changed = db.exec(
      "UPDATE staff SET is_active = :active, credential_version = credential_version + :ended, "
      "updated_at = :now WHERE id = :id AND venue_id = :venue_id",
      {{"active", std::int64_t(active ? 1 : 0)},
       {"ended", std::int64_t(active ? 0 : 1)},
       {"now", store::now_instant()},
       {"id", staff_id}});
  if (changed == 0) throw HttpError(404, "Diese Person gibt es in diesem Lokal nicht.");
  forget_caller(staff_id);
}

const char* const kMemberColumns =
    "id, venue_id, first_name, last_name, display_name, role, is_active, email, phone, language, "
    "employment_type, contract_type, weekly_hours, arbeitsbereich, hourly_rate_cents, "
    "monthly_salary_cents, vacation_days, rate_confirmed, warenwirtschaft_access, start_date";

namespace {
nlohmann::json text_or_null(const store::Row& r, std::string_view column) {
  return http::or_null(r.opt_str(column));
}
}  // namespace

// Only identity and contact fields are returned, none of the pay or contract columns; language is
// read as text that must be present, while email and phone become JSON null when NULL.
nlohmann::json own_record(const store::Row& r) {
  return {{"id", r.str("id")},
          {"display_name", r.str("display_name")},
          {"first_name", r.str("first_name")},
          {"last_name", r.str("last_name")},
          {"role", r.str("role")},
          {"venue_id", r.str("venue_id")},
          {"email", text_or_null(r, "email")},
          {"phone", text_or_null(r, "phone")},
          {"language", r.str("language")}};
}

}  // namespace quillet::identity
