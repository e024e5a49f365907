/*
 * Puts the small controls on a real stage with loaded textures and checks their sizes, child
 * order, callbacks and reactions to taps. Changes become visible in three ways: some controls
 * update inside the setter, others when validate() is called, and the title panel reports a new
 * tab one frame later, which turn() and turns() supply. Expected positions are built from REGION,
 * the side of a picture on the stage, plus gaps in design pixels times 1.5. The button, number and
 * currency factories are checked on the objects they return, without adding them to the stage.
 */
#include "WidgetFixture.h"
#include "client/common/KLUtil.h"
#include "client/ui/components/BtnSelect.h"
#include "client/FontSize.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLCommonUI.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLProgressBar.h"
#include "client/ui/components/KLTitlePanel.h"
#include "client/ui/components/LeafCheckBox.h"
#include "client/ui/components/PointRadioBox.h"
#include "client/ui/components/ToolBarV.h"
#include "engine/display/EventType.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/display/TouchEvent.h"
#include "engine/testing/TouchHelpers.h"

namespace {

using namespace client::ui::components;

class SmallWidgetsTest : public uitest::WidgetFixture {};

TEST_F(SmallWidgetsTest, TitlePanelCallsBackOneFrameAfterEachRealTabChange) {
    auto& panel = stage->addChild(std::make_unique<KLTitlePanel>());
    std::vector<int> seen;
    panel.setOnChangeFun([&] { seen.push_back(panel.selectIndex()); });
    // The first handler stays in force; if this one replaced it, -100 would appear in the list.
    panel.setOnChangeFun([&] { seen.push_back(-100); });  // ignored
    panel.setDataProvider({{"tab_a"}, {"tab_b"}, {"tab_c"}});
    // Lets the tabs be built and the automatic selection of the first one be reported, which gives
    // the single 0 in the list.
    turns(3);
    ASSERT_EQ(panel.tabs().size(), 3u);
    EXPECT_EQ(seen, (std::vector<int>{0}));
    KLButton* third = panel.tabs()[2].get();
    // Two tab steps of 105 design pixels plus a margin of 10 make 220, or 330 on the stage.
    EXPECT_FLOAT_EQ(third->x(), (105 * 2 + 10) * 1.5f);
    ASSERT_TRUE(engine::testing::tap(*stage, *third));
    EXPECT_EQ(seen, (std::vector<int>{0}));  // not before the next frame
    turn();
    EXPECT_EQ(seen, (std::vector<int>{0, 2}));
    // Tapping the tab that is already selected is no change. Two frames pass so that a late
    // callback would still be caught.
    ASSERT_TRUE(engine::testing::tap(*stage, *panel.tabs()[2]));
    turns(2);
    EXPECT_EQ(seen, (std::vector<int>{0, 2}));
}

TEST_F(SmallWidgetsTest, ADisposedTitlePanelCallsNothingLater) {
    auto& panel = stage->addChild(std::make_unique<KLTitlePanel>());
    int calls = 0;
    panel.setOnChangeFun([&] { ++calls; });
    panel.setDataProvider({{"tab_a"}, {"tab_b"}});
    turns(3);
    // The tap leaves a callback waiting for the next frame, and dispose() comes before that frame.
    // The waiting call has to be dropped, because it would otherwise run on a disposed panel.
    ASSERT_TRUE(engine::testing::tap(*stage, *panel.tabs()[1]));
    panel.dispose();
    turns(3);
    EXPECT_EQ(calls, 1);  // the first tab's call only
}

TEST_F(SmallWidgetsTest, TitlePanelStartsOnAnIndexSetBeforeItsTabs) {
    auto& panel = stage->addChild(std::make_unique<KLTitlePanel>());
    std::vector<int> seen;
    // The index is set while there are no tabs, so it must be kept until the data arrives. The
    // list then holds only 1, with no earlier report of tab 0.
    panel.setSelectIndex(1);
    panel.setOnChangeFun([&] { seen.push_back(panel.selectIndex()); });
    panel.setDataProvider({{"tab_a"}, {"tab_b"}});
    turns(3);
    EXPECT_EQ(seen, (std::vector<int>{1}));
}

// A progress bar that counts how often it is drawn with its layout marked invalid, so a test can
// tell a real layout from a skipped one.
class CountingBar : public KLProgressBar {
public:
    using KLProgressBar::KLProgressBar;
    int layouts = 0;

protected:
    void draw() override {
        // Tested before the base class draws, so the count reflects the state in which the draw
        // was entered.
        if (isInvalid(FM_PROGRESS_BAR_LAYOUT)) ++layouts;
        KLProgressBar::draw();
    }
};

TEST_F(SmallWidgetsTest, ProgressBarCapsItsValueAndSkipsUnchangedOnes) {
    // Mode 0 stretches the fill to show the value; mode 1, in the next test, clips it instead.
    auto owned = std::make_unique<CountingBar>(0);
    owned->setBgSkin(image("up"));
    owned->setFillSkin(image("down"));
    owned->setTextSize(20);
    auto& bar = stage->addChild(std::move(owned));
    bar.validate();
    // Counted from here, so the layouts of the first validation do not matter.
    const int layouts = bar.layouts;
    bar.setValue(1.5);
    bar.validate();
    EXPECT_DOUBLE_EQ(bar.value(), 1);
    EXPECT_FLOAT_EQ(bar.fillSkin()->width(), REGION);  // stretched over the whole bar
    // The stored value is already the capped 1, so setting 1.5 again must not cause another
    // layout: the total grows by one for both calls.
    bar.setValue(1.5);
    bar.validate();
    EXPECT_EQ(bar.layouts, layouts + 1);
    bar.setValue(0.5);
    bar.validate();
    EXPECT_FLOAT_EQ(bar.fillSkin()->width(), REGION / 2);
    EXPECT_FLOAT_EQ(bar.textField()->boxWidth(), REGION);
    EXPECT_FALSE(bar.textField()->markup());
}

TEST_F(SmallWidgetsTest, ClippedProgressBarKeepsTheFillSize) {
    auto owned = std::make_unique<KLProgressBar>(1);
    owned->setBgSkin(image("up"));
    owned->setFillSkin(image("down"));
    auto& bar = stage->addChild(std::move(owned));
    bar.setValue(0.5);
    bar.validate();
    // The picture keeps its full 6 pixels and the clip rectangle on its layer is cut to 3, so the
    // fill is uncovered rather than squeezed.
    EXPECT_FLOAT_EQ(bar.fillSkin()->width(), REGION);
    ASSERT_TRUE(bar.fillLayer()->clipRect());
    EXPECT_FLOAT_EQ(bar.fillLayer()->clipRect()->width, REGION / 2);
    EXPECT_TRUE(bar.fillLayer()->isFlattened());
}

TEST_F(SmallWidgetsTest, IconLabelSizesAndReplacesItsPictures) {
    auto& label = stage->addChild(std::make_unique<KLIconLabel>(120));
    EXPECT_EQ(label.fontSize(), client::FontSize::LITTLE_SMALL());
    EXPECT_EQ(KLIconLabel(120, 18).fontSize(), 18);
    EXPECT_FLOAT_EQ(label.cWidth(), 150);  // 100 design pixels with neither part
    EXPECT_FLOAT_EQ(label.cHeight(), 20);
    // The name is given without its prefix: the atlas holds this picture as icon_coin.
    label.setIcon("coin");
    label.setCount(105);
    ASSERT_NE(label.numberImage(), nullptr);
    // One child for each digit of 105, placed after the 6-pixel icon and a gap of 3 design pixels,
    // at 10.5.
    EXPECT_EQ(dynamic_cast<engine::display::Sprite*>(label.numberImage())->numChildren(), 3);
    EXPECT_FLOAT_EQ(label.numberImage()->x(), REGION + 3 * 1.5f);
    // Setting an icon, even the same one, clears the number, so the count has to be set after it.
    label.setIcon("coin");
    EXPECT_EQ(label.numberImage(), nullptr);
    // The tags are shown as plain characters because markup is off. The text takes the place the
    // number had.
    label.setText("<font color='#ff0000'>x</font>");
    EXPECT_FALSE(label.textField()->markup());
    EXPECT_FLOAT_EQ(label.textField()->x(), REGION + 3 * 1.5f);
    // The padding is taken as stage pixels: 7 stays 7 and does not become 10.5.
    label.setIconPaddingX(7);
    EXPECT_FLOAT_EQ(label.iconObject()->x(), 7);
}

TEST_F(SmallWidgetsTest, CheckBoxDisabledWhileSelectedComesBackWithItsMark) {
    auto& box = stage->addChild(std::make_unique<LeafCheckBox>(icon));
    box.setSelected(true);
    box.validate();
    ASSERT_NE(box.mark(), nullptr);
    // Disabling removes both box and mark in favour of one picture, yet the selection is
    // remembered, so enabling brings the mark back without another setSelected().
    box.setDisabeld(true);
    box.validate();
    EXPECT_EQ(box.box(), nullptr);
    EXPECT_EQ(box.mark(), nullptr);
    EXPECT_NE(box.disabledPicture(), nullptr);
    box.setDisabeld(false);
    box.validate();
    EXPECT_NE(box.box(), nullptr);
    EXPECT_NE(box.mark(), nullptr);
    EXPECT_EQ(box.disabledPicture(), nullptr);
}

TEST_F(SmallWidgetsTest, RadioBoxShowsItsMarkAtOnceAndPlacesItsLabel) {
    auto owned = std::make_unique<PointRadioBox>(icon);
    owned->setLabel(std::make_unique<engine::display::TextField>(100, 30, "一"));
    auto& radio = stage->addChild(std::move(owned));
    EXPECT_FLOAT_EQ(radio.label()->x(), REGION + 15);
    EXPECT_EQ(radio.mark(), nullptr);
    radio.setSelected(true);
    ASSERT_NE(radio.mark(), nullptr);
    // The mark must be the last child, or other parts of the control could be drawn over it.
    EXPECT_EQ(radio.getChildIndex(*radio.mark()), radio.numChildren() - 1);
    radio.setSelected(false);
    EXPECT_EQ(radio.mark(), nullptr);
}

TEST_F(SmallWidgetsTest, ToolBarStacksElementsByContentHeightAndGap) {
    ToolBarV bar;
    auto& first = bar.addElement(std::make_unique<engine::display::Quad>(10, 80));
    // Moved before the others are added, since their positions start from the first element's y.
    first.setY(30);
    auto& second = bar.addElement(std::make_unique<engine::display::Quad>(10, 90));
    auto& third = bar.addElement(std::make_unique<engine::display::Quad>(10, 10));
    EXPECT_FLOAT_EQ(first.y(), 30);
    // Each new element goes below the content so far plus a gap of 5: 80 + 5 = 85, then 80 + 5 +
    // 90 + 5 = 180.
    EXPECT_FLOAT_EQ(second.y(), 30 + 85);
    EXPECT_FLOAT_EQ(third.y(), 30 + 180);
}

TEST_F(SmallWidgetsTest, GetButtonSetsOnlyTheNamedPictures) {
    auto plain = KLCommonUI::getButton(icon, "up");
    EXPECT_NE(plain->skin(engine::ui::ButtonState::UP), nullptr);
    EXPECT_EQ(plain->skin(engine::ui::ButtonState::DOWN), nullptr);
    // The qualified name selects the base Button's icon(state) rather than a member of that name
    // in the derived class.
    EXPECT_EQ(plain->engine::ui::Button::icon(engine::ui::ButtonState::UP), nullptr);
    auto full = KLCommonUI::getButton(icon, "up", "down", "radio", "radio_selected");
    EXPECT_NE(full->skin(engine::ui::ButtonState::DOWN), nullptr);
    EXPECT_NE(full->engine::ui::Button::icon(engine::ui::ButtonState::DOWN), nullptr);
}

TEST_F(SmallWidgetsTest, TheTrainingRadioIsAnInvisibleAreaWithScaledIcons) {
    auto radio = KLCommonUI::getFMRadio(icon);
    auto* area = radio->skin(engine::ui::ButtonState::UP);
    ASSERT_NE(area, nullptr);
    EXPECT_NE(radio->skin(engine::ui::ButtonState::UP_SELECTED), nullptr);
    // The area is an 8-pixel picture stretched to 200 x 64. With the layout scale it would be 300
    // x 96.
    EXPECT_FLOAT_EQ(area->scaleX() * 8, 200);  // not scaled by the layout
    EXPECT_FLOAT_EQ(area->scaleY() * 8, 64);
    EXPECT_FLOAT_EQ(area->alpha(), 0);
    auto* mark = radio->icon(engine::ui::ButtonState::UP_SELECTED);
    ASSERT_NE(mark, nullptr);
    EXPECT_FLOAT_EQ(mark->scale(), 1.5f);
}

TEST_F(SmallWidgetsTest, NumberImagesUseThePrefixedDigitsThreeDesignPixelsApart) {
    auto zero = KLCommonUI::getNumberImage(0, "hei_");
    ASSERT_EQ(zero->numChildren(), 1);
    auto number = KLCommonUI::getNumberImage(105, "red_");
    ASSERT_EQ(number->numChildren(), 3);
    // Digits start at 0, 10.5 and 21: a picture of 6 plus 4.5 of gap per step.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(number->getChildAt(i)->x(), i * (REGION + 4.5f));
    auto red1 = icon->getTexture("red_1");  // not in the icon atlas: the digits come from the number atlas
    EXPECT_EQ(red1, nullptr);
}

TEST_F(SmallWidgetsTest, CurrencyCellsPutTheirPictureOnTheFrame) {
    // These makers take no atlas, so they depend on the shared one that the fixture installs.
    const std::pair<std::unique_ptr<VJBaseControl> (*)(), const char*> cells[] = {
        {&KLCommonUI::getYinBiCell, "yinbi"},
        {&KLCommonUI::getYinBiCellSmall, "yinbi_s"},
        {&KLCommonUI::getYinBiCellBig, "yinbi_b"},
        {&KLCommonUI::getYuanBaoCell, "yuanbao"},
        {&KLCommonUI::getYuanBaoCellLittle, "yuanbao_l"},
        {&KLCommonUI::getYuanBaoCellBig, "yuanbao_b"},
        {&KLCommonUI::getYuanBaoCellLarge, "yuanbao_la"},
    };
    for (const auto& [make, picture] : cells) {
        auto cell = make();
        ASSERT_EQ(cell->numChildren(), 3) << picture;  // static layer, frame, currency
        auto* coin = dynamic_cast<engine::display::Image*>(cell->getChildAt(2));
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(coin->texture(), icon->getTexture(picture)) << picture;
        EXPECT_FLOAT_EQ(coin->x(), 5);
        EXPECT_FLOAT_EQ(coin->scale(), 1.5f);
    }
}

TEST_F(SmallWidgetsTest, MobileNumbersFollowTheRule) {
    // Eleven digits starting with 13, 15 or 18 pass, with at most one 0 in front. That is why
    // 013812345678 is valid while 138123456789, also twelve digits long, is not. The prefix 148, a
    // plus sign, a space or a letter fails.
    const std::pair<const char*, bool> cases[] = {
        {"13812345678", true},
        {"013812345678", true},
        {"15012345678", true},
        {"18012345678", true},
        {"14812345678", false},
        {"1381234567", false},
        {"138123456789", false},
        {"+8613812345678", false},
        {"138 12345678", false},
        {"0013812345678", false},
        {"", false},
        {"1381234567a", false},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(KLCommonUI::validateMobile(text), valid) << text;
}

}  // namespace

namespace {

// Unnamed namespaces in one source file are the same namespace, so the fixture class above is in
// reach here.
TEST_F(SmallWidgetsTest, FilterButtonReportsEverySelectionAndOnlySelections) {
    auto& button = stage->addChild(std::make_unique<BtnSelect>("武器"));
    std::vector<std::string> picked;
    EXPECT_FALSE(button.isSelect());
    EXPECT_FALSE(button.selectedSkin()->visible());
    button.setSelect(true);  // no handler yet: nothing to call
    button.selectedHandler = [&](const std::string& label) { picked.push_back(label); };
    button.setSelect(true);
    // Selecting an already selected button reports again, unlike the title panel's tabs.
    button.setSelect(true);
    EXPECT_EQ(picked, (std::vector<std::string>{"武器", "武器"}));
    EXPECT_TRUE(button.selectedSkin()->visible());
    button.setSelect(false);
    EXPECT_EQ(picked.size(), 2u);
    EXPECT_FALSE(button.selectedSkin()->visible());
}

TEST_F(SmallWidgetsTest, FilterButtonTakesTouchesOnItsCaptionAndGrowsWithItsLabel) {
    auto& shortOne = stage->addChild(std::make_unique<BtnSelect>("全部"));
    auto& longOne = stage->addChild(std::make_unique<BtnSelect>("全部装备和碎片"));
    // Keeps the two buttons apart, so the tap below can only land on the long one.
    longOne.setY(200);
    EXPECT_GT(longOne.width(), shortOne.width());
    EXPECT_FLOAT_EQ(longOne.height(), shortOne.height());
    EXPECT_FLOAT_EQ(shortOne.caption()->x(), REGION);  // right of the skin
    int ends = 0;
    auto listening = longOne.addEventListener(engine::display::EventType::TOUCH, [&](engine::core::Event& e) {
        auto* touch = dynamic_cast<engine::display::TouchEvent*>(&e);
        if (touch && client::common::KLUtil::isTouchEnd(longOne, *touch)) ++ends;
    });
    // The tap hits the caption while the listener sits on the button, so this fails if the caption
    // keeps touches from reaching its parent.
    ASSERT_TRUE(engine::testing::tap(*stage, *longOne.caption()));
    EXPECT_EQ(ends, 1);
}

}  // namespace
