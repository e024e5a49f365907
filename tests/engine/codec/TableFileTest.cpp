#include "engine/codec/Amf3Encoder.h"
#include "engine/codec/TableFile.h"
#include "engine/codec/Zlib.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::codec {
namespace {

TEST(TableFile, CompressedMembersStayPackedUntilAskedFor) {
    Json members = Json::parse(R"({"Role":{"1001":{"name":"船长"}},"itemId":7})");
    Amf3Result top = decodeTableFile(encodeTableFile(members));
    ASSERT_TRUE(top.ok()) << top.error;
    ASSERT_TRUE((*top.value)["Role"].is_binary());

    Amf3Result role = decodeTableMember(std::move((*top.value)["Role"]));
    ASSERT_TRUE(role.ok()) << role.error;
    EXPECT_EQ(*role.value, members["Role"]);

    Amf3Result plain = decodeTableMember(Json(5));
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(*plain.value, 5);
}

TEST(TableFile, BadMembersAreErrors) {
    // A member that inflates to gigabytes stops at the cap.
    std::vector<std::uint8_t> zeros(std::size_t{32} << 20, 0);
    Json bomb = Json::binary(deflate(zeros, ZlibFormat::ZLIB, 9));
    Amf3Result r = decodeTableMember(bomb, {}, std::size_t{1} << 20);
    EXPECT_NE(r.error.find("larger than the cap"), std::string::npos) << r.error;

    Json notAmf = Json::binary(deflate(std::vector<std::uint8_t>{0x0D, 0x01}));
    EXPECT_NE(decodeTableMember(notAmf).error.find("vectors"), std::string::npos);
    EXPECT_FALSE(decodeTableMember(Json::binary({0x78, 0x9C, 0x01})).ok());
    EXPECT_FALSE(decodeTableFile(encodeAmf3(Json("text"))).ok());
    EXPECT_FALSE(readTableFile("/nonexistent/Role.dat").ok());
}

// The whole file as the decoded top object prints it, member by member.
std::string treeFileText(const std::vector<std::uint8_t>& bytes, std::string& error) {
    Amf3Result top = decodeTableFile(bytes);
    if (!top.ok()) {
        error = top.error;
        return {};
    }
    std::string text;
    for (auto it = top.value->begin(); it != top.value->end(); ++it) {
        text += it == top.value->begin() ? "{\n  " : ",\n  ";
        appendJsonString(text, it.key());
        text += ": ";
        if (!printTableMember(it.value(), text, 2, error)) {
            error = "member \"" + it.key() + "\": " + error;
            return {};
        }
    }
    return text + (top.value->empty() ? "{}" : "\n}");
}

// Table files as the tree reads them: plain members that share names, strings and traits with
// the members before them, compressed members, and what only the tree can print (shared
// values, a name given twice, a top that is not an object).
std::vector<std::vector<std::uint8_t>> sampleFiles() {
    const Json row = Json::parse(R"({"id":22010001,"name":"装备","price":1.5,"attrs":[1,2],"tag":"B"})");
    Json plain = Json::object();
    plain["Equip"] = {{"22010001", row}, {"22010002", row}};
    plain["itemId"] = 7;
    plain["names"] = Json::array({"装备", "B", "name"});
    plain["empty"] = Json::object();
    Json mixed = plain;
    mixed["Role"] = Json::binary(deflate(encodeAmf3(plain["Equip"])));
    mixed["Sealed"] = Json::binary(deflate(encodeAmf3(plain["Equip"], {.sealedTraits = false})));

    Amf3Encoder twice;
    twice.writeMarker(0x0A);
    twice.writeU29(0x0B);
    twice.writeStringBody("");
    // The tree keeps the last value of "a".
    int value = 0;
    for (const char* name : {"a", "b", "a"}) {
        twice.writeStringBody(name);
        twice.write(Json(value++));
    }
    twice.writeStringBody("");

    return {
        encodeAmf3(plain),
        encodeAmf3(plain, {.sealedTraits = false}),
        encodeAmf3(mixed),
        encodeAmf3(plain, {.shareEqualValues = true}),
        encodeAmf3(Json::object()),
        encodeAmf3(Json::object({{"Role", Json::binary(deflate(encodeAmf3(row, {.shareEqualValues = true})))}})),
        twice.bytes(),
    };
}

// A whole file prints from its bytes exactly as from its tree.
TEST(TableFile, AWholeFilePrintsFromItsBytesAsFromItsTree) {
    const std::vector<std::vector<std::uint8_t>> files = sampleFiles();
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string error;
        const std::string expected = treeFileText(files[i], error);
        ASSERT_TRUE(error.empty()) << i << ": " << error;
        std::string text = "before ";
        ASSERT_TRUE(printTableFile(files[i], text, error)) << i << ": " << error;
        EXPECT_EQ(text, "before " + expected) << i;
    }

