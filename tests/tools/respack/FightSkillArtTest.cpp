/*
 * Writes the skill art into a temporary folder and reads it back in two passes. The first pass
 * checks a fixed list of atlases and region names; the second walks the client's own clip skill
 * table, so a row added there is tested without a change here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "AtlasFiles.h"
#include "FightSkillArt.h"
#include "PlaceholderArt.h"
#include "client/fight/skill/ClipSkillTable.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace {

namespace fs = std::filesystem;

using respacktest::readAtlas;

TEST(FightSkillArtTest, EverySkillAtlasHoldsTheFramesItsAnimationReads) {
    const fs::path dir = fs::temp_directory_path() / ("respack-skills-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const auto report = respack::writeFightSkillArt(dir, "/no/such/font.ttf");
    ASSERT_TRUE(report.ok()) << report.errors.front();
    const fs::path folder = dir / "resources" / "skills" / "bigskill";
    // An atlas and its regions need not share a name: shouji02 holds shouji01_01. An empty list,
    // as for highlight, checks only that the atlas can be read.
    const std::pair<const char*, std::vector<std::string>> fixed[] = {
        {"feibiao", {"feibiao_1"}},
        {"qungong", {"qungong_01"}},
        {"deplete", {"hp_01", "mp_01"}},
        {"bp_bg", {"bp_01"}},
        {"die", {"explode", "pour", "die_01", "die_06"}},
        {"highlight", {}},
        {"bp", {"bg", "hp", "mp"}},
        {"shouji02", {"shouji01_01"}},
        {"nvzhudaoguang", {"nvzhudaoguang_1"}},
    };
    for (const auto& [base, regions] : fixed) {
        auto atlas = readAtlas(folder / base);
        ASSERT_TRUE(atlas) << base;
        for (const auto& region : regions) EXPECT_TRUE(atlas->getTexture(region)) << base << " " << region;
    }
    for (const auto& row : client::fight::skill::clipSkillRows()) {
        auto atlas = readAtlas(folder / row.atlasKey);
        ASSERT_TRUE(atlas) << row.className;
        // Frames are found by the row's prefix, so an atlas that reads well but names its frames
        // otherwise fails here.
        EXPECT_FALSE(atlas->getTextures(row.prefix()).empty()) << row.className;
        // One member throws its eleventh frame.
        if (row.special == client::fight::skill::ClipSkillRow::Special::CLIP_THEN_THROW) {
            EXPECT_GE(atlas->getTextures(row.prefix()).size(), 11u) << row.className;
        }
    }
    fs::remove_all(dir);
}

}  // namespace
