#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quillet::host {

// One embedded file: its request path ("/index.html") and where its
// Brotli-compressed bytes sit in the blob.
struct AssetEntry {
  std::string_view path;
  std::uint64_t offset;
  std::uint32_t size;
  std::uint32_t raw_size;
};

// The embedded interface: entries sorted by path, the blob they point into,
// and the content security policy of the interface build.
struct AssetTable {
  std::span<const AssetEntry> entries;
  std::span<const std::uint8_t> blob;
  std::string_view policy;
};

const AssetEntry* find_asset_exact(const AssetTable& table, std::string_view path);

// Every route of the interface loads the HTML document: the path itself, then
// path + ".html", path + "/index.html", and finally "/index.html".
const AssetEntry* resolve_asset(const AssetTable& table, std::string_view request_path);

// The file's bytes, or nullopt when the blob is damaged.
std::optional<std::string> decompress_asset(const AssetTable& table, const AssetEntry& entry);

}  // namespace quillet::host
