/*
 * Draws the common windows' regions and the tutorial overlay's atlas from filled boxes, centred
 * text and two shapes computed pixel by pixel or row by row. addWindowRegions only adds to the
 * builder it is given, leaving the writing to its caller, whereas addGuideAtlas builds its atlas
 * and writes it through the report.
 */
#include "WindowArt.h"

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

namespace {

// The yellow buttons: a deep amber, on which their light captions read.
constexpr std::uint32_t AMBER = 0xff8c6414;
constexpr std::uint32_t PAPER = 0xfff4e6c8;
constexpr std::uint32_t WOOD = 0xff6b4424;
constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t RED = 0xffb03a2e;

Canvas boxed(int w, int h, std::uint32_t fill, std::uint32_t border, int thickness) {
    Canvas c(w, h, fill);
    c.frame(0, 0, w, h, thickness, border);
    return c;
}

Canvas caption(const LabelFont& font, const std::string& text, std::uint32_t colour) {
    Canvas c(110, 40);
    font.drawCentred(c, text, 0, 0, c.width(), c.height(), 30, colour);
    return c;
}

void addPopupWindowRegions(AtlasBuilder& atlas, const LabelFont& font) {
    atlas.add("popup_bg", boxed(560, 790, PAPER, WOOD, 12));
    atlas.add("contentSkin", boxed(450, 520, 0xfffaf3e0, GOLD, 4));
    Canvas close = boxed(60, 60, RED, LIGHT, 4);
    font.drawCentred(close, "X", 0, 0, 60, 60, 36, LIGHT);
    atlas.add("btn_close_upskin", close);
    atlas.add("btn_close_downskin", boxed(60, 60, WOOD, LIGHT, 4));
    for (const auto& [name, text] : {std::pair<const char*, const char*>{"text_ok", "确定"},
                                     std::pair<const char*, const char*>{"text_close", "关闭"},
                                     std::pair<const char*, const char*>{"text_view", "查看"}}) {
        atlas.add(name, caption(font, text, LIGHT));
        // The name is a plain character pointer, so it must become a std::string before the suffix
        // can be appended.
        atlas.add(std::string(name) + "_down", caption(font, text, GOLD));
    }
}

void addIconRegions(AtlasBuilder& atlas) {
    // Both button colours turn to the same wood fill in their "_down" skin, at an unchanged size.
    atlas.add("btn_red_big", boxed(180, 70, RED, LIGHT, 3));
    atlas.add("btn_red_big_down", boxed(180, 70, WOOD, LIGHT, 3));
    atlas.add("btn_yellow_big", boxed(180, 70, AMBER, LIGHT, 3));
    atlas.add("btn_yellow_big_down", boxed(180, 70, WOOD, LIGHT, 3));
}

void addIcon2Regions(AtlasBuilder& atlas) {
    atlas.add("numBg_input", boxed(60, 60, 0xfffffdf5, WOOD, 3));
    // TitleArt.cpp draws a region of this name for the same atlas with the same size and colours;
    // change both together.
    atlas.add("descBg2", boxed(60, 60, 0xfff0e2c0, GOLD, 3));
}

// Paints the pixels whose distance from the centre lies between the inner and outer radius. For
// size 120 and thickness 10 the centre is 59.5, midway between the two middle pixels, and the
// radii are 50 and 60. The gap then covers columns 50 to 69 and rows 0 to 10: the extra row is
// needed because the curve dips below row 9 at the gap's sides.
Canvas ring(int size, int thickness, std::uint32_t colour) {
    Canvas c(size, size);
    const float centre = (size - 1) / 2.0f;
    const float outer = size / 2.0f;
    const float inner = outer - thickness;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = x - centre, dy = y - centre;
            const float d2 = dx * dx + dy * dy;
            if (d2 <= outer * outer && d2 >= inner * inner) c.fill(x, y, 1, 1, colour);
        }
    // A gap, so the turning shows.
    c.fill(size / 2 - thickness, 0, thickness * 2, thickness + 1, 0);
    return c;
}

Canvas arrow(int w, int h, std::uint32_t colour) {
    Canvas c(w, h);
    // A shaft and a head pointing down, at the circle below it.
    c.fill(w / 2 - w / 8, 0, w / 4, h * 3 / 5, colour);
    // Taking the remainder keeps shaft and head together exactly h rows high whatever the division
    // drops: 80 gives 48 and 32.
    const int head = h - h * 3 / 5;
    for (int row = 0; row < head; ++row) {
        // Multiplying before dividing keeps the slope in whole numbers. At width 60 the half width
        // runs from 30 in the first row to 1 in row 30 and 0 in the last, so the tip ends one row
        // early.
        const int half = (w / 2) * (head - row) / head;
        c.fill(w / 2 - half, h * 3 / 5 + row, half * 2, 1, colour);
    }
    return c;
}

}  // namespace

void addWindowRegions(AtlasBuilder& atlas, const std::string& atlasName, const LabelFont& font) {
    if (atlasName == "ui_popupwindow") addPopupWindowRegions(atlas, font);
    if (atlasName == "ui_icon") addIconRegions(atlas);
    if (atlasName == "ui_icon2") addIcon2Regions(atlas);
}

void addGuideAtlas(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    AtlasBuilder atlas;
    Canvas npc = boxed(180, 260, 0xff3f7fa3, WOOD, 6);
    font.drawCentred(npc, "向导", 0, 0, 180, 260, 40, LIGHT);
    atlas.add("npc", npc);
    atlas.add("text_skin", boxed(380, 180, PAPER, WOOD, 6));
    atlas.add("circle", ring(120, 10, GOLD));
    atlas.add("arrow", arrow(60, 80, RED));
    const std::filesystem::path base = packRoot / "resources" / "ui" / "ui_guide2";
    report.write(atlas, base);
}

}  // namespace respack
