// The fragment information panels: the owned count of each piece of the skill and when the
// merge is offered.
#include "client/ui/displays/skill/SkillInfoPanel2.h"

#include "SkillTables.h"
#include "client/ui/displays/skill/SkillInfoPanel92.h"

namespace {

using client::ui::data::canjuan::CanJuanSkillEntry;
using client::ui::displays::skill::SkillInfoPanel2;
using client::ui::displays::skill::SkillInfoPanel92;

// Each (piece, count) pair becomes one record in the given order, and a piece left out has no
// record at all, unlike one given with count 0.
CanJuanSkillEntry fragments(std::vector<std::pair<int, int>> pieces) {
    CanJuanSkillEntry entry;
    entry.skillId = 21010003;
    entry.canjuanType = 3;
    for (const auto& [piece, count] : pieces) {
        client::net::data::canjuan::CanjuanInfo info;
        // The last five digits match those of the skill id, and the piece number sits above them:
        // piece 2 gives 122 * 100000 + 10003 = 12210003.
        info.id = (120 + piece) * 100000 + 10003;
        info.count = count;
        entry.canjuans.push_back(info);
    }
    return entry;
}

class FragmentPanelTest : public skilltest::SkillTables {};

TEST_F(FragmentPanelTest, PiecesShowTheirCountsAndTheMergeNeedsEveryOne) {
    // The class qualifier is needed because the variable named skill is already in scope in its
    // own initializer and would hide the function.
    const auto skill = SkillTables::skill("", 21010003);
    // Three counts are expected because the skill's table row has merge 3. They follow the piece
    // number, not the record order: {3, 2}, {1, 1} shows 1, 0, 2.
    const struct {
        std::vector<std::pair<int, int>> owned;
        std::vector<int> shown;
        bool merge;
    } cases[] = {{{{1, 2}, {2, 0}, {3, 1}}, {2, 0, 1}, false},
                 {{{1, 1}, {2, 4}, {3, 1}}, {1, 4, 1}, true},
                 {{{3, 2}, {1, 1}}, {1, 0, 2}, false},
                 // A piece the skill does not have counts for nothing.
                 {{{1, 1}, {2, 1}, {7, 1}}, {1, 1, 0}, false}};
    for (const auto& c : cases) {
        const SkillInfoPanel2 panel(skill, 0, "碎片信息", fragments(c.owned));
        EXPECT_EQ(panel.pieceCounts(), c.shown);
        EXPECT_EQ(panel.complete(), c.merge);
        const SkillInfoPanel92 other(skill, 0, "碎片信息", fragments(c.owned));
        EXPECT_EQ(other.complete(), c.merge);
    }
    // Without an entry the list is empty, not three zeros.
    EXPECT_TRUE(SkillInfoPanel2(skill, 0).pieceCounts().empty());
}

}  // namespace
