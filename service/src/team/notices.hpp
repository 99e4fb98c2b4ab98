#pragma once
// Staff notices ("/reports"): filed by anyone; management reads and decides every notice;
// everyone else reads only the notices they filed. Internal comments are
// management's alone, to read and to write.
#include "http/route_table.hpp"

namespace quillet::team {

inline constexpr std::size_t kNoticePhotoMaxBytes = 5 * 1024 * 1024;

http::Response list_notices(http::Context& ctx);         // GET /reports?status&priority
http::Response get_notice(http::Context& ctx);           // GET /reports/{id}
http::Response set_notice_status(http::Context& ctx);    // PATCH /reports/{id}/status
http::Response update_notice(http::Context& ctx);        // PATCH /reports/{id}
http::Response list_notice_comments(http::Context& ctx); // GET /reports/{id}/comments
http::Response add_notice_comment(http::Context& ctx);   // POST /reports/{id}/comments
http::Response list_notice_templates(http::Context& ctx);  // GET /reports/templates
// Filed by anyone signed in (the companion app): answers, photos as base64
// (JPEG or PNG by their bytes, at most 5 MB each); management is told.
http::Response file_notice(http::Context& ctx);          // POST /reports
// A photo answer's picture, to whoever may read the notice.
http::Response get_notice_photo(http::Context& ctx);     // GET /reports/{id}/photos/{response_id}

}  // namespace quillet::team
