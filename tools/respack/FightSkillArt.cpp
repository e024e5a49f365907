/*
 * Draws the fight skills' clips as growing rectangles and writes each clip or picture set as an
 * atlas in the bigskill folder. writeFightSkillArt makes the dart and the group sweep itself, then
 * lets addClipSkills walk the client's own skill table, so the atlas keys and frame prefixes come
 * from the code that plays them. addContest adds the fixed pictures of the contest. burst draws
 * each frame and numbered gives it its two-digit name.
 */
#include "FightSkillArt.h"

#include <cstdio>
#include <string>
#include <vector>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"
#include "client/fight/skill/ClipSkillTable.h"

namespace respack {

namespace {

constexpr std::uint32_t LIGHT = 0xffede4d1;

// Pads to two digits, 1 giving "01" and 12 giving "12"; a longer number is kept whole. The buffer
// has room for any 32-bit int.
std::string numbered(const std::string& prefix, int n) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", n);
    return prefix + digits;
}

// A burst that grows frame by frame, with the frame's label.
Canvas burst(const LabelFont& font, int w, int h, int frame, int frames, std::uint32_t colour,
             const std::string& label) {
    Canvas c(w, h);
    // Half the width and height of the rectangle, with frames counted from 1. For 160 wide and 12
    // frames, frame 1 gives 80 * 2 / 13 = 12 and frame 12 gives 80. Multiplying before dividing
    // keeps the steps from rounding to zero. The last frame covers the picture, which is why
    // single pictures are asked for as frame 3 of 3.
    const int rx = w / 2 * (frame + 1) / (frames + 1), ry = h / 2 * (frame + 1) / (frames + 1);
    c.fill(w / 2 - rx, h / 2 - ry, 2 * rx, 2 * ry, colour);
    // The label is a quarter of the picture's height and stays the same size through the clip, so
    // in early frames it can stand out beyond the rectangle.
    if (!label.empty()) font.drawCentred(c, label, 0, 0, w, h, float(h) / 4, LIGHT);
    return c;
}

void addFrames(AtlasBuilder& atlas, const LabelFont& font, const std::string& prefix, int frames, int w, int h,
               std::uint32_t colour, const std::string& label = "") {
    for (int f = 1; f <= frames; ++f) atlas.add(numbered(prefix, f), burst(font, w, h, f, frames, colour, label));
}

// A repeatable colour per index at alpha e0. Index 0 gives 60, 140, 200 and index 1 gives 97, 193,
// 15, the blue having wrapped from 271. The odd factors bring a channel back to a former value
// only after 256 steps.
std::uint32_t colourOf(std::size_t i) {
    return 0xe0000000u | std::uint32_t((60 + i * 37) % 256) << 16 | std::uint32_t((140 + i * 53) % 256) << 8 |
           std::uint32_t((200 + i * 71) % 256);
}

// Writes one atlas for each table row except the group skill's, under the row's key.
void addClipSkills(ArtReport& report, const std::filesystem::path& folder, const LabelFont& font) {
    std::size_t i = 0;
    for (const auto& row : client::fight::skill::clipSkillRows()) {
        AtlasBuilder atlas;
        const std::string key = row.atlasKey;
        // Drops the first six characters of the class name. This runs before the group skill is
        // skipped, so the names of all rows must be at least that long, or substr throws.
        const std::string label = std::string(row.className).substr(6);
        // Skipping before the counter moves means the group row uses up no colour. Writing it here
        // would put a second atlas on the path of the group sweep.
        if (key == client::fight::skill::GROUP_SKILL_ATLAS) continue;  // drawn with the group skill
        // Such a row gets a single full-size picture named "<key>_1", without the two-digit number
        // of the clip frames.
        if (row.special == client::fight::skill::ClipSkillRow::Special::PICTURE_PER_TARGET)
            atlas.add(key + "_1", burst(font, 80, 40, 3, 3, colourOf(i), label));
        else
            // The thrown picture of one member is its eleventh frame, so every clip has twelve.
            addFrames(atlas, font, row.prefix(), 12, 160, 120, colourOf(i), label);
        report.write(atlas, folder / key);
        ++i;
    }
}

// Each set goes into its own builder and file. Most pictures here have no label, as the shapes and
// colours tell them apart.
void addContest(ArtReport& report, const std::filesystem::path& folder, const LabelFont& font) {
    AtlasBuilder deplete;
    addFrames(deplete, font, "hp_", 4, 60, 60, 0xc0e03030);
    addFrames(deplete, font, "mp_", 4, 60, 60, 0xc03060e0);
    report.write(deplete, folder / "deplete");
    AtlasBuilder bg;
    addFrames(bg, font, "bp_", 3, 64, 96, 0x80302040);
    report.write(bg, folder / "bp_bg");
    AtlasBuilder die;
    die.add("explode", burst(font, 120, 120, 3, 3, 0xe0ff8020, "爆"));
    die.add("pour", burst(font, 40, 80, 3, 3, 0xc0a01010, ""));
    // The half side grows as 40 * (f + 1) / 7, from 11 in the first frame to 40 in the sixth.
    for (int f = 1; f <= 6; ++f) die.add(numbered("die_", f), burst(font, 80, 80, f, 6, 0xd0c01818, ""));
    report.write(die, folder / "die");
    AtlasBuilder highlight;
    highlight.add("highlight", burst(font, 32, 32, 1, 1, 0x80ffffff, ""));
    report.write(highlight, folder / "highlight");
    AtlasBuilder bars;
    // The back is 34 high and its frame 2 thick, which leaves 30 inside, the height of the two
    // bars. In width the bars equal the whole back, frame included.
    Canvas back(270, 34, 0xc0101018);
    back.frame(0, 0, 270, 34, 2, LIGHT);
    bars.add("bg", std::move(back));
    bars.add("hp", Canvas(270, 30, 0xffd03030));
    bars.add("mp", Canvas(270, 30, 0xff3060d0));
    report.write(bars, folder / "bp");
}

}  // namespace

ArtReport writeFightSkillArt(const std::filesystem::path& packRoot, const std::string& fontFile) {
    ArtReport report;
    LabelFont font(fontFile);
    const std::filesystem::path folder = packRoot / "resources" / "skills" / "bigskill";
    AtlasBuilder dart;
    dart.add("feibiao_1", burst(font, 100, 40, 3, 3, 0xffc0c0d0, "镖"));
    report.write(dart, folder / "feibiao");
    AtlasBuilder group;
    // The sweep is named from the client's constant, as is its folder entry below, so the two
    // cannot drift apart.
    addFrames(group, font, std::string(client::fight::skill::GROUP_SKILL_ATLAS) + "_", 6, 640, 300, 0xa0f0a020, "群");
    report.write(group, folder / client::fight::skill::GROUP_SKILL_ATLAS);
    addClipSkills(report, folder, font);
    addContest(report, folder, font);
    report.checkGlyphs(font);
    return report;
}

}  // namespace respack