    // Faults are the tree's, naming the member; the text is left as it was.
    const std::vector<std::uint8_t> bad[] = {
        encodeAmf3(Json("text")),
        encodeAmf3(Json::object({{"ok", 1}, {"Role", Json::binary({0x78, 0x9C, 0x01})}})),
        {0x0A, 0x0B},
    };
    for (const auto& bytes : bad) {
        std::string expectedError;
        treeFileText(bytes, expectedError);
        std::string text = "kept";
        std::string error;
        EXPECT_FALSE(printTableFile(bytes, text, error));
        EXPECT_EQ(error, expectedError);
        EXPECT_EQ(text, "kept");
    }
}

// One member prints as the tree's member does, reading past the others; faults are the tree's.
TEST(TableFile, OneMemberPrintsAsFromTheTree) {
    const std::vector<std::vector<std::uint8_t>> files = sampleFiles();
    for (std::size_t i = 0; i < files.size(); ++i) {
        Amf3Result top = decodeTableFile(files[i]);
        ASSERT_TRUE(top.ok()) << i << ": " << top.error;
        for (auto it = top.value->begin(); it != top.value->end(); ++it) {
            std::string expected;
            std::string error;
            ASSERT_TRUE(printTableMember(it.value(), expected, 0, error)) << i << " " << it.key() << ": " << error;
            std::string text = "before ";
            ASSERT_TRUE(printTableFileMember(files[i], it.key(), text, error)) << i << " " << it.key() << ": " << error;
            EXPECT_EQ(text, "before " + expected) << i << " " << it.key();
        }
        std::string text = "kept";
        std::string error;
        EXPECT_FALSE(printTableFileMember(files[i], "Nope", text, error));
        EXPECT_EQ(error, "no member \"Nope\"") << i;
        EXPECT_EQ(text, "kept");
    }

    struct Fault {
        std::vector<std::uint8_t> bytes;
        std::string member;
        std::string error;
    };
    const Fault faults[] = {
        {encodeAmf3(Json("text")), "Role", decodeTableFile(encodeAmf3(Json("text"))).error},
        {encodeAmf3(Json::object({{"ok", 1}, {"Role", Json::binary({0x78, 0x9C, 0x01})}})), "Role",
         "member \"Role\": " + decodeTableMember(Json::binary({0x78, 0x9C, 0x01})).error},
        {{0x0A, 0x0B}, "Role", decodeTableFile(std::vector<std::uint8_t>{0x0A, 0x0B}).error},
    };
    for (const Fault& fault : faults) {
        std::string text = "kept";
        std::string error;
        EXPECT_FALSE(printTableFileMember(fault.bytes, fault.member, text, error));
        EXPECT_EQ(error, fault.error);
        EXPECT_EQ(text, "kept");
    }
}

// The other members are read past, not decoded: a member too large for the limits does not
// stop another from printing.
TEST(TableFile, OneMemberIsDecodedAlone) {
    Json big = Json::array();
    for (int i = 0; i < 2000; ++i) big.push_back("row " + std::to_string(i));
    const std::vector<std::uint8_t> bytes = encodeAmf3(Json::object({{"big", big}, {"small", {{"id", 7}}}}));
    const Amf3Limits tight{.maxOutputBytes = 4096};
    ASSERT_FALSE(decodeTableFile(bytes, tight).ok());
    std::string text;
    std::string error;
    ASSERT_TRUE(printTableFileMember(bytes, "small", text, error, tight)) << error;
    EXPECT_EQ(text, "{\n  \"id\": 7\n}");
}

}  // namespace
}  // namespace engine::codec
