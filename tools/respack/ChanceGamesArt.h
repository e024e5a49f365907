#pragma once

#include <filesystem>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

// The chance games' atlases of the activity hub: the fortune slot's cell and payout window,
// the dice cell, and the dice board page with its squares' pictures.
void addChanceGameAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font);

}  // namespace respack
