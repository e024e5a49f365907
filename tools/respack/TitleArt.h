#pragma once

#include <filesystem>
#include <string>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

// The title screens' regions of the shared atlases: the title frames and corner badges 0 to 6
// and the morale icon of "ui_icon", the information window's panels of "ui_icon2"; regions
// another feature drew already are kept.
void addTitleRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font);

// The titles page's atlas "ui2_chenghao", the information window's "ui2_chenghao_desc" and the
// level-up notice's "ui2_chenghao_upgrade", each with the picture of every title of the table.
// The title pictures carry the names of the "ChengJiu" table in the tables' folder (their ids
// without it).
void addTitleAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font,
                     const std::filesystem::path& tablesDir = {});

}  // namespace respack
