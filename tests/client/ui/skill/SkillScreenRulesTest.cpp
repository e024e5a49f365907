// The skill screens' own rules: the engraving slots by the captain's level, the seclusion
// value, the comprehension page's automatic pick, and the fixed tables by engraving letter.
#include <gtest/gtest.h>

#include "client/ui/data/skill/SkillRules.h"
#include "client/ui/displays/skill/SkillInfoPanel.h"
#include "client/ui/displays/skill/SkillThinkPage.h"

namespace {

using client::ui::displays::skill::SkillInfoPanel;
using client::ui::displays::skill::SkillThinkPage;
namespace rules = client::ui::data::skill::SkillRules;

TEST(SkillScreenRulesTest, EngravingSlotsOpenByLevel) {
    // Slot 0 is open in every case, and slot 1 opens between levels 24 and 25. Slots 2 and 3 stay
    // locked even at level 99, so level alone does not open them.
    const struct {
        int level;
        int states[4];
    } cases[] = {{20, {SkillInfoPanel::OPEN, SkillInfoPanel::LOCKED, SkillInfoPanel::LOCKED, SkillInfoPanel::LOCKED}},
                 {24, {SkillInfoPanel::OPEN, SkillInfoPanel::LOCKED, SkillInfoPanel::LOCKED, SkillInfoPanel::LOCKED}},
                 {25, {SkillInfoPanel::OPEN, SkillInfoPanel::OPEN, SkillInfoPanel::LOCKED, SkillInfoPanel::LOCKED}},
                 {99, {SkillInfoPanel::OPEN, SkillInfoPanel::OPEN, SkillInfoPanel::LOCKED, SkillInfoPanel::LOCKED}}};
    for (const auto& c : cases)
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(SkillInfoPanel::lockState(slot, c.level), c.states[slot]) << c.level << "/" << slot;
}

TEST(SkillScreenRulesTest, SeclusionValueIsCutToAWholeNumber) {
    SkillInfoPanel::Biguan biguan;
    // The value is base + inc * (level - 1), so level 3 gives 10 + 5 * 2 = 20.
    biguan.biguan = engine::codec::Json{{"attrType", "BSK"}, {"base", 10}, {"inc", 5}};
    biguan.biguan_level = 3;
    EXPECT_EQ(SkillInfoPanel::biguanValue(biguan), 20);
    // The level is still 3 from above and the numbers are fractions now: 1.5 + 0.75 * 2 = 3. The
    // attribute type is absent, and the value does not depend on it.
    biguan.biguan = engine::codec::Json{{"base", 1.5}, {"inc", 0.75}};
    EXPECT_EQ(SkillInfoPanel::biguanValue(biguan), 3);
    EXPECT_EQ(rules::biguanIcon("BSK"), "baoji");
    // An attribute type without an icon of its own falls back to "hp".
    EXPECT_EQ(rules::biguanIcon("ELSE"), "hp");
}

TEST(SkillScreenRulesTest, AutoPickTakesFiveFreeLowGradeSkillsLowestFirst) {
    using Row = SkillThinkPage::SkillRow;
    // A holder of -1 marks a free skill; any member number makes it unavailable for picking.
    const auto row = [](const char* uid, int apt, int level, int holder = -1) {
        Row r;
        r.uid = uid;
        r.apt = apt;
        r.level = level;
        r.teamMember = holder;
        return r;
    };
    // Grades 1 and 2 ("s" and "a") and the held skill are left out. The rest go by level, and at
    // equal level grade 4 precedes grade 3, whatever the input order: "c5" is picked before "b5".
    // "c9" would be sixth and is cut off.
    const std::vector<Row> candidates = {row("s", 1, 1),  row("a", 2, 1),       row("b5", 3, 5),
                                         row("c5", 4, 5), row("held", 4, 1, 0), row("b1", 3, 1),
                                         row("c2", 4, 2), row("b2", 3, 2),      row("c9", 4, 9)};
    std::vector<std::string> picked;
    for (const Row& r : SkillThinkPage::autoPicks(candidates)) picked.push_back(r.uid);
    EXPECT_EQ(picked, (std::vector<std::string>{"b1", "c2", "b2", "c5", "b5"}));
    // When no candidate qualifies the result is empty; better grades and held skills are never
    // used to fill it up.
    EXPECT_TRUE(SkillThinkPage::autoPicks({row("s", 1, 1), row("held", 3, 1, 2)}).empty());
}

TEST(SkillScreenRulesTest, LetterTables) {
    // The slot backgrounds are named one letter higher than the engraving, so A uses the "s"
    // picture and D the "c" one. An unknown letter gives 0 and empty texts instead of failing.
    const struct {
        const char* letter;
        int grade, needed;
        const char *blueprints, *slotBg;
    } cases[] = {{"A", 1, 10, "1250", "taben_s_bg"},
                 {"B", 2, 10, "500", "taben_a_bg"},
                 {"C", 3, 5, "50", "taben_b_bg"},
                 {"D", 4, 1, "0", "taben_c_bg"},
                 {"E", 0, 0, "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(rules::letterGrade(c.letter), c.grade) << c.letter;
        EXPECT_EQ(rules::fragmentsNeeded(c.letter), c.needed) << c.letter;
        EXPECT_EQ(rules::blueprints(c.letter), c.blueprints) << c.letter;
        EXPECT_EQ(rules::tabenSlotBg(c.letter), c.slotBg) << c.letter;
    }
    EXPECT_EQ(rules::tabenTypeIcon("VOLLEY"), "keying_aoe_icon");
    EXPECT_EQ(rules::tabenTypeWord("BSKHURT"), "暴伤");
    // Type -1 keeps any letter, 0 keeps A but not D, and an index beyond the letters, such as 5,
    // keeps nothing.
    EXPECT_TRUE(rules::aptTypeKeeps(-1, "D"));
    EXPECT_FALSE(rules::aptTypeKeeps(0, "D"));
    EXPECT_FALSE(rules::aptTypeKeeps(5, "A"));
}

}  // namespace
