#pragma once

#include <filesystem>
#include <string>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

// The sign-ins' region of the shared atlases: the signed mark "check" of "ui_icon".
void addSignRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font);

// The seven-day sign-in's atlas "ui_qiandao" (the day's claim pictures) and the month
// calendar's "ui3_sign" (the calendar, the day button and the four streak prizes).
void addSignAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font);

}  // namespace respack
