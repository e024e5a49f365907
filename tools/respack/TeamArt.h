#pragma once

#include <filesystem>
#include <string>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

// The line-up screens' regions of the shared atlases: the head strip's pictures, the quality and
// attribute marks in "ui_icon", the strip and panel backgrounds in "ui_icon2".
void addTeamRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font);
// The line-up screens' own atlases: "ui_team" (member pages, figure, slots, buttons),
// "ui2_chenghao" (the titles page), "ui2_tibuduiyuan" (the bench page), "ui_buzhen" (the order
// window) and "ui_roleselect" (the crew picker).
void addTeamAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font);

}  // namespace respack
