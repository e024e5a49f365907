#pragma once

#include <filesystem>
#include <string>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

// The shell screens' regions of the shared atlases: the shell cell's seal, ground and count
// badge and the soul-point icon in "ui_icon", the pop-up's button captions in "ui_popupwindow".
void addRenDaoRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font);
// The shell screens' own atlases: the picker's "ui2_rendao_select_page", the level-up page's
// "ui2_rendao_shengji_page", and the shells page's "ui2_rendao_page" with its tabs' atlases.
void addRenDaoAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font);

}  // namespace respack
