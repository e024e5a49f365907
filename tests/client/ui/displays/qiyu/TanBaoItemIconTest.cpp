// The dice board: a square's icon by kind and amount, its back text, which prizes glow, how a
// tap turns the card over and back on the manual clock; and the dice cell's line.
#include <gtest/gtest.h>

#include <string>

#include "../../UiFixture.h"
#include "client/ui/GameUI.h"
#include "client/ui/displays/qiyu/tanbao/TanBaoCell.h"
#include "client/ui/displays/qiyu/tanbao/TanBaoItemIcon.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace {

using client::ui::data::TanBaoItemInfo;
using client::ui::data::TanBaoManager;
using client::ui::displays::qiyu::tanbao::TanBaoItemIcon;

// The type doubles as the item id and the index stays 0, so cases differ by kind, count and level
// alone. Kinds whose picture or text carries the level pass their own; the others may take the
// default of 1.
TanBaoItemInfo prize(int type, int count, int level = 1) {
    return TanBaoItemInfo{.index = 0, .itemid = type, .count = count, .level = level, .type = type};
}

// Builds an atlas without art files: each name becomes a 10 by 10 region on one grey strip, region
// i starting at x = 10 * i. Three names give a strip 30 wide with regions at 0, 10 and 20. Names
// go into the XML unescaped, so they must hold no quotes or markup characters.
std::shared_ptr<const engine::display::TextureAtlas> atlasOf(const std::vector<std::string>& regions) {
    std::string xml = "<TextureAtlas>";
    for (std::size_t i = 0; i < regions.size(); ++i)
        xml += "<SubTexture name=\"" + regions[i] + "\" x=\"" + std::to_string(i * 10) +
               "\" y=\"0\" width=\"10\" height=\"10\"/>";
    xml += "</TextureAtlas>";
    return engine::display::TextureAtlas::fromXml(
        engine::display::Texture::solid(0xff808080, static_cast<int>(regions.size()) * 10, 10), xml);
}

TEST(TanBaoItemIconLook, TheIconFollowsTheKindAndTheAmount) {
    struct Case {
        TanBaoItemInfo info;
        const char* icon;
    };
    // Amounts next to each other straddle a limit, and the limit itself belongs to the lower
    // picture: 100 yuanbao gives yuanbao_l and 101 gives yuanbao; 1000000 yinbi gives yinbi and
    // 1000001 gives yinbi_b. For skill and cailiao the level, not the amount, ends the name.
    const Case cases[] = {
        {prize(TanBaoManager::TYPE_YUANBAO, 100), "yuanbao_l"},
        {prize(TanBaoManager::TYPE_YUANBAO, 101), "yuanbao"},
        {prize(TanBaoManager::TYPE_YUANBAO, 300), "yuanbao"},
        {prize(TanBaoManager::TYPE_YUANBAO, 1000), "yuanbao_b"},
        {prize(TanBaoManager::TYPE_YUANBAO, 1001), "yuanbao_la"},
        {prize(TanBaoManager::TYPE_YINBI, 300000), "yinbi_s"},
        {prize(TanBaoManager::TYPE_YINBI, 300001), "yinbi"},
        {prize(TanBaoManager::TYPE_YINBI, 1000000), "yinbi"},
        {prize(TanBaoManager::TYPE_YINBI, 1000001), "yinbi_b"},
        {prize(TanBaoManager::TYPE_SKILL, 1, 3), "skill_3"},
        {prize(TanBaoManager::TYPE_CAILIAO, 1, 6), "cailiao_6"},
        {prize(TanBaoManager::TYPE_SANBEI, 1, 5), "sanbei_prize"},
        {prize(TanBaoManager::TYPE_SHAIZI, 2, 2), "shaizi"},
        // An item shows its small icon, a code of no kind nothing of the page atlas.
        {prize(TanBaoManager::XUYUAN_ITEM, 2, 2), ""},
        {prize(0, 5, 0), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.info.type) + " x" + std::to_string(c.info.count));
        EXPECT_EQ(TanBaoItemIcon::iconOf(c.info), c.icon);
    }
}

TEST(TanBaoItemIconLook, TheBackNamesThePrizeAndTheQuantityOfCountedOnes) {
    struct Case {
        TanBaoItemInfo info;
        const char* back;
    };
    // Counted kinds put the amount after the line break, skill and cailiao put the level there,
    // and the threefold prize has no second line, so its level 5 does not show.
    const Case cases[] = {
        {prize(TanBaoManager::TYPE_YUANBAO, 50), "元宝\nx50"},
        {prize(TanBaoManager::TYPE_YINBI, 20000), "银币\nx20000"},
        {prize(TanBaoManager::TYPE_SKILL, 1, 3), "技能\n等级：3"},
        {prize(TanBaoManager::TYPE_CAILIAO, 1, 4), "神秘材料\n等级：4"},
        {prize(TanBaoManager::TYPE_SANBEI, 1, 5), "下次三倍奖励"},
        {prize(TanBaoManager::TYPE_SHAIZI, 2, 2), "骰子\nx2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.back);
        EXPECT_EQ(TanBaoItemIcon::backText(c.info), c.back);
    }
}

TEST(TanBaoCellText, TheFreeRollsShowInRed) {
    // The font tag wraps the number alone, which leaves the words around it in the field's own
    // colour.
    EXPECT_EQ(client::ui::displays::qiyu::tanbao::TanBaoCell::freeText(3),
              "每天可免费寻宝<font color='#FF0000'>3</font>次");
}

class TanBaoItemIconTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The slot is shared state that outlives the test, so TearDown has to empty it; otherwise
        // the next test would start with this atlas.
        client::ui::GameUI::atlas_icon() = atlasOf({"chengBian", "yuanbao_l", "yuanbao", "yinbi_s"});
    }
    void TearDown() override {
        client::ui::GameUI::atlas_icon() = nullptr;
        UiFixture::TearDown();
    }
    TanBaoItemIcon& square(int id = 3) { return stage->addChild(std::make_unique<TanBaoItemIcon>(id, page)); }
    // Frames of the manual clock for a time in seconds.
    void run(double seconds) { turns(static_cast<int>(seconds * 60 + 0.5)); }

    // The yuanbao and yinbi pictures are in the shared icon atlas from SetUp, not here, so the
    // cases below cover squares drawn from either atlas.
    std::shared_ptr<const engine::display::TextureAtlas> page =
        atlasOf({"fanmian", "shaizi", "sanbei_prize", "skill_1", "cailiao_5", "cailiao_4"});
};

