#pragma once

#include <cstdint>
#include <string>

#include "AtlasBuilder.h"
#include "Canvas.h"

// The small drawing steps the placeholder-art writers share.
namespace respack::art {

// The light text colour most placeholder captions use.
inline constexpr std::uint32_t LIGHT_TEXT = 0xffede4d1;

// A box filled with one colour, inside a frame of another.
Canvas boxed(int w, int h, std::uint32_t fill, std::uint32_t border, int thickness = 3);
// The picture with the text centred on it.
Canvas labelled(const LabelFont& font, Canvas c, const std::string& text, float size,
                std::uint32_t colour = LIGHT_TEXT);
// The hint strip "tipSkin" of the second shared icon atlas, which several pages and windows
// centre a hint on: wide enough for the longest of them (the souls page's), tall enough for the
// training page's two lines.
Canvas tipSkin();
// Adds the picture unless the atlas already has one of that name (another writer drew it first).
void put(AtlasBuilder& atlas, const std::string& name, Canvas picture);

}  // namespace respack::art
