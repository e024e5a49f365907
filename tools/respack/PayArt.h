#pragma once

#include <filesystem>
#include <string>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

// The recharge screens' regions of the shared atlases: the yuan icon of the icon labels in
// "ui_icon" and the first-recharge row's frame in "ui_icon2". Regions another feature drew
// already are kept.
void addPayRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font);

// The recharge window's "ui_chongzhi", the payment centre's "ui_charge_center", the card
// page's "ui_chongzhi_ka" and the confirm page's "ui_chongzhi_sure".
void addPayAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font);

}  // namespace respack
