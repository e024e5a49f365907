#pragma once

#include <filesystem>
#include <string>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

// The crew growth screens' regions of the shared atlases: the training, transfer and fusion
// button texts in "ui_popupwindow". Regions another feature drew already are kept.
void addGrowthRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font);
// Their tab faces and title pictures in "ui_tab".
void addGrowthTabFaces(AtlasBuilder& atlas, const LabelFont& font);
// The roster's row buttons, in "ui_disciple", which the equipment and skill pages share.
void addRosterRegions(AtlasBuilder& roster, const LabelFont& font);
// Their own atlases: "ui_disciple_break" (the
// breakthrough page), "ui_pop_chuancheng" (the stone window), "ui3_skill_xiulian" (the fusion
// panel), "ui_xinfalist" and "ui_xinfa" (the aura pages).
void addGrowthAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font);

}  // namespace respack
