#pragma once

#include <filesystem>

#include "PlaceholderArt.h"

namespace respack {

// The hub's stakes game ("ui_caiquan": backdrop, play caption, corner marks, VIP 4 mark;
// "ui_caiquan_pop": the host, his speech bubble and the three throws).
void addChanceTrainingAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font);

}  // namespace respack
