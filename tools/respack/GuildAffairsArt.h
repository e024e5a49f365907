#pragma once

#include <filesystem>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

// The guild hub's affair pages: the applications page's captions "ui2_family_shenqing", the
// ranking's row buttons "ui2_family_rank", the construction page "ui2_family_jianshe_page",
// the rock-paper-scissors page "ui2_family_caiquan_page" (with its referee); its hand window
// shares the stakes game's "ui_caiquan_pop".
void addGuildAffairsAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font);
// Their title pictures in "ui_tab".
void addGuildAffairsTabRegions(AtlasBuilder& atlas, const LabelFont& font);

}  // namespace respack
