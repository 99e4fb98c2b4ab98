/*
 * Builds the asset blob at build time. Files are sorted by path and each is compressed into its
 * own Brotli stream. The streams are appended to one blob, with an index entry holding each
 * stream's offset, compressed size and raw size. table_view exposes the result in the AssetTable
 * shape the runtime lookup reads.
 */
#include "asset_pack.hpp"

#include <brotli/encode.h>

#include <algorithm>
#include <stdexcept>

#include "content_type.hpp"

namespace quillet::host {
namespace {

// Images and fonts are compressed already: a fast pass keeps the build quick.
int quality_for(const std::string& path) {
  auto type = content_type_for(path);
  // SVG is text despite its image/ type, so it gets full compression.
  bool precompressed =
      (type.starts_with("image/") && type != "image/svg+xml") || type.starts_with("font/woff");
  return precompressed ? 2 : BROTLI_MAX_QUALITY;
}

std::string compress(const std::string& bytes, int quality) {
  // The buffer is sized to Brotli's worst-case bound so one call has room; it is trimmed to the
  // real size afterwards.
  std::string out(BrotliEncoderMaxCompressedSize(bytes.size()) + 16, '\0');
  size_t out_size = out.size();
  if (!BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                             reinterpret_cast<const std::uint8_t*>(bytes.data()), &out_size,
                             reinterpret_cast<std::uint8_t*>(out.data())))
    throw std::runtime_error("brotli compression failed");
  out.resize(out_size);
  return out;
}

}  // namespace

PackedAssets pack_assets(std::vector<SourceFile> files) {
  // Sorting by path is what lets find_asset_exact binary-search the entries.
  std::sort(files.begin(), files.end(), [](auto& a, auto& b) { return a.path < b.path; });
  PackedAssets packed;
  for (auto& f : files) {
    // Sizes are stored as 32-bit values, so larger files are refused.
    if (f.bytes.size() > UINT32_MAX) throw std::runtime_error("asset too large: " + f.path);
    auto compressed = compress(f.bytes, quality_for(f.path));
    // Each offset is the blob length before the append: streams of 100 and 40 bytes get offsets 0
    // and 100.
    packed.entries.push_back({f.path, packed.blob.size(),
                              static_cast<std::uint32_t>(compressed.size()),
                              static_cast<std::uint32_t>(f.bytes.size())});
    packed.blob += compressed;
  }
  return packed;
}

AssetTable table_view(const PackedAssets& packed, std::vector<AssetEntry>& storage,
                      std::string_view policy) {
  storage.clear();
  // Entry paths are views into packed's strings, so packed must outlive the table as well.
  for (auto& e : packed.entries) storage.push_back({e.path, e.offset, e.size, e.raw_size});
  return {storage,
          {reinterpret_cast<const std::uint8_t*>(packed.blob.data()), packed.blob.size()},
          policy};
}

}  // namespace quillet::host
