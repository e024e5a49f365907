/*
 * Checks the process-wide client settings: the ratios taken from the stage size, the design pixels
 * and font sizes that follow from them, the values a chosen server entry sets, and the lookup of
 * resource files. Constants and FontSize keep static state that outlives a test, so the tests set
 * what they need and put it back at the end. The stage size goes in first, then the ratios are
 * refreshed, and only then are the dependent values read.
 */
#include "client/utils/Constants.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/codec/Json.h"
#include "engine/display/Quad.h"

#include "client/FontSize.h"

namespace {

using client::FontSize;
using client::utils::Constants;

// Both sides are written before the refresh, so no ratio is worked out from one new and one old
// side.
void stage(int w, int h) {
    Constants::StageWidth = w;
    Constants::StageHeight = h;
    Constants::refreshRatioScreen();
}

TEST(ConstantsTest, RatiosFromStageSize) {
    struct Case {
        int w, h;
        double width, height, max, min;
    };
    const Case cases[] = {
        {640, 960, 1, 1, 1, 1},
        {480, 800, 0.75, 800.0 / 960, 800.0 / 960, 0.75},
        {768, 1024, 1.2, 1024.0 / 960, 1.2, 1024.0 / 960},
        {640, 1136, 1, 1136.0 / 960, 1136.0 / 960, 1},
        {720, 1280, 1.125, 1280.0 / 960, 1280.0 / 960, 1.125},
    };
    for (const Case& c : cases) {
        stage(c.w, c.h);
        EXPECT_DOUBLE_EQ(Constants::RationScreenWidth, c.width);
        EXPECT_DOUBLE_EQ(Constants::RationScreenHeight, c.height);
        EXPECT_DOUBLE_EQ(Constants::RationScreenMax, c.max);
        EXPECT_DOUBLE_EQ(Constants::uiScale(), c.min);
    }
    Constants::reset();
}

// The stage position stays at 75 while the design position is worked out on reading, so the same
// quad gives 75 / 0.75 = 100 and then 75 after the reset. The height ratio of 0.833 would give 90.
TEST(ConstantsTest, DisplayObjectsTakeDesignPixelsAtTheLayoutScale) {
    stage(480, 800);
    engine::display::Quad quad(10, 10);
    quad.setX(75);
    EXPECT_FLOAT_EQ(quad.mx(), 100);  // 75 screen pixels at a scale of 0.75
    Constants::reset();
    EXPECT_FLOAT_EQ(quad.mx(), 75);
}

// A size is points * 326 / 72 * UI scale, cut to a whole number once at the end. For 3 points at
// 720 wide that is 13.58 * 1.125 = 15.28, so 15; cutting 13.58 to 13 first would give 14.
TEST(FontSizeTest, SizesAtScales) {
    struct Case {
        int w, h;
        int sizes[8];  // points 10, 8, 6, 5, 4, 3, 7, 9
    };
    const Case cases[] = {
        {480, 720, {33, 27, 20, 16, 13, 10, 23, 30}},
        {640, 960, {45, 36, 27, 22, 18, 13, 31, 40}},
        {720, 1080, {50, 40, 30, 25, 20, 15, 35, 45}},
        {1080, 1620, {76, 61, 45, 38, 30, 22, 53, 68}},
    };
    const int points[8] = {10, 8, 6, 5, 4, 3, 7, 9};
    for (const Case& c : cases) {
        stage(c.w, c.h);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(FontSize::getFontSizeFromPC(points[i]), c.sizes[i]) << c.w << " " << points[i];
    }
    // One inch of 72 points gives 326 even with the 1080 stage still set: this conversion leaves
    // the scale out.
    EXPECT_DOUBLE_EQ(FontSize::numberDesignDPITransPC(72), 326);
    Constants::reset();
}

TEST(FontSizeTest, NamedSizesAreFixedAtFirstRead) {
    // An earlier read in the same process would have fixed the sizes already, so the cache is
    // emptied before the stage is set.
    FontSize::reset();
    stage(720, 1280);
    EXPECT_EQ(FontSize::H2(), 40);
    EXPECT_EQ(FontSize::H1(), 50);
    stage(640, 960);
    EXPECT_EQ(FontSize::H2(), 40);
    EXPECT_EQ(FontSize::NORMAL(), 27);  // first read at the new scale
    FontSize::reset();
    Constants::reset();
}

TEST(ConstantsTest, ServerPickKeepsChannelAndPortWhenMissing) {
    Constants::reset();
    Constants::setServer(
        engine::codec::Json::parse(R"({"server_id":3,"ip":"10.0.0.1","port":"8080","channel":12,"base":"http://g/"})"));
    EXPECT_EQ(Constants::Config_ServerID, 3);
    EXPECT_EQ(Constants::Config_ServerPort, 8080);
    EXPECT_EQ(Constants::Config_Channel, 12);
    EXPECT_EQ(Constants::Config_CmdURL, "http://g/cmd.php");
    // A port or channel missing, zero or empty keeps the one before.
    for (const char* entry :
         {R"({"server_id":4,"base":"http://h/"})", R"({"server_id":4,"port":0,"channel":"","base":"http://h/"})"}) {
        // There is no reset between the entries, so the 8080 and 12 expected below still come from
        // the first entry.
        Constants::setServer(engine::codec::Json::parse(entry));
        EXPECT_EQ(Constants::Config_ServerID, 4);
        EXPECT_EQ(Constants::Config_ServerPort, 8080) << entry;
        EXPECT_EQ(Constants::Config_Channel, 12) << entry;
        EXPECT_EQ(Constants::Config_BaseURL, "http://h/");
    }
    Constants::reset();
}

// A server entry's numbers read as a record's ints do: a text is a number only as a whole (hex
// included), a flag counts, and a number beyond the record range is held to its nearer end.
TEST(ConstantsTest, ServerNumbersReadAsRecordInts) {
    // The range runs from -67108864 to 2080374783. "0x1F91" is 8081; "8082abc" is no number, so
    // the port before it stays, while "13.9" loses its fraction.
    const struct {
        const char* entry;
        int id, port, channel;
    } cases[] = {
        {R"({"server_id":"5","port":"0x1F91","channel":true})", 5, 8081, 1},
        {R"({"server_id":" 6 ","port":"8082abc","channel":"13.9"})", 6, 8080, 13},
        {R"({"server_id":3000000000,"port":1e20,"channel":-3e9})", 2080374783, 2080374783, -67108864},
        {R"({"server_id":-67108865,"port":"99999999999","channel":12.5e99})", -67108864, 2080374783, 2080374783},
    };
    for (const auto& c : cases) {
        Constants::reset();
        // Known values go in first, so that a port kept from before shows as 8080.
        Constants::setServer(engine::codec::Json::parse(R"({"port":8080,"channel":12})"));
        Constants::setServer(engine::codec::Json::parse(c.entry));
        EXPECT_EQ(Constants::Config_ServerID, c.id) << c.entry;
        EXPECT_EQ(Constants::Config_ServerPort, c.port) << c.entry;
        EXPECT_EQ(Constants::Config_Channel, c.channel) << c.entry;
    }
    Constants::reset();
}

TEST(ConstantsTest, SafeFilePrefersStorageCopy) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running side by side out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("safe-file-" + std::to_string(::getpid()));
    fs::remove_all(root);
    auto put = [&](const fs::path& p) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "x";
    };
    put(root / "app/andResources/resources/mp3/bg.mp3");
    put(root / "store/andResources/resources/mp3/bg.mp3");
    put(root / "app/andResources/dat/Role.dat");
    // This file exists, so the refusals below come from where the path leads and not from a
    // missing file.
    put(root / "app/secret.txt");
    Constants::setFolders(root / "app", root / "store");
    EXPECT_EQ(Constants::getSafeFile("resources/mp3/bg.mp3"), root / "store/andResources/resources/mp3/bg.mp3");
    EXPECT_EQ(Constants::getSafeFile("dat/Role.dat"), root / "app/andResources/dat/Role.dat");
    EXPECT_FALSE(Constants::getSafeFile("dat/None.dat"));
    EXPECT_FALSE(Constants::getSafeFile("resources/mp3"));  // a folder is not a file
    EXPECT_FALSE(Constants::getSafeFile("../secret.txt"));
    // Joining an absolute path to a folder with std::filesystem drops the folder, so this text has
    // to be refused as such.
    EXPECT_FALSE(Constants::getSafeFile((root / "app/secret.txt").string()));
    fs::remove_all(root);
    Constants::setFolders({}, {});
}

}  // namespace
