// The prize cell of the reward lists: frame and picture by kind, the gold and silver pictures
// by amount, the caller's picture, and the count badge's text and width.
#include <gtest/gtest.h>

#include "CellFixture.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/components/SkillIcon.h"
#include "client/ui/kit/ItemIcon.h"

namespace {

using client::ui::kit::ItemIcon;
using Layers = std::vector<std::string>;

class RewardIconTest : public cells::CellFixture {};

TEST_F(RewardIconTest, TheBadgeReadsTheCountOrItsTenThousandsAndIsTwentyWidePerCharacter) {
    const struct {
        int count;
        const char* text;
        float width;
    } cases[] = {
        {5, "5", 31},       {99, "99", 40},       {9999, "9999", 80}, {10000, "1万", 50},
        {19999, "1万", 50}, {123456, "12万", 70}, {0, "0", 31},       {-12, "-12", 60},
    };
    for (const auto& c : cases) {
        ItemIcon cell(24000001, -1);
        cell.drawNumbg(c.count);
        ASSERT_NE(cell.numTxt(), nullptr) << c.count;
        EXPECT_EQ(cell.numTxt()->text(), c.text) << c.count;
        ASSERT_NE(cell.numBg(), nullptr) << c.count;
        // Right and bottom edges on the square's corner, at the layout scale of 0.5.
        EXPECT_FLOAT_EQ(cell.numBg()->width(), c.width * 0.5f) << c.count;
        EXPECT_FLOAT_EQ(cell.numBg()->x() + cell.numBg()->width(), 50) << c.count;
        EXPECT_FLOAT_EQ(cell.numBg()->y() + cell.numBg()->height(), 50) << c.count;
    }
    // A redraw replaces the badge.
    ItemIcon cell(24000001, -1);
    cell.drawNumbg(3);
    cell.drawNumbg(40000);
    EXPECT_EQ(cell.numTxt()->text(), "4万");
    EXPECT_EQ(layers(cell), (Layers{"head_5", "picture", "badge", "text"}));
}

TEST_F(RewardIconTest, GoldAndSilverPicturesFollowTheAmountAndTakeNoTouch) {
    const struct {
        long long id;
        int amount;
        const char* picture;
    } cases[] = {
        {ItemIcon::TYPE_YINBI, 300000, "yinbi_s"},   {ItemIcon::TYPE_YINBI, 300001, "yinbi"},
        {ItemIcon::TYPE_YINBI, 1000001, "yinbi_b"},  {ItemIcon::TYPE_YINBI, 0, "yinbi_s"},
        {ItemIcon::TYPE_YUANBAO, 100, "yuanbao_l"},  {ItemIcon::TYPE_YUANBAO, 101, "yuanbao"},
        {ItemIcon::TYPE_YUANBAO, 1000, "yuanbao_b"}, {ItemIcon::TYPE_YUANBAO, 1001, "yuanbao_la"},
        {ItemIcon::TYPE_YUANBAO, -1, "yuanbao_la"},
    };
    for (const auto& c : cases) {
        ItemIcon cell(c.id, -1, nullptr, {}, c.amount);
        ASSERT_EQ(cell.numChildren(), 1) << c.amount;
        const auto* currency = dynamic_cast<const engine::display::DisplayObjectContainer*>(cell.getChildAt(0));
        ASSERT_NE(currency, nullptr);
        const Layers shown = layers(*currency);
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(Layers(shown.end() - 2, shown.end()), (Layers{"head_5", c.picture})) << c.amount;
        EXPECT_FALSE(currency->touchable());
    }
}

TEST_F(RewardIconTest, EachKindGetsItsFrameAndPictureAndCodesWithoutAPictureStayEmpty) {
    const struct {
        long long id;
        Layers layers;
    } cases[] = {
        {22010001, {"head_3", "picture"}},
        // An equipment fragment: its equipment's grade and picture under the fragment mask.
        {13010001, {"head_3", "picture", "mask_suipian"}},
        {27000001, {"head_5", "picture"}},
        {24000001, {"head_5", "picture"}},
        {21000005, {"head_5", "?"}},
        {-1, {}},
        {0, {}},
        {ItemIcon::TYPE_SKILL, {}},
        {99000000, {}},
    };
    for (const auto& c : cases) {
        ItemIcon cell(c.id, -1);
        EXPECT_EQ(layers(cell), c.layers) << c.id;
        // The square's size, whatever it holds.
        EXPECT_FLOAT_EQ(cell.cWidth(), 50) << c.id;
        EXPECT_FLOAT_EQ(cell.cHeight(), 50) << c.id;
    }
    // A skill and a soul are their own cells over the frame; the soul's is its crew member's.
    ItemIcon skill(21000005, -1);
    EXPECT_NE(dynamic_cast<client::ui::components::SkillIcon*>(skill.getChildAt(1)), nullptr);
    ItemIcon soul(11000001, -1);
    const auto* head = dynamic_cast<client::ui::components::RoleHeadCell*>(soul.getChildAt(1));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->roleId(), 10000001);
    // The caller's picture on the plain frame, for the code that names one.
    ItemIcon named(ItemIcon::TYPE_SKILL, -1, client::ui::GameUI::atlas_icon(), "keying_icon");
    EXPECT_EQ(layers(named), (Layers{"head_5", "keying_icon"}));
    EXPECT_TRUE(named.bg()->touchable());
}

}  // namespace
