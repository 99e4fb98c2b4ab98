#pragma once
// A member's personal documents: uploaded by management (PDF, Word, JPEG or
// PNG, checked by their content, at most 10 MB), listed and served only to
// management of the member's venue, as an attachment.
#include "http/route_table.hpp"

namespace quillet::team {

inline constexpr std::size_t kDocumentMaxBytes = 10 * 1024 * 1024;

http::Response list_staff_documents(http::Context& ctx);     // GET /staff/{id}/documents
http::Response upload_staff_document(http::Context& ctx);    // POST /cms/upload (multipart)
http::Response delete_staff_document(http::Context& ctx);    // DELETE /staff/documents/{document_id}
http::Response download_staff_document(http::Context& ctx);  // GET /staff/documents/{document_id}/file

}  // namespace quillet::team
