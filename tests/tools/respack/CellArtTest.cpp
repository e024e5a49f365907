/*
 * Writes the placeholder art into a temporary directory and checks that the shared interface
 * atlases name the regions listed here. Only each atlas's XML is read back; its regions are looked
 * up over a plain texture, so the check covers names and not pixels.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "PlaceholderArt.h"
#include "engine/display/FontLibrary.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace {

namespace fs = std::filesystem;

TEST(CellArtTest, TheSharedAtlasesHoldEveryRegionTheIconCellsName) {
    const fs::path dir = fs::temp_directory_path() / ("respack-cells-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // The writer takes two roots, and the atlases checked below are read from the second, "pack".
    const auto report =
        respack::writePlaceholderArt(dir / "app", dir / "pack", engine::display::FontLibrary::instance().uiFontPath());
    ASSERT_TRUE(report.ok());
    auto atlas = [&](const char* name) {
        // A file that can't be opened gives an empty text here, so a missing atlas shows up in the
        // checks of the loop and not at this line.
        std::ifstream in(dir / "pack" / "resources" / "ui" / (std::string(name) + ".xml"));
        const std::string xml{std::istreambuf_iterator<char>(in), {}};
        return engine::display::TextureAtlas::fromXml(engine::display::Texture::solid(0xffffffff, 4096, 4096), xml);
    };
    // Pairs an atlas's file name, without its extension, with the regions it must hold; a new
    // region for an existing atlas is one more string in its list.
    const struct {
        const char* atlas;
        std::vector<std::string> regions;
    } cases[] = {
        {"ui_icon",
         {"head_1",
          "head_2",
          "head_3",
          "head_4",
          "head_5",
          "chengBian",
          "icon_soul",
          "mask_suipian",
          "keying_mask",
          "keying_enhance_icon",
          "keying_trigger_icon",
          "keying_crit_icon",
          "keying_aoe_icon",
          "keying_attack_icon",
          "keying_defence_icon",
          "keying_hp_icon",
          "keying_violent_icon",
          "keying_mp_icon",
          "yuanbao_l",
          "yuanbao",
          "yuanbao_b",
          "yuanbao_la",
          "yinbi_s",
          "yinbi",
          "yinbi_b",
          "bg_point",
          "icon_skill_apt_1",
          "icon_skill_apt_3",
          "icon_fruitType_2",
          "keying_icon"}},
        {"ui_role_head", {"role_head_1", "role_head_2"}},
        {"ui_icon_jinglian", {"icon_right_down_1_1", "icon_right_down_9_3"}},
    };
    for (const auto& c : cases) {
        const auto a = atlas(c.atlas);
        // Stops the test at an atlas that didn't load, because the next line dereferences it. The
        // region check only records a failure, so one run reports all the missing names of an
        // atlas.
        ASSERT_TRUE(a) << c.atlas;
        for (const auto& region : c.regions) EXPECT_NE(a->getTexture(region), nullptr) << c.atlas << " " << region;
    }
    fs::remove_all(dir);
}

}  // namespace
