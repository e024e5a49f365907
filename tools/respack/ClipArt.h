#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "PlaceholderArt.h"

namespace respack {

// The development clips under PACK_ROOT/resources/effects/uieffects/: NAME-clipData.xml with
// its atlas described inside, beside NAME.atf. One clip of each shape the importer handles:
// groups of one picture each, a nested animation, a replaceable group and a mirrored text.
ArtReport writeClipArt(const std::filesystem::path& packRoot, const std::string& fontFile);

// The names of those clips.
const std::vector<std::string>& developmentClipNames();

}  // namespace respack
