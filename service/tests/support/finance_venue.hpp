#pragma once
// The finance subsystem's test arrangements: a venue with one member of each
// role, cash-book entries appended straight through the store, photo
// uploads, and finance's part of the tenant-isolation probe.
#include <string>
#include <vector>

#include "finance/cashbook_store.hpp"
#include "support/role_venue.hpp"
#include "support/route_probes.hpp"
#include "support/test_service.hpp"

namespace quillet::test {

RoleVenue make_finance_venue(TestService& service, const std::string& code, int pin_base);

// A day closing of `bar_cents` cash and `ec_cents` card on `day`, by the owner.
finance::CashEntry add_day_closing(TestService& service, const RoleVenue& v, const std::string& day,
                                   std::int64_t bar_cents, std::int64_t ec_cents = 0);

// The smallest PNG there is, and a multipart form (boundary "FiN") of one file.
std::string tiny_png();
std::string image_form(const std::string& bytes, const std::string& file_name = "beleg.png");
HttpResult upload_image(TestService& service, const std::string& path, const std::string& token,
                        const std::string& bytes);

const std::vector<RouteProbe>& finance_route_probes();
const std::vector<RecordKind>& finance_record_kinds();

}  // namespace quillet::test

namespace quillet::test {

// A settlement of `staff` on `day` in `status`, written straight into the
// store (staff submit them from the companion app); its id.
std::string add_settlement(TestService& service, const RoleVenue& v, const std::string& staff_role,
                           const std::string& day, const std::string& status, std::int64_t cash_cents,
                           std::int64_t ec_cents);

}  // namespace quillet::test
