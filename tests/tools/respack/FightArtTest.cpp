/*
 * Writes the fight art into a temporary folder, then reads each atlas back and looks up regions by
 * name. A table pairs an atlas path, relative to the resources folder and without an extension,
 * with the region names expected in it. A region renamed on one side only therefore fails here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "AtlasBuilder.h"
#include "AtlasFiles.h"
#include "FightArt.h"
#include "PlaceholderArt.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace {

namespace fs = std::filesystem;

using respacktest::readAtlas;

TEST(FightArtTest, EveryFightAtlasHoldsTheRegionsThePagesName) {
    const fs::path dir = fs::temp_directory_path() / ("respack-fight-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // The font path names no file, yet the report must still be ok: the art has to be written
    // without a font.
    const auto report = respack::writeFightArt(dir, "/no/such/font.ttf");
    ASSERT_TRUE(report.ok()) << report.errors.front();
    struct Case {
        const char* base;
        std::vector<std::string> regions;
    };
    const Case cases[] = {
        {"ui/ui_fight",
         {"role_s", "role_a", "role_b", "role_c", "die", "xianshou", "qishi1_bg", "qishi2_bg", "btn_jump_no",
          "btn_jump"}},
        {"skills/bigskill/CommonAttack", {"CommonAttack_01", "CommonAttack_04"}},
        {"skills/bigskill/shouji01", {"shouji01_01", "shouji01_04"}},
        {"effects/effectnames/effectnames", {"baoji", "gedang", "shanbi"}},
        {"ui/ui_quest_bg_1", {"bg"}},
        {"ui/ui_quest_bg_27", {"bg"}},
        {"ui/ui_quest_bg_xianren", {"bg"}},
        {"ui/ui_quest_bg_xuezhan", {"bg"}},
        {"ui/ui_quest_bg_drusklaixi", {"bg"}},
        {"ui/ui_fightresult",
         {"fight_black", "title_win", "title_fail", "win_1", "win_3", "fail_1", "fail_3", "btn_strength",
          "btn_strength_down"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        const auto atlas = readAtlas(dir / "resources" / c.base);
        // Ends the test at an atlas that cannot be read, since the next line dereferences it.
        ASSERT_NE(atlas, nullptr);
        for (const auto& region : c.regions) EXPECT_NE(atlas->getTexture(region), nullptr) << region;
    }
    // The case above names only frames 01 and 04; the exact count shows two more under the prefix
    // and no fifth.
    EXPECT_EQ(readAtlas(dir / "resources/skills/bigskill/CommonAttack")->getTextures("CommonAttack_").size(), 4u);
    fs::remove_all(dir);
}

}  // namespace
