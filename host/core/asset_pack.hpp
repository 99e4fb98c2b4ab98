#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "asset_table.hpp"

namespace quillet::host {

struct SourceFile {
  std::string path;  // request path, starting with "/"
  std::string bytes;
};

struct PackedEntry {
  std::string path;
  std::uint64_t offset;
  std::uint32_t size;
  std::uint32_t raw_size;
};

// What the build embeds: one blob of Brotli streams and its sorted index.
struct PackedAssets {
  std::string blob;
  std::vector<PackedEntry> entries;
};

PackedAssets pack_assets(std::vector<SourceFile> files);

// A view over packed assets in the shape the executable embeds; `storage`
// must outlive the returned table.
AssetTable table_view(const PackedAssets& packed, std::vector<AssetEntry>& storage,
                      std::string_view policy);

}  // namespace quillet::host
