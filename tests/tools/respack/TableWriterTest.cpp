/*
 * Turns JSON sources into table files with writeTables and checks them from three sides: the codec
 * that decodes them, the command line tool that prints them, and the client's DatTool that looks
 * things up in them. The fixture holds the sources under src, and the tests write to pack beside
 * it, where the tables land in a dat subfolder.
 */
#include "TableWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/wait.h>

#include "client/common/dat/DatTool.h"
#include "client/common/enum/ItemType.h"
#include "engine/codec/Json.h"
#include "engine/codec/TableFile.h"

namespace {

namespace fs = std::filesystem;
using engine::codec::Json;

class TableWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        root = fs::temp_directory_path() / ("tolvane-respack-" + std::to_string(seed()));
        fs::create_directories(root / "src");
    }
    void TearDown() override {
        // The last test gives DatTool a resolver that captures this fixture, so the reset must
        // come while the fixture still exists.
        client::common::dat::DatTool::reset();
        fs::remove_all(root);
    }
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before writeTables reads it.
    void source(const std::string& file, const std::string& text) { std::ofstream(root / "src" / file) << text; }

    fs::path root;
};

// The decoded members of a written table, every compressed member inflated.
Json readBack(const fs::path& path) {
    auto top = engine::codec::readTableFile(path);
    EXPECT_TRUE(top.ok()) << top.error;
    // After a failed read a null value is returned, which equals none of the expected tables, so
    // the caller's comparison fails as well.
    if (!top.ok()) return nullptr;
    Json members = Json::object();
    for (auto& [name, member] : top.value->items()) {
        EXPECT_TRUE(member.is_binary()) << name << " is stored uncompressed";
        auto decoded = engine::codec::decodeTableMember(member);
        EXPECT_TRUE(decoded.ok()) << decoded.error;
        if (decoded.ok()) members[name] = *decoded.value;
    }
    return members;
}

TEST_F(TableWriterTest, WritesCompressedMembersThatReadBackUnchanged) {
    Json role =
        Json::parse(R"({"Role": {"10000001": {"name": "阿福", "hp": 320, "rate": 0.5}}, "RoleCreate": [1, 2]})");
    source("Role.json", role.dump());
    auto report = respack::writeTables(root / "src", root / "pack");
    EXPECT_TRUE(report.ok());
    // A table is reported under its source's name without the extension.
    ASSERT_EQ(report.written, std::vector<std::string>{"Role"});
    EXPECT_EQ(readBack(root / "pack" / "dat" / "Role.dat"), role);
}

TEST_F(TableWriterTest, SkipsAndReportsBadSources) {
    source("Good.json", R"({"a": 1})");
    source("Broken.json", R"({"a": )");
    source("List.json", "[1, 2]");
    source("bad name.json", R"({"a": 1})");
    source("notes.txt", "not a table");
    auto report = respack::writeTables(root / "src", root / "pack");
    EXPECT_EQ(report.written, std::vector<std::string>{"Good"});
    // The three errors are the text that does not parse, the array where an object is needed, and
    // the name with a space. The .txt file is passed over and counts neither as written nor as an
    // error.
    EXPECT_EQ(report.errors.size(), 3u);
    EXPECT_FALSE(fs::exists(root / "pack" / "dat" / "Broken.dat"));
    EXPECT_FALSE(respack::writeTables(root / "missing", root / "pack").ok());
}

TEST_F(TableWriterTest, TheDatToolPrintsWhatWasWritten) {
    Json table = Json::parse(R"({"tuoBen": {"28000005": {"aptitude": "B", "type": "BSK"}}})");
    source("TuoBen.json", table.dump());
    ASSERT_TRUE(respack::writeTables(root / "src", root / "pack").ok());
    // The quotes keep the path one word for the shell that popen starts.
    std::string command = std::string(TOLVANE_DAT_PATH) + " '" + (root / "pack" / "dat" / "TuoBen.dat").string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    // Reads to the end of the output before pclose, so the tool can write more than one buffer and
    // still finish.
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_EQ(Json::parse(out), table);
}

TEST_F(TableWriterTest, TheDevelopmentTablesServeTheGame) {
    const char* sourceDir = std::getenv("TOLVANE_SOURCE_DIR");
    ASSERT_NE(sourceDir, nullptr);
    auto report = respack::writeTables(fs::path(sourceDir) / "assets" / "dat", root / "pack");
    // Reports every source's error instead of stopping at the first.
    for (const auto& error : report.errors) ADD_FAILURE() << error;
    // Maps the relative path DatTool asks for into the pack just written; a file that is not there
    // gives no path.
    client::common::dat::DatTool::setFileResolver([this](const std::string& relative) -> std::optional<fs::path> {
        fs::path path = root / "pack" / relative;
        return fs::exists(path) ? std::optional(path) : std::nullopt;
    });
    using client::common::dat::DatTool;
    using client::common::enum_::ItemType;
    EXPECT_FALSE(DatTool::getAllRoleId().empty());
    EXPECT_FALSE(DatTool::getAllEquipId().empty());
    EXPECT_FALSE(DatTool::getAllSkillId().empty());
    EXPECT_FALSE(DatTool::getAllJingLianId().empty());
    // These ids are spot checks against the tables in the source tree, so removing such an entry
    // there breaks the test.
    EXPECT_NE(DatTool::getRoleObj(10000001), nullptr);
    EXPECT_TRUE(ItemType::isItemAJingLian(25080001));
    EXPECT_EQ(ItemType::getTaBenSuiPianTypeById(14000005), "BSK");
}

}  // namespace
