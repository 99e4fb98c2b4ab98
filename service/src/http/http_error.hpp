#pragma once
// Error policy: a problem that ends the request throws HttpError; the adapter
// turns it into {"detail": …} with the status. Expected outcomes are return
// values, never exceptions.
#include <cstddef>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "http/request.hpp"

namespace quillet::http {

class HttpError : public std::runtime_error {
 public:
  // detail: a string, or an object with a string "message"
  HttpError(int status, nlohmann::json detail, HeaderList headers = {});

  int status() const { return status_; }
  const nlohmann::json& detail() const { return detail_; }
  const HeaderList& headers() const { return headers_; }

 private:
  int status_;
  nlohmann::json detail_;
  HeaderList headers_;
};

[[noreturn]] void fail(int status, std::string detail);
inline constexpr const char* kNotOffered = "Diese Funktion ist noch nicht verfügbar.";
// The detail of a 413: "Die Anfrage ist zu groß (höchstens 4 KB)."
std::string too_large_detail(std::size_t limit_bytes);

}  // namespace quillet::http
