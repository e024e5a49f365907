#pragma once

#include <filesystem>
#include <string>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

// The shop's tab captions in "ui_tab": recruiting, items and gift boxes.
void addShopTabRegions(AtlasBuilder& atlas, const LabelFont& font);

// The cash shop's "ui_store" (rows, recruit cells, pay button, result window), the secret
// shop's "ui3_corvasse_page" and the recharge rebate's "ui_xianshidajiang".
void addShopAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font);

}  // namespace respack
