/*
 * Access checks for the stock subsystem: management passes without a query, others need the access
 * flag on their staff row.
 */
#include "stock/access.hpp"

#include "http/http_error.hpp"

namespace quillet::stock {

void require_stock_access(http::Context& ctx) {
  // Management skips the staff lookup entirely.
  if (http::roles::is_management(ctx.caller.role)) return;
  const auto row = ctx.db.query_one(
      "SELECT warenwirtschaft_access FROM staff WHERE venue_id = :venue_id AND id = :id",
      {{"id", ctx.caller.staff_id}});
  // A caller without a staff row is refused like one without the flag.
  if (!row || !row->boolean("warenwirtschaft_access"))
    http::fail(403,
               "Kein Zugriff auf die Warenwirtschaft. Die Geschäftsleitung kann ihn im "
               "Personalbereich freigeben.");
}

// Cost figures depend on role alone, not on the per-person flag.
bool sees_costs(const http::Context& ctx) {
  return http::roles::is_management(ctx.caller.role);
}

}  // namespace quillet::stock
