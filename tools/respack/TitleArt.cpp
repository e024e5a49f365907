/*
 * Draws the title pictures, frames and panels as plain labelled boxes. addTitleRegions adds to a
 * builder its caller fills and chooses the regions by atlas name, while addTitleAtlases fills
 * three builders of its own and hands each to the report with a path under resources/ui2. The
 * names are read once there and passed to titlePictures for all three, so a title carries the same
 * label in each atlas.
 */
#include "TitleArt.h"
#include "ArtParts.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include "engine/codec/Json.h"

namespace respack {

namespace {

constexpr std::uint32_t WOOD = 0xff6b4424;
constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t RED = 0xffb03a2e;
// The frames from the best (0) to the plainest (6).
constexpr std::uint32_t RANKS[] = {0xffff5030, 0xffffa020, 0xffd040ff, 0xff3080ff, 0xff40c060, 0xffc0c0c0, 0xff808080};
// This list, not the table, decides which titles get a picture: a table row with another id is
// ignored, and an id listed here without a row is labelled with its number.
constexpr int TITLES[] = {101,  102,  103,  104,  105,  106,  107,  1001, 1002,
                          1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011};

using art::boxed;
using art::labelled;
using art::put;

// The title names by id, from the table; empty without it.
std::map<int, std::string> titleNames(const std::filesystem::path& tablesDir) {
    std::map<int, std::string> names;
    if (tablesDir.empty()) return names;
    std::ifstream in(tablesDir / "ChengJiu.json");
    // With exceptions turned off, a missing or malformed file gives a value that is not an object,
    // so the map stays empty and the labels fall back to ids.
    const engine::codec::Json table = engine::codec::Json::parse(in, nullptr, false);
    if (!table.is_object()) return names;
    // Rows without a text name are skipped. A key that is not a number becomes 0 through atoi,
    // which no listed title uses.
    for (const auto& [id, row] : table.items())
        if (row.is_object() && row.contains("name") && row["name"].is_string())
            names[std::atoi(id.c_str())] = row["name"].get<std::string>();
    return names;
}

// Every title's picture, at the size the atlas shows it, labelled with the title's name (its
// id without one), small enough to fit across the picture.
void titlePictures(AtlasBuilder& atlas, const LabelFont& font, int size, const std::map<int, std::string>& names) {
    for (int id : TITLES) {
        const std::uint32_t fill = id > 1000 ? 0xff5a3060 : 0xff2a5a70;
        const auto named = names.find(id);
        const std::string label = named != names.end() ? named->second : std::to_string(id);
        std::size_t characters = 0;
        // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): a Chinese name of 12
        // bytes counts as 4, which keeps its text from being sized far too small.
        for (const unsigned char c : label) characters += (c & 0xC0) != 0x80 ? 1 : 0;
        // The text shares 85% of the width among its characters, up to a quarter of the size. At
        // size 80, four characters get min(20, 68 / 4) = 17 points, and two get the cap of 20.
        // Counting at least 1 avoids dividing by zero for an empty name.
        const float points =
            std::min(float(size) / 4, float(size) * 0.85f / float(std::max<std::size_t>(1, characters)));
        atlas.add("ChengJiu_" + std::to_string(id) + "_icon",
                  labelled(font, boxed(size, size, fill, LIGHT, 2), label, points));
    }
}

void caption(AtlasBuilder& atlas, const LabelFont& font, const std::string& name, const std::string& text) {
    atlas.add(name, labelled(font, Canvas(100, 36, 0x00000000), text, 26));
    atlas.add(name + "_down", labelled(font, Canvas(100, 36, 0x00000000), text, 26, GOLD));
}

}  // namespace

void addTitleRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font) {
    if (atlasName == "ui_icon") {
        // The bound must match RANKS, which has exactly the seven entries 0 to 6.
        for (int q = 0; q <= 6; ++q) {
            Canvas frame(100, 100, 0x40000000);
            frame.frame(0, 0, 100, 100, 6, RANKS[q]);
            put(atlas, "head_" + std::to_string(q), std::move(frame));
            put(atlas, "corner_bg_" + std::to_string(q), boxed(40, 26, 0xff201810, RANKS[q], 2));
        }
        put(atlas, "icon_qishi", labelled(font, boxed(30, 30, RED, LIGHT, 2), "势", 20));
        put(atlas, "icon_level", labelled(font, boxed(30, 30, 0xff805020, LIGHT, 2), "级", 20));
    }
    if (atlasName == "ui_icon2") {
        put(atlas, "infoBg", boxed(300, 400, 0xff30405a, GOLD, 6));
        put(atlas, "bookBg", boxed(150, 150, 0xff1a2838, GOLD, 4));
        put(atlas, "nameBg", boxed(220, 50, WOOD, GOLD, 3));
        put(atlas, "alphaBg", Canvas(60, 60, 0x80000000));
        put(atlas, "descBg2", boxed(60, 60, 0xfff0e2c0, GOLD, 3));
        put(atlas, "shadow", art::listShade());
        put(atlas, "tipSkin", art::tipSkin());
    }
}

void addTitleAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font,
                     const std::filesystem::path& tablesDir) {
    const std::filesystem::path ui2 = packRoot / "resources" / "ui2";
    const std::map<int, std::string> names = titleNames(tablesDir);
    AtlasBuilder page;
    page.add("title", labelled(font, boxed(300, 60, WOOD, GOLD, 4), "我的成就", 34, GOLD));
    titlePictures(page, font, 80, names);
    report.write(page, ui2 / "ui2_chenghao");

    AtlasBuilder info;
    // The region names are the same as in the page atlas but the pictures are larger, 130 instead
    // of 80, so each atlas needs its own builder.
    titlePictures(info, font, 130, names);
    caption(info, font, "text_ok", "确定");
    report.write(info, ui2 / "ui2_chenghao_desc");

    AtlasBuilder upgrade;
    titlePictures(upgrade, font, 80, names);
    caption(upgrade, font, "text_ok", "确定");
    caption(upgrade, font, "text_view", "查看");
    report.write(upgrade, ui2 / "ui2_chenghao_upgrade");
}

}  // namespace respack
