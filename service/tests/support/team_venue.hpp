#pragma once
// The team subsystem's test arrangements, shared by its test files: a venue
// with one signed-in member of each role the team routes tell apart, and
// records as the service or a member would have written them. Also the
// team's part of the whole-table tenant-isolation probe (route_probes.hpp).
#include <optional>
#include <string>
#include <vector>

#include "support/role_venue.hpp"
#include "support/route_probes.hpp"
#include "support/test_service.hpp"
#include "team/absence_store.hpp"
#include "team/clock_store.hpp"
#include "team/coverage_store.hpp"

namespace quillet::test {

using TeamVenue = RoleVenue;

const std::vector<std::string>& team_roles();

// A venue with a member of each of team_roles(); see make_role_venue.
TeamVenue make_team_venue(TestService& service, const std::string& code, int pin_base);

// Through the API, as a manager; "" (and a failed expectation) when refused.
std::string create_shift(TestService& service, const TeamVenue& v, const std::string& day,
                         const std::string& start, const std::string& end,
                         const std::string& area = "Theke", int required = 1);
void assign(TestService& service, const TeamVenue& v, const std::string& shift_id,
            const std::string& staff_id);
// Publishes a draft: only then do roles outside management read it.
void publish(TestService& service, const TeamVenue& v, const std::string& shift_id);

// Straight into the store, as the service would have written them.
std::string add_absence(TestService& service, const TeamVenue& v, const std::string& staff_id,
                        const std::string& type, const std::string& first, const std::string& last);
std::string add_clock_entry(TestService& service, const TeamVenue& v, const std::string& staff_id,
                            const std::optional<std::string>& shift_id,
                            const std::string& work_date, const std::string& clock_in,
                            const std::optional<std::string>& clock_out, const std::string& status,
                            int break_minutes = 0);
// A pending correction request of a clock entry, filed by `requested_by`.
std::string add_correction(TestService& service, const TeamVenue& v, const std::string& entry_id,
                           const std::string& requested_by, const std::string& clock_in,
                           const std::string& clock_out,
                           const std::string& reason = "Zu früh ausgestempelt");
// A pending coverage request ("release" or "claim") of a shift.
std::string add_coverage_request(TestService& service, const TeamVenue& v,
                                 const std::string& shift_id, const std::string& type,
                                 const std::string& requester,
                                 const std::optional<std::string>& claimant = std::nullopt,
                                 const std::optional<std::string>& reason = std::nullopt);

// A multipart upload form (boundary "XyZ") of one file for /cms/upload.
std::string pdf_form(const std::string& staff_id, const std::string& category, const std::string& file_name,
                     const std::string& bytes);
inline const Headers kUploadHeaders{{"Content-Type", "multipart/form-data; boundary=XyZ"}};

// A "new" notice filed by `submitted_by` from a template of its own, with one
// text answer.
std::string add_notice(TestService& service, const TeamVenue& v, const std::string& submitted_by);
// A photo answer (a small PNG) added to `notice`; its response id.
std::string add_notice_photo(TestService& service, const TeamVenue& v, const std::string& notice);
// The bytes of that photo.
extern const std::string kNoticePhotoPng;

// How the tenant-isolation probe calls each team route, and the team's
// record kinds it picks from the demo venue.
const std::vector<RouteProbe>& team_route_probes();
const std::vector<RecordKind>& team_record_kinds();

}  // namespace quillet::test
