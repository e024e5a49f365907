#pragma once

#include <filesystem>
#include <string>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

// The activity hub's regions of the shared atlases (the bar under a cell's count, the
// guidance result's experience and level marks).
void addHubRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font);

// The icon and caption of every activity of the hub's header strip ("qiyu_<word>_icon" and
// "_text"), drawn into the strip's atlas "ui_qiyu_header".
void addHubHeaderIcons(AtlasBuilder& header, const LabelFont& font);

// The welfare cells' atlases: the meal, the login streaks, the master's guidance, the month
// card, the spending rebate, the ship maintenance, the invitation and the level prizes.
void addHubAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font);

}  // namespace respack
