#pragma once

#include <filesystem>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

// The battle activities' atlases: the world boss's cell, its fight page and its ranking window.
void addBattleAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font);

}  // namespace respack
