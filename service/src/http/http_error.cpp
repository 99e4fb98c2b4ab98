/*
 * Builds the exception that ends a request with a status, a JSON detail and extra headers, plus
 * helpers that throw it or word a 413.
 */
#include "http/http_error.hpp"

namespace quillet::http {

namespace {
// For example, {"message":"x","field":"y"} gives "x"; any other shape is dumped as JSON text.
std::string what_of(const nlohmann::json& detail) {
  if (detail.is_string()) return detail.get<std::string>();
  if (detail.is_object() && detail.contains("message") && detail["message"].is_string())
    return detail["message"].get<std::string>();
  return detail.dump();
}
}  // namespace

HttpError::HttpError(int status, nlohmann::json detail, HeaderList headers)
    : std::runtime_error(what_of(detail)),
      status_(status),
      detail_(std::move(detail)),
      headers_(std::move(headers)) {}

void fail(int status, std::string detail) { throw HttpError(status, std::move(detail)); }

std::string too_large_detail(std::size_t limit_bytes) {
  constexpr std::size_t kb = 1024, mb = 1024 * 1024;
  // Megabytes are tested first because every multiple of a megabyte is also one of a kilobyte. For
  // example, 4096 gives "4 KB", 16777216 gives "16 MB", 1500 gives "1500 Bytes", and 0 gives "0
  // MB".
  std::string amount = limit_bytes % mb == 0 ? std::to_string(limit_bytes / mb) + " MB"
                       : limit_bytes % kb == 0 ? std::to_string(limit_bytes / kb) + " KB"
                                               : std::to_string(limit_bytes) + " Bytes";
  return "Die Anfrage ist zu groß (höchstens " + amount + ").";
}

}  // namespace quillet::http
