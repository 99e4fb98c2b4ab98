/*
 * Stores images base64-encoded in finance_images after recognising their type from their leading
 * bytes, and gives out addresses under one fixed prefix. image_id_of turns such an address back
 * into an id only when the row belongs to the venue. store_uploaded_image checks an upload's
 * presence, size and type before storing it, and image_file decodes the stored text back into
 * bytes.
 */
#include "finance/images.hpp"

#include <sodium.h>

#include "http/http_error.hpp"
#include "http/input.hpp"
#include "team/upload_form.hpp"

namespace quillet::finance {

namespace {

// Shared by image_url and image_id_of; an address that starts any other way is refused.
constexpr std::string_view kImagePrefix = "/api/v1/sv/finance/images/";

std::optional<std::string> image_type(const std::string& bytes) {
  const auto starts = [&](std::string_view magic) { return bytes.compare(0, magic.size(), magic) == 0; };
  if (starts("\xFF\xD8\xFF")) return "image/jpeg";
  if (starts("\x89PNG\r\n\x1a\n")) return "image/png";
  // WebP needs more than 12 bytes, with "RIFF" at offset 0 and "WEBP" at offset 8; the other two
  // types are matched on their leading bytes alone.
  if (bytes.size() > 12 && starts("RIFF") && bytes.compare(8, 4, "WEBP") == 0) return "image/webp";
  return std::nullopt;
}

}  // namespace

std::string image_url(const std::string& id) { return std::string(kImagePrefix) + id; }

std::string image_id_of(store::VenueDb& db, const std::string& url, std::string_view field) {
  if (url.rfind(kImagePrefix, 0) != 0) http::invalid(field, "Unbekannte Bildadresse.");
  const auto id = url.substr(kImagePrefix.size());
  if (!db.query_one("SELECT id FROM finance_images WHERE venue_id = :venue_id AND id = :id", {{"id", id}}))
    http::invalid(field, "Unbekannte Bildadresse.");
  return id;
}

std::optional<std::string> store_image(store::VenueDb& db, const std::string& bytes,
                                       const std::string& uploaded_by, const std::string& uploaded_at) {
  const auto type = image_type(bytes);
  if (!type) return std::nullopt;
  std::string encoded(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(encoded.data(), encoded.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  encoded.pop_back();  // the terminating NUL
  const auto id = store::new_id();
  db.exec(
      "INSERT INTO finance_images (id, venue_id, content_type, size_bytes, content_base64, uploaded_by, "
      "uploaded_at) VALUES (:id, :venue_id, :type, :size, :content, :by, :at)",
      {{"id", id},
       {"type", *type},
       {"size", std::int64_t(bytes.size())},
       {"content", encoded},
       {"by", uploaded_by},
       {"at", uploaded_at}});
  return id;
}

std::string store_uploaded_image(http::Context& ctx) {
  const auto form = team::parse_upload_form(ctx.req);
  // Checked in order: a missing or empty file, more than 8 << 20 = 8388608 bytes, then a type
  // store_image does not recognise.
  if (!form.file || form.file->bytes.empty()) http::invalid("file", "Bitte ein Foto wählen.");
  if (form.file->bytes.size() > kImageMaxBytes) http::invalid("file", "Das Foto ist größer als 8 MB.");
  const auto id = store_image(ctx.db, form.file->bytes, ctx.caller.staff_id, store::now_instant());
  if (!id) http::invalid("file", "Nur Fotos im Format JPEG, PNG oder WebP.");
  return *id;
}

http::Response upload_receipt(http::Context& ctx) {
  // Answers 201 with the image's address rather than its bare id.
  return http::Response::json({{"image_url", image_url(store_uploaded_image(ctx))}}, 201);
}

http::Response image_file(http::Context& ctx) {
  const auto row = ctx.db.query_one(
      "SELECT content_type, content_base64 FROM finance_images WHERE venue_id = :venue_id AND id = :id",
      {{"id", ctx.req.param("id")}});
  if (!row) http::fail(404, "Dieses Foto gibt es nicht.");
  const auto& encoded = row->str("content_base64");
  // Decoded bytes never outnumber the base64 text, so a buffer of encoded.size() is enough before
  // it is cut to the decoded length.
  std::string bytes(encoded.size(), '\0');
  std::size_t length = 0;
  sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), encoded.data(),
                    encoded.size(), nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL);
  bytes.resize(length);
  auto answer = http::Response::bytes(std::move(bytes), row->str("content_type"));
  // The requesting browser may keep the image for a day (86400 seconds); shared caches may not
  // keep it.
  answer.set_header("Cache-Control", "private, max-age=86400");
  return answer;
}

}  // namespace quillet::finance
