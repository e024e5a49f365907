/*
 * Draws the generated atlases and gathers the outcome in one ArtReport. writePlaceholderArt opens
 * the font, writes the welcome atlas and the shared ones, then hands report, target folder and
 * font to one feature builder after another. A shared atlas is filled by a chain of feature
 * functions working on the same AtlasBuilder and is written once, after the last of them. A failed
 * write is recorded and the run goes on, so the report's ok() is final only when the function
 * returns. The font is shared state as well: it remembers the characters that labels asked for,
 * which is why the glyph check comes last.
 */
#include "PlaceholderArt.h"

#include <cstdio>

#include "AtlasBuilder.h"
#include "BagArt.h"
#include "Canvas.h"
#include "EquipArt.h"
#include "GrowthArt.h"
#include "WidgetArt.h"
#include "CellArt.h"
#include "FightArt.h"
#include "NoticeArt.h"
#include "WindowArt.h"
#include "HomeArt.h"
#include "ArenaArt.h"
#include "SkillScreenArt.h"
#include "PayArt.h"
#include "RewardArt.h"
#include "TitleArt.h"
#include "SignArt.h"
#include "BattleArt.h"
#include "BloodBattleArt.h"
#include "FragmentArt.h"
#include "ChanceGamesArt.h"
#include "HubArt.h"
#include "ShopArt.h"
#include "SocialArt.h"
#include "ChanceTrainingArt.h"
#include "StoryArt.h"
#include "GuildAffairsArt.h"
#include "GuildWarArt.h"
#include "GuildArt.h"
#include "RenDaoArt.h"
#include "TeamArt.h"

