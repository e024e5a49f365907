#pragma once

#include <filesystem>
#include <string>

#include "PlaceholderArt.h"

namespace respack {

// The client's bitmap fonts, drawn from the UI font: for each, APP_DIR/resources/fonts/
// <face>.atf (the glyph pictures packed into one texture, white, so text takes its field's
// colour) and <face>.fnt (the glyphs' places and metrics as BMFont XML).
ArtReport writeFontArt(const std::filesystem::path& appDir, const std::string& fontFile);

}  // namespace respack
