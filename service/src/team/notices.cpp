/*
 * HTTP handlers for staff notices filed against a venue's templates. They cover listing with
 * filters, detail with answers, status, priority and assignment changes, comments, templates,
 * filing with photos, and photo download. Visibility comes from scope: management sees every
 * notice and internal comments, while anyone else sees only the notices they submitted and public
 * comments. Most handlers go through visible_notice, so a notice outside the caller's scope
 * answers the same 404 as a missing one. Filing validates every answer first, then inserts the
 * notice, its numbered responses and any photos, and notifies management.
 */
#include "team/notices.hpp"

#include "http/http_error.hpp"
#include "http/input.hpp"
#include "http/json_body.hpp"
#include "http/json_value.hpp"
#include "notifications/notify.hpp"
#include "team/stored_files.hpp"

namespace quillet::team {

namespace {

// The only accepted values, both for filters and for writes; one_of compares them one by one.
constexpr const char* kStatuses[] = {"new", "in_progress", "resolved", "rejected"};
constexpr const char* kPriorities[] = {"critical", "high", "medium", "low"};

// The array size is deduced, so either table can be passed without a count.
template <std::size_t N>
bool one_of(const std::string& value, const char* const (&set)[N]) {
  for (const char* s : set)
    if (value == s) return true;
  return false;
}

// Every join and subquery matches venue_id. comment_count counts internal comments only when
// :internal is 1, so the count equals what the caller may read. preview_text is the first non-null
// text answer by seq, and first_photo is the id of the first response that has a photo. The
// trailing space lets callers append "AND …" clauses.
constexpr const char* kNoticeSelect =
    "SELECT r.id, r.template_id, t.name AS template_name, t.icon AS template_icon, t.category, "
    "r.status, r.priority, r.submitted_by, sb.display_name AS submitted_by_name, r.submitted_at, "
    "r.assigned_to, asg.display_name AS assigned_to_name, r.resolved_at, rb.display_name AS resolved_by_name, "
    "(SELECT COUNT(*) FROM report_comments c WHERE c.venue_id = r.venue_id AND c.report_id = r.id "
    " AND (c.is_internal = 0 OR :internal = 1)) AS comment_count, "
    "(SELECT COUNT(*) FROM report_responses x WHERE x.venue_id = r.venue_id AND x.report_id = r.id) AS response_count, "
    "(SELECT x.value_text FROM report_responses x WHERE x.venue_id = r.venue_id AND x.report_id = r.id "
    " AND x.value_text IS NOT NULL ORDER BY x.seq LIMIT 1) AS preview_text, "
    "(SELECT x.id FROM report_responses x JOIN report_photos ph ON ph.response_id = x.id AND ph.venue_id = x.venue_id "
    " WHERE x.venue_id = r.venue_id AND x.report_id = r.id ORDER BY x.seq LIMIT 1) AS first_photo "
    "FROM staff_reports r JOIN report_templates t ON t.id = r.template_id AND t.venue_id = r.venue_id "
    "LEFT JOIN staff sb ON sb.id = r.submitted_by AND sb.venue_id = r.venue_id "
    "LEFT JOIN staff asg ON asg.id = r.assigned_to AND asg.venue_id = r.venue_id "
    "LEFT JOIN staff rb ON rb.id = r.resolved_by AND rb.venue_id = r.venue_id "
    "WHERE r.venue_id = :venue_id ";

bool is_management(const http::Context& ctx) { return http::roles::is_management(ctx.caller.role); }

// Management reads every notice, everyone else their own.
store::Params scope(const http::Context& ctx, std::string& sql) {
  // :internal is always bound, because kNoticeSelect's comment_count uses it even for management.
  store::Params p{{"internal", std::int64_t(is_management(ctx) ? 1 : 0)}};
  if (!is_management(ctx)) {
    // Appends to the caller's SQL, so the returned params must be used with that same string and
    // further clauses added after this call.
    sql += "AND r.submitted_by = :me ";
    p.add("me", ctx.caller.staff_id);
  }
  return p;
}

// Answers whose field is a picture.
bool is_photo_field(const std::string& type) { return type == "photo" || type == "image" || type == "file"; }

// The URL carries the response id, which is also the key of report_photos; no photo gives JSON
// null.
nlohmann::json photo_url(const std::string& notice_id, const std::optional<std::string>& response_id) {
  if (!response_id) return nullptr;
  return "/api/v1/sv/reports/" + notice_id + "/photos/" + *response_id;
}

nlohmann::json notice_json(const store::Row& r) {
  return {{"id", r.str("id")},
          {"template_id", r.str("template_id")},
          {"template_name", r.str("template_name")},
          {"template_icon", http::or_null(r.opt_str("template_icon"))},
          {"category", http::or_null(r.opt_str("category"))},
          {"status", r.str("status")},
          {"priority", r.str("priority")},
          {"submitted_by_id", http::or_null(r.opt_str("submitted_by"))},
          {"submitted_by_name", http::or_null(r.opt_str("submitted_by_name"))},
          {"submitted_at", r.str("submitted_at")},
          {"assigned_to_id", http::or_null(r.opt_str("assigned_to"))},
          {"assigned_to_name", http::or_null(r.opt_str("assigned_to_name"))},
          {"resolved_at", http::or_null(r.opt_str("resolved_at"))},
          {"resolved_by_name", http::or_null(r.opt_str("resolved_by_name"))},
          {"comment_count", r.integer("comment_count")},
          {"response_count", r.integer("response_count")},
          {"preview_text", http::or_null(r.opt_str("preview_text"))},
          {"first_photo_url", photo_url(r.str("id"), r.opt_str("first_photo"))}};
}

store::Row visible_notice(http::Context& ctx, const std::string& id) {
  std::string sql = kNoticeSelect;
  auto p = scope(ctx, sql);
  p.add("id", id);
  auto row = ctx.db.query_one(sql + "AND r.id = :id", p);
  if (!row) http::fail(404, "Diese Meldung gibt es nicht.");
  return *row;
}

// Reads the route's id parameter.
store::Row visible_notice(http::Context& ctx) { return visible_notice(ctx, ctx.req.param("id")); }

}  // namespace

http::Response list_notices(http::Context& ctx) {
  std::string sql = kNoticeSelect;
  auto p = scope(ctx, sql);
  // A missing filter or "all" means no filter; any other value outside the table is rejected.
  if (auto status = ctx.req.query_value("status"); status && *status != "all") {
    if (!one_of(*status, kStatuses)) http::invalid("status", "Unbekannter Status: " + *status);
    sql += "AND r.status = :status ";
    p.add("status", *status);
  }
  if (auto priority = ctx.req.query_value("priority"); priority && *priority != "all") {
    if (!one_of(*priority, kPriorities)) http::invalid("priority", "Unbekannte Priorität: " + *priority);
    sql += "AND r.priority = :priority ";
    p.add("priority", *priority);
  }
  auto out = nlohmann::json::array();
  // Newest first; id breaks ties so that equal timestamps keep a fixed order.
  for (const auto& r : ctx.db.query(sql + "ORDER BY r.submitted_at DESC, r.id", p)) out.push_back(notice_json(r));
  return http::Response::json(out);
}

http::Response get_notice(http::Context& ctx) {
  const auto row = visible_notice(ctx);
  auto out = notice_json(row);
  auto responses = nlohmann::json::array();
  // The LEFT JOIN yields the response id as photo when a photo exists and null otherwise. Number
  // and boolean answers become JSON null when not set.
  for (const auto& x : ctx.db.query(
           "SELECT x.id, x.field_id, x.label, x.field_type, x.value_text, x.value_number, x.value_bool, "
           "ph.response_id AS photo FROM report_responses x "
           "LEFT JOIN report_photos ph ON ph.response_id = x.id AND ph.venue_id = x.venue_id "
           "WHERE x.venue_id = :venue_id AND x.report_id = :id ORDER BY x.seq",
           {{"id", row.str("id")}}))
    responses.push_back({{"field_id", x.str("field_id")},
                         {"label", x.str("label")},
                         {"field_type", x.str("field_type")},
                         {"value_text", http::or_null(x.opt_str("value_text"))},
                         {"value_number", x.is_null("value_number") ? nlohmann::json(nullptr) : nlohmann::json(x.real("value_number"))},
                         {"value_bool", x.is_null("value_bool") ? nlohmann::json(nullptr) : nlohmann::json(x.boolean("value_bool"))},
                         {"media_url", photo_url(row.str("id"), x.opt_str("photo"))}});
  out["responses"] = std::move(responses);
  return http::Response::json(out);
}

http::Response set_notice_status(http::Context& ctx) {
  const auto status = http::required_name(http::json_body(ctx.req), "status", 20);
  if (!one_of(status, kStatuses)) http::invalid("status", "Unbekannter Status: " + status);
  // Only "resolved" sets resolved_at and resolved_by. Any other status writes null to both, so
  // moving a notice back clears who resolved it.
  const bool resolved = status == "resolved";
  const auto now = store::now_instant();
  // exec's count of changed rows; 0 means no such notice in this venue.
  if (ctx.db.exec("UPDATE staff_reports SET status = :status, resolved_at = :resolved_at, resolved_by = :resolved_by, "
                  "updated_at = :now WHERE id = :id AND venue_id = :venue_id",
                  {{"status", status},
                   {"resolved_at", resolved ? store::Value(now) : store::Value()},
                   {"resolved_by", resolved ? store::Value(ctx.caller.staff_id) : store::Value()},
                   {"now", now},
                   {"id", ctx.req.param("id")}}) == 0)
    http::fail(404, "Diese Meldung gibt es nicht.");
  // Read back through the shared select so the answer carries joined names and counts.
  return http::Response::json(notice_json(visible_notice(ctx)));
}

http::Response update_notice(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  const std::string id = ctx.req.param("id");
  // Called only for its 404 on a notice outside the caller's scope; the row is discarded.
  visible_notice(ctx);
  // Only keys present in the body change; an absent key leaves that column as it is.
  if (body.contains("priority")) {
    const auto priority = http::required_name(body, "priority", 20);
    if (!one_of(priority, kPriorities)) http::invalid("priority", "Unbekannte Priorität: " + priority);
    ctx.db.exec("UPDATE staff_reports SET priority = :priority WHERE id = :id AND venue_id = :venue_id",
                {{"priority", priority}, {"id", id}});
  }
  if (body.contains("assigned_to_id")) {
    // An explicit null unassigns; otherwise the id is validated as a name of at most 64
    // characters.
    auto assignee = body["assigned_to_id"].is_null() ? std::nullopt : http::optional_name(body, "assigned_to_id", 64);
    // The assignee must be staff of this venue; the query does not check whether they are active.
    if (assignee && !ctx.db.query_one("SELECT id FROM staff WHERE id = :id AND venue_id = :venue_id", {{"id", *assignee}}))
      http::invalid("assigned_to_id", "Diese Person gibt es in diesem Lokal nicht.");
    ctx.db.exec("UPDATE staff_reports SET assigned_to = :assignee WHERE id = :id AND venue_id = :venue_id",
                {{"assignee", store::opt(assignee)}, {"id", id}});
  }
  return http::Response::json(notice_json(visible_notice(ctx)));
}

http::Response list_notice_comments(http::Context& ctx) {
  const auto notice = visible_notice(ctx);
  auto out = nlohmann::json::array();
  for (const auto& c : ctx.db.query(
           "SELECT c.id, c.content, c.is_internal, c.created_at, s.display_name FROM report_comments c "
           "LEFT JOIN staff s ON s.id = c.author_id AND s.venue_id = c.venue_id "
           "WHERE c.venue_id = :venue_id AND c.report_id = :id AND (c.is_internal = 0 OR :internal = 1) "
           "ORDER BY c.created_at, c.id",
           {{"id", notice.str("id")}, {"internal", std::int64_t(is_management(ctx) ? 1 : 0)}}))
    out.push_back({{"id", c.str("id")},
                   {"author_name", http::or_null(c.opt_str("display_name"))},
                   {"is_internal", c.boolean("is_internal")},
                   {"created_at", c.str("created_at")},
                   {"content", c.str("content")}});
  return http::Response::json(out);
}

http::Response add_notice_comment(http::Context& ctx) {
  const auto notice = visible_notice(ctx);
  const auto body = http::json_body(ctx.req);
  const auto content = http::required_text(body, "content", 4000);
  const bool internal = http::optional_bool(body, "is_internal").value_or(false);
  // Others may comment only publicly; asking for internal gives 403.
  if (internal && !is_management(ctx)) http::fail(403, "Interne Kommentare schreibt nur die Leitung.");
  const auto id = store::new_id();
  ctx.db.exec(
      "INSERT INTO report_comments (id, venue_id, report_id, author_id, content, is_internal, created_at) "
      "VALUES (:id, :venue_id, :report, :author, :content, :internal, :now)",
      {{"id", id}, {"report", notice.str("id")}, {"author", ctx.caller.staff_id}, {"content", content},
       {"internal", std::int64_t(internal ? 1 : 0)}, {"now", store::now_instant()}});
  // Built from the request values and the caller, not read back, so it has no created_at.
  return http::Response::json({{"id", id}, {"author_name", ctx.caller.display_name}, {"is_internal", internal},
                               {"content", content}},
                              201);
}

// Templates are not scoped by role; every caller sees all of the venue's templates.
http::Response list_notice_templates(http::Context& ctx) {
  auto out = nlohmann::json::array();
  for (const auto& t : ctx.db.query(
           "SELECT id, name, icon, category, field_count FROM report_templates WHERE venue_id = :venue_id ORDER BY name, id"))
    out.push_back({{"id", t.str("id")},
                   {"name", t.str("name")},
                   {"icon", http::or_null(t.opt_str("icon"))},
                   {"category", http::or_null(t.opt_str("category"))},
                   {"field_count", t.integer("field_count")}});
  return http::Response::json(out);
}

namespace {

// One answer, validated and decoded, held until the notice is written.
struct FiledAnswer {
  std::string field_id, label, field_type;
  std::optional<std::string> text;
  std::optional<double> number;
  std::optional<bool> yes;
  std::optional<std::string> photo_type, photo_base64;
};

FiledAnswer filed_answer(const nlohmann::json& raw, std::size_t index) {
  const std::string where = "responses[" + std::to_string(index) + "]";
  if (!raw.is_object()) http::invalid(where, "Jede Angabe ist ein Objekt.");
  // Positional initialisation follows the field order; number and photo are filled in below.
  FiledAnswer a{http::required_name(raw, "field_id", 64), http::required_text(raw, "label", 200),
                http::required_name(raw, "field_type", 20), http::optional_text(raw, "value_text", 4000),
                std::nullopt, http::optional_bool(raw, "value_bool"), std::nullopt, std::nullopt};
  // Absent or null leaves the number empty; integers are accepted and stored as double.
  if (raw.contains("value_number") && !raw["value_number"].is_null()) {
    if (!raw["value_number"].is_number()) http::invalid(where + ".value_number", "„value_number“ muss eine Zahl sein.");
    a.number = raw["value_number"].get<double>();
  }
  // A photo needs a photo-type field. It must decode to non-empty bytes within
  // kNoticePhotoMaxBytes. Its type is sniffed from the bytes, with an empty name hint, and only
  // PNG or JPEG pass.
  if (auto encoded = http::optional_string(raw, "photo_base64")) {
    if (!is_photo_field(a.field_type)) http::invalid(where + ".photo_base64", "Ein Foto gehört zu einem Bildfeld.");
    auto bytes = from_base64(*encoded);
    if (!bytes || bytes->empty()) http::invalid(where + ".photo_base64", "Das Foto ist kein gültiges Base64.");
    if (bytes->size() > kNoticePhotoMaxBytes) http::invalid(where + ".photo_base64", "Das Foto ist größer als 5 MB.");
    auto type = sniffed_type(*bytes, "");
    if (!type || (*type != "image/png" && *type != "image/jpeg"))
      http::invalid(where + ".photo_base64", "Fotos sind als JPG oder PNG erlaubt.");
    a.photo_type = *type;
    a.photo_base64 = to_base64(*bytes);  // the checked bytes, in one canonical form
  }
  return a;
}

}  // namespace

http::Response file_notice(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  const auto template_id = http::required_name(body, "template_id", 64);
  const auto priority = http::optional_name(body, "priority", 20).value_or("medium");
  if (!one_of(priority, kPriorities)) http::invalid("priority", "Unbekannte Priorität: " + priority);
  auto tmpl = ctx.db.query_one("SELECT name FROM report_templates WHERE id = :id AND venue_id = :venue_id",
                               {{"id", template_id}});
  if (!tmpl) http::invalid("template_id", "Diese Vorlage gibt es in diesem Lokal nicht.");
  // Requires an array of 1 to 50 answers.
  if (!body.contains("responses") || !body["responses"].is_array() || body["responses"].empty())
    http::invalid("responses", "Eine Meldung braucht mindestens eine Angabe.");
  if (body["responses"].size() > 50) http::invalid("responses", "Höchstens 50 Angaben.");
  std::vector<FiledAnswer> answers;
  // Every answer is checked here, so an invalid one is rejected before any row is inserted.
  for (std::size_t i = 0; i < body["responses"].size(); ++i) answers.push_back(filed_answer(body["responses"][i], i));

  const auto id = store::new_id();
  const auto now = store::now_instant();
  ctx.db.exec("INSERT INTO staff_reports (id, venue_id, template_id, priority, submitted_by, submitted_at, updated_at) "
              "VALUES (:id, :venue_id, :template, :priority, :by, :now, :now)",
              {{"id", id}, {"template", template_id}, {"priority", priority}, {"by", ctx.caller.staff_id}, {"now", now}});
  // seq runs 1, 2, 3… in request order; reading queries sort by it for the answer list, preview
  // text and first photo.
  std::int64_t seq = 0;
  for (const auto& a : answers) {
    const auto response_id = store::new_id();
    ctx.db.exec("INSERT INTO report_responses (id, venue_id, report_id, seq, field_id, label, field_type, value_text, "
                "value_number, value_bool) VALUES (:id, :venue_id, :report, :seq, :field, :label, :type, :text, "
                ":number, :yes)",
                {{"id", response_id}, {"report", id}, {"seq", ++seq}, {"field", a.field_id}, {"label", a.label},
                 {"type", a.field_type}, {"text", store::opt(a.text)},
                 {"number", a.number ? store::Value(*a.number) : store::Value()},
                 {"yes", a.yes ? store::Value(std::int64_t(*a.yes ? 1 : 0)) : store::Value()}});
    // The photo row shares the response's id, which the photo URL then uses.
    if (a.photo_base64)
      ctx.db.exec("INSERT INTO report_photos (response_id, venue_id, content_type, content_base64) "
                  "VALUES (:id, :venue_id, :type, :content)",
                  {{"id", response_id}, {"type", *a.photo_type}, {"content", *a.photo_base64}});
  }
  notifications::Notice told;
  told.type = notifications::Type::meldung;
  told.title = "Neue Meldung: " + tmpl->str("name");
  told.message = ctx.caller.display_name + " hat eine Meldung eingereicht.";
  told.action_url = "/dashboard/meldungen";
  notifications::notify_management(ctx.db, told,
      ctx.caller.staff_id);
  // The new id is passed explicitly, because the one-argument overload reads the route's id
  // parameter.
  return http::Response::json(notice_json(visible_notice(ctx, id)), 201);
}

http::Response get_notice_photo(http::Context& ctx) {
  // The notice must be visible, and the query also requires the response to belong to this notice;
  // otherwise 404.
  const auto notice = visible_notice(ctx);
  auto row = ctx.db.query_one(
      "SELECT ph.content_type, ph.content_base64 FROM report_photos ph "
      "JOIN report_responses x ON x.id = ph.response_id AND x.venue_id = ph.venue_id "
      "WHERE ph.venue_id = :venue_id AND ph.response_id = :response AND x.report_id = :id",
      {{"response", ctx.req.param("response_id")}, {"id", notice.str("id")}});
  if (!row) http::fail(404, "Dieses Foto gibt es nicht.");
  auto bytes = from_base64(row->str("content_base64"));
  // Stored content that does not decode throws instead of answering 404, since only file_notice
  // writes this column, from checked bytes.
  if (!bytes) throw std::runtime_error("stored photo is not base64");
  auto answer = http::Response::bytes(std::move(*bytes), row->str("content_type"));
  answer.set_header("Content-Disposition", "inline");
  // Shown inline, never cached, and nosniff keeps browsers to the stored content type.
  answer.set_header("Cache-Control", "private, no-store");
  answer.set_header("X-Content-Type-Options", "nosniff");
  return answer;
}

}  // namespace quillet::team
