#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "PlaceholderArt.h"

namespace respack {

class LabelFont;

// One development clip: its name, its length, and the symbols its user replaces (groups that
// show a placeholder until a picture takes their place), over a labelled panel.
struct EffectClip {
    std::string name;
    int frames;
    std::vector<std::string> symbols;
    std::uint32_t colour;
    // The panel's size: the board's small effects stay within a square.
    int width = 200;
    int height = 80;
    // Where the art is drawn round, in clip units: a clip its user moves by its own offset
    // carries the opposite one, so the art lands where the real art does.
    double originX = 0;
    double originY = 0;
    // Symbols drawn at a fixed place (their top left, from the origin) rather than on the ring.
    struct Place {
        std::string symbol;
        double x;
        double y;
    };
    std::vector<Place> placed{};
};

// Writes FOLDER/NAME-clipData.xml beside FOLDER/NAME.atf.
bool writeEffectClip(const EffectClip& clip, const LabelFont& font, const std::filesystem::path& folder,
                     std::string& error);

// The development clips of the named UI effects, one per effect name of the catalogue, under
// PACK_ROOT/resources/effects/uieffects/ (NAME-clipData.xml with its atlas described inside,
// beside NAME.atf), each carrying the symbols its effect puts pictures in; the picture sheets
// the effects read (round numbers, strengthening levels and captions, the hands, the recruit
// and prayer backgrounds), and the total-damage sheet of the skill clips.
ArtReport writeEffectArt(const std::filesystem::path& packRoot, const std::string& fontFile);

// The effect names the clips are written for.
const std::vector<std::string>& effectClipNames();

}  // namespace respack
