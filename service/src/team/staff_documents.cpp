/*
 * Stores, lists, deletes and serves a member's personal documents, each kept as base64 text in one
 * staff_documents row of the venue. Upload checks the file, the member, the category and the
 * content type in turn, writes the row and reads it back with the same column list the listing
 * uses, so both answers have the shape document_json gives. Only the download handler sends the
 * bytes, decoded from the stored base64.
 */
#include "team/staff_documents.hpp"

#include "http/http_error.hpp"
#include "http/input.hpp"
#include "team/staff_json.hpp"
#include "team/stored_files.hpp"
#include "team/upload_form.hpp"

namespace quillet::team {

namespace {

// The only accepted categories; an upload without one is filed as sonstige.
constexpr const char* kCategories[] = {"vertrag", "persoenlich", "amtlich", "sonstige"};

std::string size_text(std::int64_t bytes) {
  char out[32];
  if (bytes < 1024) std::snprintf(out, sizeof out, "%lld B", static_cast<long long>(bytes));
  else if (bytes < 1024 * 1024) std::snprintf(out, sizeof out, "%.0f KB", double(bytes) / 1024.0);
  else std::snprintf(out, sizeof out, "%.1f MB", double(bytes) / (1024.0 * 1024.0));
  std::string text = out;
  if (auto dot = text.find('.'); dot != std::string::npos) text[dot] = ',';
  return text;
}

// The base name only, without controls or quotes, for the header and the list.
std::string shown_name(const std::string& sent) {
  // Keeps what follows the last slash or backslash, so "C:\docs\vertrag.pdf" becomes
  // "vertrag.pdf", then drops control bytes, DEL and double quotes; an empty result becomes
  // "Dokument", and at most 200 bytes are kept.
  auto base = sent.substr(sent.find_last_of("/\\") == std::string::npos ? 0 : sent.find_last_of("/\\") + 1);
  std::string out;
  for (char c : base)
    if (static_cast<unsigned char>(c) >= 0x20 && c != '"' && c != 0x7f) out += c;
  return out.empty() ? "Dokument" : out.substr(0, 200);
}

nlohmann::json document_json(const store::Row& r) {
  // size is the display text and size_bytes the exact count; url points at the download route for
  // this id.
  return {{"id", r.str("id")},
          {"staff_id", r.str("staff_id")},
          {"name", r.str("file_name")},
          {"category", r.str("category")},
          {"content_type", r.str("content_type")},
          {"size", size_text(r.integer("size_bytes"))},
          {"size_bytes", r.integer("size_bytes")},
          {"uploaded_at", r.str("uploaded_at")},
          {"url", "/api/v1/sv/staff/documents/" + r.str("id") + "/file"}};
}

// Leaves out content_base64, so listings and upload answers never carry the file body; the
// trailing space lets "FROM" follow directly.
constexpr const char* kColumns = "SELECT id, staff_id, category, file_name, content_type, size_bytes, uploaded_at ";

}  // namespace

http::Response list_staff_documents(http::Context& ctx) {
  const auto member = require_staff_row(ctx.db, ctx.req.param("id"));
  auto out = nlohmann::json::array();
  // venue_id is not among the params passed here, so ctx.db supplies it; id after uploaded_at
  // keeps documents from the same instant in a fixed order.
  for (const auto& r : ctx.db.query(std::string(kColumns) +
                                    "FROM staff_documents WHERE venue_id = :venue_id AND staff_id = :staff "
                                    "ORDER BY uploaded_at, id",
                                    {{"staff", member.str("id")}}))
    out.push_back(document_json(r));
  return http::Response::json(out);
}

http::Response upload_staff_document(http::Context& ctx) {
  auto form = parse_upload_form(ctx.req);
  if (!form.file) http::invalid("file", "Es wurde keine Datei gesendet.");
  // Size is checked before emptiness; kDocumentMaxBytes is 10,485,760 bytes, so a file of exactly
  // that size passes.
  if (form.file->bytes.size() > kDocumentMaxBytes) http::invalid("file", "Die Datei ist größer als 10 MB.");
  if (form.file->bytes.empty()) http::invalid("file", "Die Datei ist leer.");
  const auto staff_id = http::trim(form.fields["staff_id"]);
  if (staff_id.empty()) http::invalid("staff_id", "„staff_id“ fehlt.");
  const auto member = require_staff_row(ctx.db, staff_id);
  auto category = http::trim(form.fields["category"]);
  if (category.empty()) category = "sonstige";
  bool known = false;
  for (const char* c : kCategories) known = known || category == c;
  if (!known) http::invalid("category", "„category“ muss vertrag, persoenlich, amtlich oder sonstige sein.");
  const auto name = shown_name(form.file->file_name);
  // The type comes from the bytes and the cleaned name, not from what the browser declared, and
  // the download later serves it as Content-Type.
  const auto type = sniffed_type(form.file->bytes, name);
  if (!type) http::invalid("file", "Erlaubt sind PDF, DOC, DOCX, JPG und PNG.");

  const auto& bytes = form.file->bytes;
  const auto encoded = to_base64(bytes);
  const auto id = store::new_id();
  ctx.db.exec(
      "INSERT INTO staff_documents (id, venue_id, staff_id, category, file_name, content_type, size_bytes, "
      "content_base64, uploaded_by, uploaded_at) VALUES (:id, :venue_id, :staff, :category, :name, :type, :size, "
      ":content, :by, :now)",
      {{"id", id}, {"staff", member.str("id")}, {"category", category}, {"name", name}, {"type", *type},
       {"size", std::int64_t(bytes.size())}, {"content", encoded}, {"by", ctx.caller.staff_id},
       {"now", store::now_instant()}});
  // Read back with the list's columns so the 201 answer matches a list entry.
  auto row = ctx.db.query_one(std::string(kColumns) + "FROM staff_documents WHERE id = :id AND venue_id = :venue_id",
                              {{"id", id}});
  return http::Response::json(document_json(*row), 201);
}

http::Response delete_staff_document(http::Context& ctx) {
  // exec returns the number of rows removed; zero, including for a document of another venue,
  // gives 404.
  if (ctx.db.exec("DELETE FROM staff_documents WHERE id = :id AND venue_id = :venue_id",
                  {{"id", ctx.req.param("document_id")}}) == 0)
    http::fail(404, "Dieses Dokument gibt es nicht.");
  return http::Response::no_content();
}

http::Response download_staff_document(http::Context& ctx) {
  auto row = ctx.db.query_one(
      "SELECT file_name, content_type, content_base64 FROM staff_documents WHERE id = :id AND venue_id = :venue_id",
      {{"id", ctx.req.param("document_id")}});
  if (!row) http::fail(404, "Dieses Dokument gibt es nicht.");
  auto bytes = from_base64(row->str("content_base64"));
  // Undecodable stored content is a server fault rather than a missing document, so it throws
  // instead of answering 404.
  if (!bytes) throw std::runtime_error("stored document is not base64");
  auto answer = http::Response::bytes(std::move(*bytes), row->str("content_type"));
  answer.set_header("Content-Disposition", "attachment; filename=\"" + row->str("file_name") + "\"");
  // no-store keeps the document out of caches, and nosniff holds browsers to the stored content
  // type.
  answer.set_header("Cache-Control", "no-store");
  answer.set_header("X-Content-Type-Options", "nosniff");
  return answer;
}

}  // namespace quillet::team
