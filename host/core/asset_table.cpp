/*
 * Finds and unpacks the embedded interface files. Entries are binary-searched by path, request
 * paths fall back to HTML documents, and each Brotli stream is checked against the blob bounds and
 * its recorded size.
 */
#include "asset_table.hpp"

#include <brotli/decode.h>

#include <algorithm>

namespace quillet::host {

const AssetEntry* find_asset_exact(const AssetTable& table, std::string_view path) {
  // lower_bound relies on the entries being sorted by path.
  auto it = std::lower_bound(table.entries.begin(), table.entries.end(), path,
                             [](const AssetEntry& e, std::string_view p) { return e.path < p; });
  return it != table.entries.end() && it->path == path ? &*it : nullptr;
}

const AssetEntry* resolve_asset(const AssetTable& table, std::string_view request_path) {
  // An empty path is treated as the root, and a missing leading slash is added.
  std::string path(request_path.empty() ? "/" : request_path);
  if (path.front() != '/') path.insert(path.begin(), '/');
  std::string dir = path.back() == '/' ? path : path + "/";
  // For "/menu" the candidates are "/menu", "/menu.html", "/menu/index.html" and "/index.html";
  // the first one present wins.
  for (const std::string& candidate :
       {path, path + ".html", dir + "index.html", std::string("/index.html")})
    if (auto* e = find_asset_exact(table, candidate)) return e;
  return nullptr;
}

std::optional<std::string> decompress_asset(const AssetTable& table, const AssetEntry& entry) {
  // The bound is written as a subtraction so offset plus size cannot overflow.
  if (entry.offset > table.blob.size() || entry.size > table.blob.size() - entry.offset)
    return std::nullopt;
  std::string out(entry.raw_size, '\0');
  size_t out_size = out.size();
  auto rc = BrotliDecoderDecompress(entry.size, table.blob.data() + entry.offset, &out_size,
                                    reinterpret_cast<std::uint8_t*>(out.data()));
  // A stream that decodes to a length other than raw_size counts as damaged too.
  if (rc != BROTLI_DECODER_RESULT_SUCCESS || out_size != entry.raw_size) return std::nullopt;
  return out;
}

}  // namespace quillet::host
