#pragma once

#include <filesystem>
#include <string>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

// The reward screens' regions of the shared atlases (the entry and message boxes of
// "ui_icon2", the take buttons' skins and the highlight of "ui_icon"); regions another
// feature drew already are kept.
void addRewardRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font);

// The reward page's atlas "ui3_reward_page" (page background, title plate, take buttons, the
// lottery's start button) and its header's "ui_qiyu_header".
void addRewardAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font);

}  // namespace respack
