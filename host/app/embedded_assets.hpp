#pragma once
#include <cstddef>

#include "asset_table.hpp"

namespace quillet::host {

// Defined by the file that host/tools/embed_assets.cpp generates from ui/dist.
AssetTable embedded_assets();
std::size_t embedded_asset_count();

}  // namespace quillet::host
