#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Canvas.h"

namespace respack {

// The development pack's generated art: flat shapes with labels in the UI font.
class AtlasBuilder;

struct ArtReport {
    std::vector<std::string> written;
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
    // Writes the atlas to BASE.{xml,atf} and records it, or its error.
    void write(const AtlasBuilder& atlas, const std::filesystem::path& base);
    // An error for every character the font's labels asked for that it has no glyph for: the
    // picture would show an empty box where the player expects a word.
    void checkGlyphs(const LabelFont& font);
};

// The welcome atlas goes to APP_DIR/resources/wel/wel.{xml,atf} (the start-up screen reads it
// from the app folder only); the shared UI atlases to PACK_ROOT/resources/ui/<name>.{xml,atf}.
// With the static tables' folder, pictures that stand for a table's rows (the titles) carry the
// rows' names; without it they carry their ids.
ArtReport writePlaceholderArt(const std::filesystem::path& appDir, const std::filesystem::path& packRoot,
                              const std::string& fontFile, const std::filesystem::path& tablesDir = {});

// The names of the shared atlases the UI root loads at start.
const std::vector<std::string>& sharedAtlasNames();

}  // namespace respack
