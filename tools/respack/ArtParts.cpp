/*
 * Composes the placeholder pictures from filled rectangles, frames and centred text. The helpers
 * take and return a Canvas by value, so they nest: hubHost draws its portrait and passes it
 * through labelled for the name.
 */
#include "ArtParts.h"

#include <utility>

namespace respack::art {

Canvas boxed(int w, int h, std::uint32_t fill, std::uint32_t border, int thickness) {
    Canvas c(w, h, fill);
    c.frame(0, 0, w, h, thickness, border);
    return c;
}

Canvas tipSkin() {
    constexpr std::uint32_t GROUND = 0xff182838;
    return boxed(540, 66, GROUND, GOLD, 2);
}

Canvas listShade() { return boxed(60, 60, 0xff1e1813, 0xff0c0906, 4); }

Canvas labelled(const LabelFont& font, Canvas c, const std::string& text, float size, std::uint32_t colour) {
    font.drawCentred(c, text, 0, 0, c.width(), c.height(), size, colour);
    return c;
}

void put(AtlasBuilder& atlas, const std::string& name, Canvas picture) {
    if (!atlas.has(name)) atlas.add(name, std::move(picture));
}

Canvas hubBackdrop(std::uint32_t fill, std::uint32_t band) {
    Canvas bg = boxed(600, 680, fill, GOLD, 6);
    // The band keeps the same margin left and right: 16 + 568 + 16 = 600, which also clears the 6
    // pixel frame.
    bg.fill(16, 16, 568, 60, band);
    return bg;
}

Canvas hubHost(const LabelFont& font, const std::string& name) {
    Canvas portrait = boxed(160, 200, 0xff7a4a2a, GOLD, 4);
    portrait.fill(40, 30, 80, 90, 0xfff0d0b0);
    return labelled(font, std::move(portrait), name, 26, GOLD);
}

}  // namespace respack::art
