#pragma once

#include <cstdint>
#include <string>

#include "AtlasBuilder.h"
#include "Canvas.h"

// The small drawing steps the placeholder-art writers share.
namespace respack::art {

// The light text colour most placeholder captions use.
inline constexpr std::uint32_t LIGHT_TEXT = 0xffede4d1;
// The placeholder palette of the activity hub's cells and windows.
inline constexpr std::uint32_t PAPER = 0xfff4e6c8;
inline constexpr std::uint32_t WOOD = 0xff6b4424;
inline constexpr std::uint32_t GOLD = 0xffeea03e;
inline constexpr std::uint32_t LIGHT = LIGHT_TEXT;
inline constexpr std::uint32_t GREY = 0xff8a8a8a;
inline constexpr std::uint32_t RED = 0xffb03a2e;
inline constexpr std::uint32_t PRESSED = 0xff7a2a20;

// A box filled with one colour, inside a frame of another.
Canvas boxed(int w, int h, std::uint32_t fill, std::uint32_t border, int thickness = 3);
// The picture with the text centred on it.
Canvas labelled(const LabelFont& font, Canvas c, const std::string& text, float size,
                std::uint32_t colour = LIGHT_TEXT);
// The hint strip "tipSkin" of the second shared icon atlas, which several pages and windows
// centre a hint on: wide enough for the longest of them (the souls page's), tall enough for the
// training page's two lines.
Canvas tipSkin();
// The shared "shadow" of the second icon atlas, the frame under a list or a block of text: dark
// and opaque, so that the page's own picture never shows through behind what it holds.
Canvas listShade();
// An activity hub cell's backdrop: a framed board with a band across its top for its title.
Canvas hubBackdrop(std::uint32_t fill, std::uint32_t band);
// A host of the hub's games: a framed portrait with his name under it.
Canvas hubHost(const LabelFont& font, const std::string& name);
// Adds the picture unless the atlas already has one of that name (another writer drew it first).
void put(AtlasBuilder& atlas, const std::string& name, Canvas picture);

}  // namespace respack::art
