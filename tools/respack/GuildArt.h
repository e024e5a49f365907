#pragma once

#include <filesystem>
#include <string>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

// The guild screens' own atlases: the guild page's "ui2_family_first_page" (its ground, name
// plate, event box title and feature buttons), the found-or-join panel's
// "ui2_create_join_family" and the founding window's "ui2_family_create".
// The guild screens' regions of the shared atlases: the rows' drop-down bar "pull_down_bg" of
// "ui_icon2".
void addGuildRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font);
// The guild and chat pages' title and tab pictures in "ui_tab".
void addGuildTabRegions(AtlasBuilder& atlas, const LabelFont& font);
void addGuildAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font);

}  // namespace respack
