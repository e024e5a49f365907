#pragma once

#include <filesystem>
#include <string>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

// The story missions' regions of the shared atlases: the mission cell's fight and quick-battle
// buttons and captions and the story buttons' skin in "ui_icon"; the stamina and reset windows'
// captions in "ui_popupwindow". Other atlases get nothing.
void addStoryRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font);

// The story map and chapter pages' "ui_war", the chapter names "ui_mapname", the story talk's
// "ui_juqing", the stamina window's "ui_tili" and the buy-quantity window's "ui_buy_pop".
void addStoryAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font);

}  // namespace respack
