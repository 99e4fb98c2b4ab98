#pragma once
// Serves the built interface next to the API: files from the directory,
// index.html for client-side routes (never under /api/), long caching for
// hashed assets, and the content security policy as a header on HTML.
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "http/request.hpp"

namespace quillet::http {

class StaticSite {
 public:
  // Throws std::runtime_error when the directory or its policy file is missing.
  explicit StaticSite(std::filesystem::path dir);
  // The origin the policy names for the service ("http://127.0.0.1:8780").
  void set_service_origin(const std::string& origin);
  // nullopt when the request is not for the interface (wrong method, /api/).
  std::optional<Response> serve(const Request& req) const;

 private:
  Response file(const std::filesystem::path& path, const std::string& url_path) const;
  std::filesystem::path dir_;
  std::string policy_template_;
  mutable std::mutex mutex_;
  std::string policy_;
};

}  // namespace quillet::http
