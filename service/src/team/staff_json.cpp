/*
 * Reads staff rows of the caller's venue and shapes them into JSON at one of three levels.
 * find_staff_row and require_staff_row fetch one row with kStaffColumns, the list the listing also
 * selects, and staff_record builds the answer in layers, returning early for the shared and
 * personnel views so each wider view holds every key of the narrower one.
 */
#include "team/staff_json.hpp"

#include <algorithm>

#include "http/http_error.hpp"
#include "http/json_value.hpp"
#include "http/route_table.hpp"

namespace quillet::team {

const char* const kStaffColumns =
    "id, first_name, last_name, display_name, role, is_active, email, phone, phone_verified, "
    "phone_pending, employment_type, contract_type, weekly_hours, arbeitsbereich, activity, "
    "hourly_rate_cents, monthly_salary_cents, vacation_days, rate_confirmed, "
    "warenwirtschaft_access, start_date, date_of_birth, gender, nationality, address_street, "
    "address_number, address_zip, address_city, address_country, tax_id, social_security_nr, "
    "health_insurance, health_insurance_name, iban, bic, bank_name";

std::optional<store::Row> find_staff_row(store::VenueDb& db, const std::string& id) {
  return db.query_one(std::string("SELECT ") + kStaffColumns +
                          " FROM staff WHERE id = :id AND venue_id = :venue_id",
                      {{"id", id}});
}

store::Row require_staff_row(store::VenueDb& db, const std::string& id) {
  auto row = find_staff_row(db, id);
  if (!row) http::fail(404, "Diese Person gibt es in diesem Lokal nicht.");
  return *row;
}

bool sees_personnel_fields(const std::string& role) {
  // Built once on first call: the management roles plus buchhaltung and finance.
  static const auto allowed = http::roles::management_and({"buchhaltung", "finance"});
  return std::find(allowed.begin(), allowed.end(), role) != allowed.end();
}

namespace {

nlohmann::json text(const store::Row& r, std::string_view column) {
  // A null column becomes JSON null rather than an empty string.
  return http::or_null(r.opt_str(column));
}

nlohmann::json euros(const store::Row& r, std::string_view column) {
  auto cents = r.opt_integer(column);
  // Cents become euros as a JSON number: 1250 gives 12.5, null stays null.
  return cents ? nlohmann::json(double(*cents) / 100.0) : nlohmann::json(nullptr);
}

}  // namespace

nlohmann::json staff_record(const store::Row& r, StaffView view) {
  // employment_type and contract_type are one fact under two names (the
  // payroll tab writes the first, the master data the second).
  const auto contract = r.opt_str("contract_type") ? r.opt_str("contract_type") : r.opt_str("employment_type");
  nlohmann::json out{
      {"id", r.str("id")},
      {"display_name", r.str("display_name")},
      {"first_name", r.str("first_name")},
      {"last_name", r.str("last_name")},
      {"role", r.str("role")},
      {"is_active", r.boolean("is_active")},
      {"warenwirtschaft_access", r.boolean("warenwirtschaft_access")},
      {"arbeitsbereich", text(r, "arbeitsbereich")},
      {"employment_type", http::or_null(contract)},
      {"contract_type", http::or_null(contract)},
      {"weekly_hours", r.is_null("weekly_hours") ? nlohmann::json(nullptr)
                                                 : nlohmann::json(r.real("weekly_hours"))},
  };
  // The shared view ends here: names, role, flags, area, contract and weekly hours.
  if (view == StaffView::shared) return out;
  out["email"] = text(r, "email");
  out["phone"] = text(r, "phone");
  out["phone_verified"] = r.boolean("phone_verified");
  out["phone_pending"] = text(r, "phone_pending");
  out["start_date"] = text(r, "start_date");
  out["activity"] = text(r, "activity");
  out["hourly_rate"] = euros(r, "hourly_rate_cents");
  out["monthly_salary"] = euros(r, "monthly_salary_cents");
  out["vacation_days"] = http::or_null(r.opt_integer("vacation_days"));
  out["rate_confirmed"] = r.boolean("rate_confirmed");
  // The personnel view adds contact, phone state, start, activity and pay; only profile goes on to
  // the personal, address, tax and bank columns.
  if (view == StaffView::personnel) return out;
  for (const char* column :
       {"date_of_birth", "gender", "nationality", "address_street", "address_number",
        "address_zip", "address_city", "address_country", "tax_id", "social_security_nr",
        "health_insurance", "health_insurance_name", "iban", "bic", "bank_name"})
    out[column] = text(r, column);
  return out;
}

}  // namespace quillet::team
