#pragma once

#include <filesystem>
#include <string>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

// The blood battle's atlases: the cell's, one per view and the ranking window's.
void addBloodBattleAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font);
// What the blood battle draws from the shared atlases: the opponent card's frame, the VS mark,
// the anchor icon and the ranking prize's claim caption.
void addBloodBattleRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font);

}  // namespace respack
