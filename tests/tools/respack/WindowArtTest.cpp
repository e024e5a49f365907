/*
 * Writes the placeholder art with the UI font and checks that the tutorial and common window
 * atlases name the regions listed for them. Only the XML of each atlas is read here; the image
 * files are not decoded.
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

TEST(WindowArtTest, TheTutorialAndTheCommonWindowsFindEveryRegionTheyName) {
    const fs::path dir = fs::temp_directory_path() / ("respack-windows-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const auto report =
        respack::writePlaceholderArt(dir / "app", dir / "pack", engine::display::FontLibrary::instance().uiFontPath());
    ASSERT_TRUE(report.ok());
    const struct {
        const char* atlas;
        std::vector<std::string> regions;
    } cases[] = {
        {"ui_guide2", {"npc", "text_skin", "circle", "arrow"}},
        {"ui_popupwindow",
         {"popup_bg", "contentSkin", "btn_close_upskin", "btn_close_downskin", "text_ok", "text_close", "text_view"}},
        {"ui_icon", {"btn_red_big", "btn_red_big_down", "btn_yellow_big", "btn_yellow_big_down", "radio_big"}},
        {"ui_icon2", {"numBg_input", "descBg2"}},
    };
    for (const auto& c : cases) {
        std::ifstream in(dir / "pack" / "resources" / "ui" / (std::string(c.atlas) + ".xml"));
        // A missing file gives an empty text, so the failure appears at the check of the atlas
        // below.
        const std::string xml{std::istreambuf_iterator<char>(in), {}};
        // A plain texture of 4096 by 4096 serves as the sheet, since only the region names matter
        // and no pixel is compared.
        const auto a =
            engine::display::TextureAtlas::fromXml(engine::display::Texture::solid(0xffffffff, 4096, 4096), xml);
        ASSERT_TRUE(a) << c.atlas;
        for (const auto& region : c.regions) EXPECT_NE(a->getTexture(region), nullptr) << c.atlas << " " << region;
    }
    fs::remove_all(dir);
}

}  // namespace
