/*
 * Tests MD5 digests of memory and files, typed attribute reads over pugixml, and the reading of
 * atlas regions from XML. Failures are expected in the returned result, as an error text or a
 * false ok().
 */
#include "engine/codec/AtlasXml.h"
#include "engine/codec/Md5.h"
#include "engine/codec/Xml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace engine::codec {
namespace {

TEST(Md5, GivesLowercaseHex) {
    EXPECT_EQ(md5Hex(std::string_view("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex(std::string_view("The quick brown fox jumps over the lazy dog")),
              "9e107d9d372bb6826bd81d3542a419d6");

    // The process id in the name keeps test runs going on at the same time from sharing the file.
    std::filesystem::path p = std::filesystem::temp_directory_path() / ("tolvane-md5-" + std::to_string(getpid()));
    std::string big(200000, 'm');
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is hashed.
    std::ofstream(p, std::ios::binary) << big;
    Md5FileResult file = md5HexOfFile(p);
    ASSERT_TRUE(file.ok()) << file.error;
    EXPECT_EQ(*file.hex, md5Hex(std::string_view(big)));
    std::filesystem::remove(p);
    // The file is gone by now, so the same path must report a failure.
    EXPECT_FALSE(md5HexOfFile(p).ok());
}

TEST(Xml, ReadsAttributesStrictly) {
    XmlResult xml = parseXml(R"(<a n="12" f=" 1.5 " bad="12px" t="true" s="文字"/>)");
    ASSERT_TRUE(xml.ok()) << xml.error;
    // The node is only a handle into the document, so xml must outlive it.
    pugi::xml_node a = xml.document->child("a");
    EXPECT_EQ(xmlInt(a, "n"), 12);
    EXPECT_EQ(xmlNumber(a, "f"), 1.5);
    // Digits followed by other text are not read as 12; the fallback comes back, as it does for a
    // missing attribute. Spaces around the 1.5 above are accepted.
    EXPECT_EQ(xmlInt(a, "bad", -1), -1);
    EXPECT_EQ(xmlInt(a, "missing", 7), 7);
    EXPECT_TRUE(xmlBool(a, "t"));
    EXPECT_EQ(xmlText(a, "s"), "文字");

    XmlResult broken = parseXml("<a><b></a>");
    EXPECT_FALSE(broken.ok());
    EXPECT_NE(broken.error.find("XML"), std::string::npos);
}

TEST(AtlasXml, ReadsRegionsWithAndWithoutFrames) {
    AtlasXmlResult atlas = parseAtlasXml(R"(<?xml version="1.0" encoding="utf-8"?>
<TextureAtlas imagePath="icons.png">
  <SubTexture name="btn_ok" x="0" y="0" width="120" height="48"/>
  <SubTexture name="face_1" x="120" y="0" width="60" height="58" frameX="-2" frameY="-3" frameWidth="64" frameHeight="64"/>
</TextureAtlas>)");
    ASSERT_TRUE(atlas.ok()) << atlas.error;
    EXPECT_EQ(atlas.imagePath, "icons.png");
    ASSERT_EQ(atlas.regions.size(), 2u);
    EXPECT_FALSE(atlas.regions[0].hasFrame);
    EXPECT_EQ(atlas.regions[0].width, 120);
    EXPECT_TRUE(atlas.regions[1].hasFrame);
    // Frame offsets may be negative, while a negative width is refused below.
    EXPECT_EQ(atlas.regions[1].frameX, -2);
    EXPECT_EQ(atlas.regions[1].frameHeight, 64);

    // In turn: a wrong root, a missing name, a negative width, an x that is no number, and XML cut
    // short.
    for (const char* bad :
         {"<Other/>", "<TextureAtlas><SubTexture x='0' y='0' width='1' height='1'/></TextureAtlas>",
          "<TextureAtlas><SubTexture name='a' x='0' y='0' width='-1' height='1'/></TextureAtlas>",
          "<TextureAtlas><SubTexture name='a' x='zero' y='0' width='1' height='1'/></TextureAtlas>", "<TextureAtlas"}) {
        AtlasXmlResult r = parseAtlasXml(bad);
        EXPECT_FALSE(r.ok()) << bad;
        EXPECT_TRUE(r.regions.empty());
    }
}

}  // namespace
}  // namespace engine::codec
