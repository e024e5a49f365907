#pragma once

#include <filesystem>
#include <string>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

// The skill fragments' atlases: the holder list's, the fragment cell's and the robbery result's.
void addFragmentAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font);
// The holder list's title on the shared tab atlas.
void addFragmentTabRegions(AtlasBuilder& atlas, const LabelFont& font);

}  // namespace respack
