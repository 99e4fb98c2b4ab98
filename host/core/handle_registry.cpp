/*
 * Hands out random hex handles for file paths and maps them back. The comparator allows lookup by
 * string_view, and an unknown handle yields nullopt.
 */
#include "handle_registry.hpp"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace quillet::host {

std::string HandleRegistry::issue(std::string path) {
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
  std::array<unsigned char, 16> random{};
  randombytes_buf(random.data(), random.size());
  // The 16 random bytes become 32 hex characters, and the extra byte holds the terminator that
  // sodium_bin2hex writes, removed by pop_back.
  std::string handle(random.size() * 2 + 1, '\0');
  sodium_bin2hex(handle.data(), handle.size(), random.data(), random.size());
  handle.pop_back();
  paths_.emplace(handle, std::move(path));
  return handle;
}

std::optional<std::string> HandleRegistry::path_for(std::string_view handle) const {
  auto it = paths_.find(handle);
  if (it == paths_.end()) return std::nullopt;
  return it->second;
}

}  // namespace quillet::host
