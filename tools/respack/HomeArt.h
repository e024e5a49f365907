#pragma once

#include <filesystem>
#include <string>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

// The home page's regions of the shared atlases: the ship, its scenery clips, the tool bar and
// activity panel buttons and the line-up shadow in "ui_index"; the bottom bar and its page
// buttons in "ui_bottom". Other atlases get nothing.
void addHomeRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font);

// The home menu's atlas "ui_bottom2", the top bar's atlas "ui_title" and the page backgrounds
// "ui_bg_1" and "ui_bg_2".
void addHomeAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font);

}  // namespace respack
