/*
 * Checks the placeholder art and the pack archive by decoding them with the engine's own classes.
 * Two tests read atlas files back as a texture and a region table, and look at single pixels. The
 * third packs a small stage folder, extracts the archive and compares its version file with the
 * extracted files. Each test works in a folder of its own from the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "AtlasBuilder.h"
#include "PackWriter.h"
#include "PlaceholderArt.h"
#include "engine/codec/Json.h"
#include "engine/codec/Md5.h"
#include "engine/codec/ZipExtractor.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/TextureSource.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary, so the bytes arrive unchanged. A file that cannot be opened gives an empty
// string, and the failure shows in the check that uses the text.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Gives each test an empty folder. Its name joins the process id and the test's name, so tests run
// side by side in several processes do not delete each other's files.
class PackTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("respack-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left behind.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(PackTest, WelcomeAtlasDecodesWithEveryRegionAndItsColours) {
    auto report = respack::writePlaceholderArt(dir / "app", dir / "stage/andResources", "/no/such/font.ttf");
    ASSERT_TRUE(report.ok());
    const std::string atf = readFile(dir / "app/resources/wel/wel.atf");
    std::string error;
    auto texture =
        engine::display::Texture::fromAtf({reinterpret_cast<const std::uint8_t*>(atf.data()), atf.size()}, &error);
    ASSERT_TRUE(texture) << error;
    auto atlas = engine::display::TextureAtlas::fromXml(texture, readFile(dir / "app/resources/wel/wel.xml"), &error);
    ASSERT_TRUE(atlas) << error;
    for (const char* region : {"bg", "logo", "progress_bg", "progress_bar", "popupBg", "btn_ok", "btn_cancel"})
        EXPECT_TRUE(atlas->getTexture(region)) << region;
    // The bar's fill is flat gold: block compression keeps it within a few steps.
    auto bar = atlas->getTexture("progress_bar");
    // The region's position is in sheet pixels, so the sheet is read directly. Stepping 8 pixels
    // in from the corner keeps the sample away from the picture's edge.
    const std::uint32_t pixel = texture->source()->pixel(int(bar->region().x) + 8, int(bar->region().y) + 8);
    // Red may lie between 230 and 246, which is 0xee (238) give or take 8.
    EXPECT_NEAR(int((pixel >> 24) & 0xff), 0xee, 8);  // 0xRRGGBBAA
    EXPECT_NEAR(int((pixel >> 16) & 0xff), 0xa0, 8);
    for (const std::string& name : respack::sharedAtlasNames())
        EXPECT_TRUE(fs::exists(dir / "stage/andResources/resources/ui" / (name + ".atf"))) << name;
}

// A picture drawn larger than it is samples half a texel past its edge: the gap next to it
// repeats the edge's colour, not the transparent sheet (a dark seam on smoothed renderers).
TEST_F(PackTest, AtlasGapsRepeatTheEdgesOfTheirPictures) {
    respack::AtlasBuilder builder;
    // A canvas colour has its alpha in the top byte (0xffff0000 is opaque red), while a decoded
    // pixel has it in the lowest. That is why red is read below with a shift of 24 and blue with
    // 8.
    builder.add("red", respack::Canvas(12, 12, 0xffff0000));
    builder.add("blue", respack::Canvas(8, 8, 0xff0000ff));
    std::string error;
    ASSERT_TRUE(builder.write(dir / "sheet", error)) << error;
    const std::string atf = readFile(dir / "sheet.atf");
    auto texture =
        engine::display::Texture::fromAtf({reinterpret_cast<const std::uint8_t*>(atf.data()), atf.size()}, &error);
    ASSERT_TRUE(texture) << error;
    auto atlas = engine::display::TextureAtlas::fromXml(texture, readFile(dir / "sheet.xml"), &error);
    ASSERT_TRUE(atlas) << error;
    const auto& source = *texture->source();
    for (const auto& [name, shift] : {std::pair{"red", 24}, std::pair{"blue", 8}}) {
        const auto& r = atlas->getTexture(name)->region();
        // The right and bottom values lie one past the last pixel: a picture 12 wide at x ends at
        // x + 11, and right is x + 12. The three points below are thus in the gap beside, under
        // and diagonal to the picture.
        const int right = int(r.right()), bottom = int(r.bottom()), x = int(r.x), y = int(r.y);
        for (const auto& [px, py] : {std::pair{right, y}, std::pair{x, bottom}, std::pair{right, bottom}}) {
            const std::uint32_t pixel = source.pixel(px, py);  // 0xRRGGBBAA
            EXPECT_EQ(pixel & 0xff, 0xffu) << name << " at " << px << "," << py;
            // Block compression mixes neighbouring pictures a little: the main channel stays high.
            EXPECT_GE(int((pixel >> shift) & 0xff), 0xc0) << name << " at " << px << "," << py;
        }
    }
}

TEST_F(PackTest, ArchiveLaysOutTheStorageFolderWithAMatchingVersionFile) {
    fs::create_directories(dir / "stage/andResources/dat");
    std::ofstream(dir / "stage/andResources/dat/Role.dat") << "role table";
    std::ofstream(dir / "stage/andResources/TolvaneMain.module") << "{}";
    std::string error;
    ASSERT_TRUE(respack::writePack(dir / "stage", dir / "app/andResources.zip", error)) << error;

    engine::codec::ZipExtractor extractor(dir / "app/andResources.zip", dir / "storage");
    // Extraction goes in steps, so it is driven until the status is no longer WORKING; only then
    // is DONE or an error known.
    while (extractor.step() == engine::codec::ZipExtractor::Status::WORKING) {}
    ASSERT_EQ(extractor.status(), engine::codec::ZipExtractor::Status::DONE) << extractor.error();
    EXPECT_EQ(readFile(dir / "storage/andResources/dat/Role.dat"), "role table");
    auto version = engine::codec::parseJson(readFile(dir / "storage/version.json"));
    ASSERT_TRUE(version);
    const auto& files = (*version.value)["version"];
    // Both staged files must be listed, the one in a subfolder and the one at the top, and nothing
    // else.
    ASSERT_EQ(files.size(), 2u);
    for (const auto& entry : files) {
        // Listed paths are relative to andResources, while version.json itself lies beside that
        // folder.
        const fs::path file = dir / "storage/andResources" / entry["path"].get<std::string>();
        EXPECT_EQ(entry["md5"].get<std::string>(), *engine::codec::md5HexOfFile(file).hex);
        EXPECT_EQ(entry["size"].get<std::uint64_t>(), fs::file_size(file));
    }
    // A stage folder that does not exist must fail without leaving an archive behind.
    EXPECT_FALSE(respack::writePack(dir / "nothing", dir / "app/other.zip", error));
    EXPECT_FALSE(fs::exists(dir / "app/other.zip"));
}

}  // namespace
