/*
 * Generates the development clips and icon atlases into a temporary directory and reads them back
 * through the engine's own importer and atlas classes. The clip test checks the structure of the
 * imported clips, while the icon tests look up regions by name. The icon tests take their tables
 * from the source tree, which they find through an environment variable, and the last one gathers
 * its ids from the data itself, so new data widens the check.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "ClipArt.h"
#include "AtlasFiles.h"
#include "IconArt.h"
#include "engine/codec/Json.h"
#include "client/frelk/FrameData.h"
#include "client/frelk/TimelineClipImporter.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace {

namespace fs = std::filesystem;
using client::frelk::ConvertedClip;
using client::frelk::TimelineClipImporter;

// Reads in binary mode so that texture bytes arrive unchanged. A file that can't be opened gives
// an empty string, which the callers notice when parsing or loading it fails.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Gives each test an empty directory of its own, named by process id and test name, so tests can
// run side by side. TearDown also runs after a failed ASSERT, so the directory goes either way.
class DevelopmentArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("respack-art-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(DevelopmentArtTest, EveryDevelopmentClipImportsInItsShape) {
    // The font path names no file, and the report must still be ok: the clips can be written
    // without a font.
    auto report = respack::writeClipArt(dir, "/no/such/font.ttf");
    // The streamed message is evaluated only when the check fails, so front() isn't called on the
    // empty error list of a good run.
    ASSERT_TRUE(report.ok()) << report.errors.front();
    const fs::path folder = dir / "resources/effects/uieffects";
    for (const auto& name : respack::developmentClipNames()) {
        SCOPED_TRACE(name);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(readFile(folder / (name + "-clipData.xml")).c_str()));
        const std::string atf = readFile(folder / (name + ".atf"));
        // The importer takes a list of textures, each as raw bytes; a clip here has a single one.
        const std::vector<std::vector<std::uint8_t>> textures{{atf.begin(), atf.end()}};
        TimelineClipImporter::ReplaceMap replace;
        auto face = std::make_unique<engine::display::Sprite>();
        // The raw pointer is taken before the map receives ownership, so that the dev_replace case
        // can check that this very object ended up in the clip.
        auto* faceRef = face.get();
        replace["rw002"] = std::move(face);
        // The same replacement and mirror list go to every clip, though only dev_replace and
        // dev_mirror have their effect checked below.
        const std::vector<std::string> mirror{"wenzi"};
        auto result = TimelineClipImporter::importFromXMLReplace(doc, textures, true, &replace, nullptr, 2, &mirror);
        ASSERT_TRUE(result.ok()) << result.error;
        ConvertedClip& root = *result.clip;
        EXPECT_DOUBLE_EQ(root.frameRate(), 12);
        EXPECT_GT(root.totalFrames(), 1);
        if (name == "dev_groups") {
            ASSERT_EQ(root.numChildren(), 2);
            // The first child must be a container holding one child, so a group is kept as a level
            // of its own and not flattened into the root.
            EXPECT_EQ(dynamic_cast<engine::display::DisplayObjectContainer*>(root.getChildAt(0))->numChildren(), 1);
        } else if (name == "dev_nested") {
            EXPECT_NE(dynamic_cast<ConvertedClip*>(root.getChildAt(1)), nullptr);
        } else if (name == "dev_replace") {
            EXPECT_EQ(root.getChildAt(0), faceRef);
        } else if (name == "dev_mirror") {
            // The matrix's a is the horizontal scale: -1 flips the first element left to right,
            // while the second keeps 1, so mirroring must not spread to the whole frame.
            EXPECT_FLOAT_EQ(root.frameData()->frame(1)[0].transformationMatrix.a, -1);
            EXPECT_FLOAT_EQ(root.frameData()->frame(1)[1].transformationMatrix.a, 1);
        }
    }
}

TEST_F(DevelopmentArtTest, IconAtlasesHoldTheRegionsTheTablesName) {
    const char* source = std::getenv("TOLVANE_SOURCE_DIR");
    // Must come before the path is built, since constructing one from a null pointer is undefined.
    ASSERT_NE(source, nullptr) << "run through ctest";
    const fs::path sources = fs::path(source) / "assets/dat";
    auto report = respack::writeIconArt(sources, dir, "/no/such/font.ttf");
    ASSERT_TRUE(report.ok()) << report.errors.front();
    // The first name is the atlas's path under "texture" without extension, the second a region in
    // it. An atlas may appear twice, as ZhuangBei_22010001 does for its icon and its name picture.
    const std::pair<const char*, const char*> regions[] = {
        {"ZhuangBei/smallIcon_0", "smallIcon_22010001"},
        {"ZhuangBei/ZhuangBei_22010001", "icon_22010001"},
        {"ZhuangBei/ZhuangBei_22010001", "iconName_22010001"},
        {"Skill/smallIcon_2", "smallIcon_21010001"},
        {"Spirit/Spirit_26000001", "icon_26000001"},
        {"Stone/Stone_27000001", "icon_27000001"},
        {"Face/icon/icon_1", "icon_1"},
        {"Face/body/Face_2", "bodyName_2"},
    };
    for (const auto& [path, region] : regions) {
        SCOPED_TRACE(path);
        const std::string atf = readFile(dir / "texture" / (std::string(path) + ".atf"));
        auto texture = engine::display::Texture::fromAtf(std::vector<std::uint8_t>(atf.begin(), atf.end()));
        ASSERT_NE(texture, nullptr);
        auto atlas =
            engine::display::TextureAtlas::fromXml(texture, readFile(dir / "texture" / (std::string(path) + ".xml")));
        ASSERT_NE(atlas, nullptr);
        EXPECT_NE(atlas->getTexture(region), nullptr) << region;
    }
}

// Every character the development tables, the game world and the fight fixtures name (by its
// role id or by its face) has its row in the face table and its icon, body and name pictures,
// so no card, cell or dialogue shows an empty frame.
TEST_F(DevelopmentArtTest, EveryFaceTheTablesTheWorldAndTheFightsNameHasItsPictures) {
    const char* source = std::getenv("TOLVANE_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "run through ctest";
    const fs::path assets = fs::path(source) / "assets";
    auto report = respack::writeIconArt(assets / "dat", dir, "/no/such/font.ttf");
    ASSERT_TRUE(report.ok()) << report.errors.front();
    using Json = engine::codec::Json;
    const auto read = [](const fs::path& file) { return Json::parse(readFile(file)); };
    // A set, because the same character turns up in many documents; ids are kept as text to match
    // the keys of the face table.
    std::set<std::string> ids;
    // Every number under a key that names a character, anywhere in a document.
    std::function<void(const Json&)> walk = [&](const Json& j) {
        if (j.is_object()) {
            for (const auto& [key, value] : j.items()) {
                // Zero and negative numbers are passed over, as are ids written as strings.
                if ((key == "face" || key == "role" || key == "role_id") && value.is_number_integer() &&
                    value.get<long long>() > 0)
                    ids.insert(std::to_string(value.get<long long>()));
                // Recurses even after a match; a plain number or string is neither object nor
                // array, so the call ends there.
                walk(value);
            }
        } else if (j.is_array()) {
            for (const Json& v : j) walk(v);
        }
    };
    for (const char* table : {"Role", "Mob", "QuestTalk"}) walk(read(assets / "dat" / (std::string(table) + ".json")));
    // The table is kept in a local: a range over a member of a temporary would outlive it.
    const Json roles = read(assets / "dat/Role.json");
    // A role's own id is the key of its row, which the walk doesn't collect since it looks only at
    // values.
    for (const auto& [id, row] : roles["Role"].items()) ids.insert(id);
    walk(read(assets / "devworld/world.json"));
    for (const auto& fight : fs::directory_iterator(assets / "fights")) walk(read(fight.path()));
    // Guards against a pass with nothing checked: were the keys renamed, the walk would find few
    // ids and the loop below would have little to test.
    ASSERT_GT(ids.size(), 20u);

    const Json faces = read(assets / "dat/Face.json");
    // False for a missing atlas as well as for a missing region, so either one fails the
    // expectation without a null access.
    const auto region = [&](const std::string& atlas, const std::string& name) {
        auto found = respacktest::readAtlas(dir / "texture" / atlas);
        return found && found->getTexture(name);
    };
    for (const std::string& id : ids) {
        SCOPED_TRACE("face " + id);
        // Ends the test before the row of an unknown id is read.
        ASSERT_TRUE(faces.contains(id));
        const Json& row = faces[id];
        const std::string body = row["body"]["texture"];
        // Icons are shared out over atlases by the last digit of the id: 10000001 % 10 is 1, so
        // that face is looked up in Face/icon/icon_1.
        const std::string icons = "Face/icon/icon_" + std::to_string(std::stoll(id) % 10);
        EXPECT_TRUE(region(icons, row["icon"]["texture"]));
        // The name the skill clips take a face's picture by.
        EXPECT_TRUE(region(icons, "Face_" + id + "_icon"));
        // A body atlas carries the name of its body texture, which is also the region inside it;
        // the name picture is expected in the same atlas.
        EXPECT_TRUE(region("Face/body/" + body, body));
        EXPECT_TRUE(region("Face/body/" + body, row["bodyName"]["texture"]));
    }
}

}  // namespace
