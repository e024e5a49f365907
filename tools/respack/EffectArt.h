#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "PlaceholderArt.h"

namespace respack {

// The development clips of the named UI effects, one per effect name of the catalogue, under
// PACK_ROOT/resources/effects/uieffects/ (NAME-clipData.xml with its atlas described inside,
// beside NAME.atf), each carrying the symbols its effect puts pictures in; the picture sheets
// the effects read (round numbers, strengthening levels and captions, the hands, the recruit
// and prayer backgrounds), and the total-damage sheet of the skill clips.
ArtReport writeEffectArt(const std::filesystem::path& packRoot, const std::string& fontFile);

// The effect names the clips are written for.
const std::vector<std::string>& effectClipNames();

}  // namespace respack