TEST_F(TanBaoItemIconTest, PrizesOverLevelFourGlowAndTheNameRunsWithoutLineBreaks) {
    struct Case {
        TanBaoItemInfo info;
        bool glows;
        const char* name;
    };
    // The same kind at levels 5 and 4 pins the glow limit. The expected names are the back texts
    // with the line break taken out, so the level stays part of the name.
    const Case cases[] = {
        {prize(TanBaoManager::TYPE_SANBEI, 1, 5), true, "下次三倍奖励"},
        {prize(TanBaoManager::TYPE_CAILIAO, 1, 5), true, "神秘材料等级：5"},
        {prize(TanBaoManager::TYPE_CAILIAO, 1, 4), false, "神秘材料等级：4"},
        {prize(TanBaoManager::TYPE_SHAIZI, 2, 2), false, "骰子x2"},
        {prize(TanBaoManager::TYPE_YUANBAO, 100, 2), false, "元宝x100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TanBaoItemIcon& icon = square();
        icon.setItemInfo(c.info);
        EXPECT_EQ(icon.glowing(), c.glows);
        EXPECT_EQ(icon.itemName(), c.name);
        ASSERT_NE(icon.getCell(), nullptr);
        EXPECT_TRUE(icon.frontShown());
        // The stage owns the square, so the reference must not be used past this call; the next
        // case starts with a new one.
        icon.removeFromParent(true);
    }
}

TEST_F(TanBaoItemIconTest, AnEmptySquareIgnoresTapsAndNoPrizeKeepsWhatIsShown) {
    TanBaoItemIcon& icon = square();
    icon.tap();
    EXPECT_FALSE(icon.turning()) << "an empty square does not turn";
    icon.setItemInfo(prize(TanBaoManager::TYPE_YUANBAO, 100));
    // An empty value is ignored here, so the count of 100 survives. Clearing a square takes
    // removeCell and setItemInfoValue, as the last test does.
    icon.setItemInfo(std::nullopt);
    ASSERT_TRUE(icon.itemInfo());
    EXPECT_EQ(icon.itemInfo()->count, 100);
    EXPECT_NE(icon.getCell(), nullptr) << "no prize leaves the shown one on screen";
}

TEST_F(TanBaoItemIconTest, ATapTurnsTheCardToItsBackAndAfterAMomentToTheFront) {
    TanBaoItemIcon& icon = square();
    icon.setItemInfo(prize(TanBaoManager::TYPE_SHAIZI, 2, 2));
    ASSERT_NE(icon.backLabel(), nullptr);
    EXPECT_FALSE(icon.backLabel()->visible());
    icon.tap();
    EXPECT_TRUE(icon.turning());
    // Times from the first tap: at 0.2 s the front still shows, by 0.3 s the faces have swapped,
    // by 0.6 s the turn is over, at 1.6 s the card is turning back and by 2.2 s it rests on its
    // front. Changing one run shifts the later checks.
    run(0.2);
    EXPECT_TRUE(icon.frontShown()) << "the faces swap half-way through the turn";
    run(0.1);
    EXPECT_FALSE(icon.frontShown());
    EXPECT_TRUE(icon.backLabel()->visible());
    EXPECT_EQ(icon.backLabel()->scaleX(), 1) << "the back text is never mirrored";
    // This tap lands 0.3 s into the turn. Had it started another one, the card would not be at
    // rest on its back 0.3 s later.
    icon.tap();
    run(0.3);
    EXPECT_FALSE(icon.turning());
    EXPECT_FALSE(icon.frontShown()) << "a tap during the turn is ignored";
    run(1.0);
    EXPECT_TRUE(icon.turning()) << "1.5 s after the tap the card turns back";
    run(0.6);
    EXPECT_FALSE(icon.turning());
    EXPECT_TRUE(icon.frontShown());
    EXPECT_FALSE(icon.backLabel()->visible());
}

TEST_F(TanBaoItemIconTest, ATakenPrizeLeavesTheBackTextUntilThePendingTurnBringsTheFrameBack) {
    TanBaoItemIcon& icon = square();
    icon.setItemInfo(prize(TanBaoManager::TYPE_YUANBAO, 100));
    icon.tap();
    run(0.6);
    ASSERT_FALSE(icon.frontShown());
    icon.removeCell();
    // The picture and the value are cleared separately: removeCell takes the picture off, this
    // call drops the prize. Neither touches the back text, nor the turn already pending from the
    // tap.
    icon.setItemInfoValue(std::nullopt);
    EXPECT_EQ(icon.getCell(), nullptr);
    EXPECT_TRUE(icon.backLabel()->visible());
    icon.tap();
    // The clock goes from 0.6 s to 2.1 s after the first tap, past the turn back due at 1.5 s. The
    // tap just before finds no prize and adds no turn.
    run(1.5);
    EXPECT_TRUE(icon.frontShown());
    EXPECT_FALSE(icon.backLabel()->visible());
    EXPECT_FALSE(icon.glowing());
}

}  // namespace