namespace respack {

// Looks at what the font has been asked to draw so far, so labels drawn after this call are not
// covered. An unreadable font is left out: writePlaceholderArt has already put a note about it in
// the written list, and art without labels still counts as ok.
void ArtReport::checkGlyphs(const LabelFont& font) {
    const std::vector<int> missing = font.missingGlyphs();
    if (!font.ok() || missing.empty()) return;
    std::string codes;
    for (int cp : missing) {
        char hex[16];
        // Pads to at least four hex digits and uses more when needed: 0x2192 gives " U+2192" and
        // 0x1F600 gives " U+1F600". The longest result, with eight digits and the terminator, is
        // 12 bytes and fits the buffer. The leading space separates the codes in the message.
        std::snprintf(hex, sizeof hex, " U+%04X", unsigned(cp));
        codes += hex;
    }
    errors.push_back("labels use characters the font has no glyph for (each would show as an empty box):" + codes);
}

// Adds one entry per call, to the list of written paths or to the errors. A failure does not stop
// the caller, so the atlases after it are still attempted.
void ArtReport::write(const AtlasBuilder& atlas, const std::filesystem::path& base) {
    std::string error;
    if (atlas.write(base, error))
        written.push_back(base.string());
    else
        errors.push_back(error);
}

namespace {

// Colours are 0xAARRGGBB with the opacity in the top byte: ff is opaque, and the 0x80ffffff used
// for the background's label is about half see-through.
constexpr std::uint32_t SEA = 0xff1d4e6b;
constexpr std::uint32_t DEEP = 0xff12324a;
constexpr std::uint32_t SAND = 0xffe8cf94;
constexpr std::uint32_t WOOD = 0xff6b4424;
constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t LIGHT = 0xffede4d1;

Canvas panel(int w, int h, std::uint32_t fill, std::uint32_t border, int thickness) {
    Canvas c(w, h, fill);
    c.frame(0, 0, w, h, thickness, border);
    return c;
}

// Takes the canvas by value, so a freshly made panel can be passed straight in and handed back
// with the text centred over its full area.
Canvas labelled(const LabelFont& font, Canvas c, const std::string& text, float size, std::uint32_t colour) {
    font.drawCentred(c, text, 0, 0, c.width(), c.height(), size, colour);
    return c;
}

Canvas background(const LabelFont& font) {
    Canvas c(320, 480, SEA);
    // Horizon bands and an island: enough to see the picture cover the stage.
    c.fill(0, 0, 320, 160, 0xff3f7fa3);
    // Six bands, 6 pixels high, at y = 200, 240 and so on down to 400.
    for (int i = 0; i < 6; ++i) c.fill(0, 200 + i * 40, 320, 6, DEEP);
    // Painted after the bands, because later fills cover earlier ones: the sand (y 330 to 370)
    // hides part of the band at 360, and the trunk ends at 330, where the sand begins.
    c.fill(180, 330, 110, 40, SAND);
    c.fill(225, 270, 12, 60, WOOD);
    font.drawCentred(c, "开发用资源", 0, 100, 320, 40, 20, 0x80ffffff);
    return c;
}

void addWelcome(ArtReport& report, const std::filesystem::path& appDir, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("bg", background(font));
    atlas.add("logo", labelled(font, panel(400, 160, WOOD, GOLD, 6), "Tolvane", 72, GOLD));
    atlas.add("progress_bg", panel(480, 36, DEEP, LIGHT, 3));
    atlas.add("progress_bar", Canvas(480, 36, GOLD));
    atlas.add("popupBg", panel(500, 300, 0xf0f4e6c8, WOOD, 8));
    atlas.add("btn_ok", labelled(font, panel(160, 64, 0xff3c8c3c, LIGHT, 3), "确定", 30, LIGHT));
    atlas.add("btn_cancel", labelled(font, panel(160, 64, 0xff8c3c3c, LIGHT, 3), "取消", 30, LIGHT));
    std::filesystem::path base = appDir / "resources" / "wel" / "wel";
    report.write(atlas, base);
}

// Offers each shared atlas to each of these features in turn. A feature compares the name and adds
// regions to the atlases it knows: addRenDaoRegions, for one, draws for "ui_icon" and
// "ui_popupwindow" and ignores the other names. The order matters where two features want the same
// region name, since addSignRegions, for example, leaves a "check" that is already there.
void addShared(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    for (const std::string& name : sharedAtlasNames()) {
        AtlasBuilder atlas;
        // Gives the atlas at least one region even when no feature draws for it, labelled with the
        // atlas's own name.
        atlas.add("placeholder", labelled(font, panel(128, 64, DEEP, GOLD, 2), name, 16, LIGHT));
        addWidgetRegions(atlas, name, font);
        addCellArt(name, atlas, font);
        addFightSharedRegions(atlas, name, font);
        addNoticeArt(name, atlas, font);
        addWindowRegions(atlas, name, font);
        addHomeRegions(name, atlas, font);
        addEquipRegions(name, atlas, font);
        addStoryRegions(name, atlas, font);
        addTeamRegions(name, atlas, font);
        addArenaRegions(name, atlas, font);
        addPayRegions(name, atlas, font);
        addBagSharedRegions(name, atlas, font);
        addGrowthRegions(name, atlas, font);
        addSkillSharedRegions(name, atlas, font);
        addRewardRegions(name, atlas, font);
        addTitleRegions(name, atlas, font);
        addSignRegions(name, atlas, font);
        addHubRegions(name, atlas, font);
        addRenDaoRegions(name, atlas, font);
        addSocialRegions(name, atlas, font);
        addBloodBattleRegions(name, atlas, font);
        addGuildRegions(name, atlas, font);
        addGuildWarRegions(name, atlas, font);
        std::filesystem::path base = packRoot / "resources" / "ui" / name;
        report.write(atlas, base);
    }
}

}  // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// addShared writes one atlas per entry, in this order.
const std::vector<std::string>& sharedAtlasNames() {
    static const std::vector<std::string> names{"ui_index",       "ui_role_head", "ui_icon",      "ui_icon2",
                                                "ui_icon3",       "ui_number",    "ui_czyl_icon", "ui_icon_jinglian",
                                                "ui_popupwindow", "ui_bottom"};
    return names;
}

ArtReport writePlaceholderArt(const std::filesystem::path& appDir, const std::filesystem::path& packRoot,
                              const std::string& fontFile, const std::filesystem::path& tablesDir) {
    ArtReport report;
    // One font object serves the whole run, so the characters missed by the different builders end
    // up in a single check.
    LabelFont font(fontFile);
    // Without the font the shapes are still drawn; the labels are the only loss.
    if (!font.ok()) report.written.push_back("(no labels: cannot read the font " + fontFile + ")");
    addWelcome(report, appDir, font);
    addShared(report, packRoot, font);
    addTabAtlas(report, packRoot, font);
    writeNoticeAtlases(report, packRoot, font);
    addGuideAtlas(report, packRoot, font);
    addHomeAtlases(report, packRoot, font);
    addEquipAtlases(report, packRoot, font);
    addStoryAtlases(report, packRoot, font);
    addTeamAtlases(report, packRoot, font);
    addArenaAtlases(report, packRoot, font);
    addGrowthAtlases(report, packRoot, font);
    addSkillAtlases(report, packRoot, font);
    addPayAtlases(report, packRoot, font);
    addRewardAtlases(report, packRoot, font);
    // The one builder here that also gets the tables' folder; the path may be empty, as it is by
    // default.
    addTitleAtlases(report, packRoot, font, tablesDir);
    addSignAtlases(report, packRoot, font);
    addHubAtlases(report, packRoot, font);
    addChanceGameAtlases(report, packRoot, font);
    addShopAtlases(report, packRoot, font);
    addRenDaoAtlases(report, packRoot, font);
    addSocialAtlases(report, packRoot, font);
    addBloodBattleAtlases(report, packRoot, font);
    addFragmentAtlases(report, packRoot, font);
    addChanceTrainingAtlases(report, packRoot, font);
    addGuildAtlases(report, packRoot, font);
    addGuildAffairsAtlases(report, packRoot, font);
    addGuildWarAtlases(report, packRoot, font);
    addBattleAtlases(report, packRoot, font);
    // Has to stay behind the last builder, or the labels drawn after it would go unchecked.
    report.checkGlyphs(font);
    return report;
}

}  // namespace respack
