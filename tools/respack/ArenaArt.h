#pragma once

#include <filesystem>
#include <string>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

// The arena's regions of the shared atlases: the row buttons' skins and the fourth attribute's
// icon in "ui_icon", the ladder's frame in "ui_icon2", and the arena page's tab captions in
// "ui_tab". Regions another feature drew already are kept.
void addArenaRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font);

// The arena atlas "ui_pk" (row captions, badges, the report marks, the encourage buttons) and
// the prize atlas "ui_pkprize".
void addArenaAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font);

}  // namespace respack
