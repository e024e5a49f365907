/*
 * Draws the sign-in pictures: a tick for the shared "ui_icon", which the caller writes, and two
 * atlases written here, one for the seven-day sign-in and one for the month calendar.
 */
#include "SignArt.h"
#include "ArtParts.h"

#include <utility>

namespace respack {

namespace {

constexpr std::uint32_t WOOD = 0xff6b4424;
constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t GREY = 0xff8a8a8a;
constexpr std::uint32_t RED = 0xffb03a2e;
constexpr std::uint32_t GREEN = 0xff3c8c3c;

using art::boxed;
using art::labelled;

}  // namespace

void addSignRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font) {
    // Tests for the region first, so a "check" drawn by a feature that ran earlier on this atlas
    // stays as it is.
    if (atlasName == "ui_icon" && !atlas.has("check"))
        atlas.add("check", labelled(font, boxed(88, 58, 0xff2a5a2a, GOLD, 3), "✔", 40, 0xff80ff80));
}

void addSignAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    const std::filesystem::path resources = packRoot / "resources";
    AtlasBuilder week;
    week.add("btn_get", labelled(font, boxed(120, 56, RED, LIGHT), "领取", 28));
    week.add("btn_get_disabled", labelled(font, boxed(120, 56, GREY, LIGHT), "领取", 28));
    week.add("lingqu", labelled(font, boxed(100, 56, 0x00000000, GREEN, 4), "已领取", 24, GREEN));
    report.write(week, resources / "ui" / "ui_qiandao");

    AtlasBuilder month;
    Canvas grid(480, 460, 0xfff4e6c8);
    // Eight lines bound seven rows of 64 pixels: the first is at y = 4 and the last at 4 + 7 * 64
    // = 452, inside the height of 460.
    for (int row = 0; row <= 7; ++row) grid.fill(8, 4 + row * 64, 464, 2, WOOD);
    month.add("grid", std::move(grid));
    month.add("btn_nosign", boxed(88, 58, 0xff101010, WOOD, 2));
    const char* tiers[][2] = {
        {"pack7_skin", "7天"}, {"pack14_skin", "14天"}, {"pack21_skin", "21天"}, {"pack31_skin", "整月"}};
    // Each inner pair is a region name and its label, unpacked here into name and text.
    for (const auto& [name, text] : tiers)
        month.add(name, labelled(font, boxed(90, 90, 0xffc08030, GOLD, 4), text, 26));
    month.add("pack_open", labelled(font, boxed(90, 90, GREY, LIGHT, 4), "已开", 26));
    report.write(month, resources / "ui3" / "ui3_sign");
}

}  // namespace respack
