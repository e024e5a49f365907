#pragma once

#include <filesystem>
#include <string>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

// The guild war's atlases: the war page "ui2_family_chuangguan_page" (its backgrounds, title,
// round buttons, attribute buttons and the token picture) and the standings window
// "ui2_family_zhankuang" (its row, rank badges and rank numbers).
void addGuildWarAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font);
// Their shared icons: the war token's "icon_ling" in "ui_icon".
void addGuildWarRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font);

}  // namespace respack
