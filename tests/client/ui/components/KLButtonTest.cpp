/*
 * Drives KLButton on a test stage with tiny textures and checks its skins, caption, icon, click
 * and selected state. The fixture fixes the layout scale, writes an atlas and fetches it through a
 * probe on the stage; image() then cuts skins and icons from that atlas. The tests depend on the
 * order of calls, because a caption measures the skin present when it is made. Taps go through the
 * stage, so the button gets its touches the way a running screen delivers them.
 */
#include "client/ui/components/KLButton.h"

#include "../UiFixture.h"
#include "client/common/KLUtil.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/display/TextureAtlas.h"
#include "engine/testing/TouchHelpers.h"

namespace {

using client::ui::components::KLButton;

// Replaces the click with a counter, so a test can see how often the button asked for one and that
// hasSound holds it back.
class CountingButton : public KLButton {
public:
    int clicks = 0;

protected:
    void playClick() override { ++clicks; }
};

class KLButtonTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Both stage sizes are set before refreshRatioScreen(), which works out the scale from
        // them. The expected sizes below rest on it: a 4 px texture shows as 4 * 1.5 = 6.
        client::utils::Constants::StageWidth = 960;  // layout scale 1.5
        client::utils::Constants::StageHeight = 1440;
        client::utils::Constants::refreshRatioScreen();
        writePngAtlas("ui_btn", {"up", "down", "icon"});
        atlasControl = &stage->addChild(std::make_unique<uitest::Probe>(std::vector<std::string>{"ui_btn"}));
        // The probe needs turns on the stage before its atlas can be asked for; the assertion
        // below stops a test that would otherwise run without textures.
        turns(2);
        atlas = atlasControl->getAtlas("ui_btn");
        ASSERT_TRUE(atlas);
    }
    std::unique_ptr<engine::display::Image> image(const char* name) {
        return client::common::KLUtil::getImage(name, atlas);
    }
    uitest::Probe* atlasControl = nullptr;
    std::shared_ptr<const engine::display::TextureAtlas> atlas;
};

TEST_F(KLButtonTest, SkinsShowAtTheLayoutScaleAndSizeTheButton) {
    auto& button = stage->addChild(std::make_unique<KLButton>());
    EXPECT_EQ(button.cWidth(), 0);  // neither skin yet
    button.setDownSkin(image("down"));
    EXPECT_FLOAT_EQ(button.cWidth(), 6);  // 4 px texture at 1.5, from the down skin
    button.setDefaultSkin(image("up"));
    // cWidth() and cHeight() take in the button's own scale, 4 * 1.5 * 2 = 12, while actualWidth()
    // further down stays at the unscaled 6.
    button.setScale(2);
    EXPECT_FLOAT_EQ(button.cWidth(), 12);
    EXPECT_FLOAT_EQ(button.cHeight(), 12);
    button.validateSize();
    button.validate();
    EXPECT_FLOAT_EQ(button.actualWidth(), 6);
}

TEST_F(KLButtonTest, TheCaptionTakesTheSkinSizeWhenItIsMade) {
    auto& skinned = stage->addChild(std::make_unique<KLButton>());
    skinned.setDefaultSkin(image("up"));
    skinned.setText("<b>领取</b>");
    ASSERT_NE(skinned.tf(), nullptr);
    EXPECT_FLOAT_EQ(skinned.tf()->boxWidth(), 6);
    EXPECT_FLOAT_EQ(skinned.tf()->boxHeight(), 6);
    EXPECT_EQ(skinned.tf()->hAlign(), engine::display::TextField::HAlign::CENTER);
    EXPECT_EQ(skinned.tf()->vAlign(), engine::display::TextField::VAlign::CENTER);
    EXPECT_EQ(skinned.tf()->color(), 0xFFFFFEu);
    EXPECT_TRUE(skinned.tf()->bold());
    EXPECT_FALSE(skinned.tf()->markup());  // a caption is shown as it is
    // The caption is the last child, so it is drawn over the skin.
    EXPECT_EQ(skinned.getChildIndex(*skinned.tf()), skinned.numChildren() - 1);
    skinned.setText("好");
    skinned.setTextColor(0x00ff00);
    EXPECT_EQ(skinned.text(), "好");
    EXPECT_EQ(skinned.tf()->color(), 0x00ff00u);

    // The reverse order: the caption is made while there is no skin, gets a box of width 0 and
    // keeps it when a skin arrives later. Callers therefore set the skin before the text.
    auto& early = stage->addChild(std::make_unique<KLButton>());
    early.setText("x");
    early.setDefaultSkin(image("up"));
    EXPECT_FLOAT_EQ(early.tf()->boxWidth(), 0);
}

TEST_F(KLButtonTest, GoingDownClicksUnlessTheSoundIsOffAndEveryTapToggles) {
    auto& button = stage->addChild(std::make_unique<CountingButton>());
    button.setDefaultSkin(image("up"));
    button.setPosition(100, 100);
    turn();
    ASSERT_TRUE(engine::testing::tap(*stage, button));
    EXPECT_EQ(button.clicks, 1);
    EXPECT_TRUE(button.isSelected());
    ASSERT_TRUE(engine::testing::tap(*stage, button));
    EXPECT_EQ(button.clicks, 2);
    EXPECT_FALSE(button.isSelected());
    // Only the click is silenced; the tap itself is still delivered. The counter stays at 2.
    button.hasSound = false;
    ASSERT_TRUE(engine::testing::tap(*stage, button));
    EXPECT_EQ(button.clicks, 2);
    // A state name the button does not know is refused with false.
    EXPECT_FALSE(button.setCurrentState("pressed"));
}

TEST_F(KLButtonTest, AnIconReplacesThePreviousOneAndIgnoresTouches) {
    auto& button = stage->addChild(std::make_unique<KLButton>());
    button.setDefaultSkin(image("up"));
    button.setIcon(image("icon"));
    // A NodeRef can be asked after its node is gone, so the replaced icon can be checked without
    // holding a dangling pointer.
    engine::core::NodeRef<engine::display::DisplayObject> first(button.icon());
    ASSERT_TRUE(first.get());
    EXPECT_FALSE(first->touchable());
    EXPECT_FLOAT_EQ(first->scale(), 1.5f);
    button.setIcon(image("icon"));
    EXPECT_NE(button.icon(), first.get());
    // Either outcome is accepted for the old icon: already freed, or still alive but detached from
    // the button.
    EXPECT_TRUE(!first.get() || first->parent() == nullptr);
    button.setIcon(nullptr);
    EXPECT_EQ(button.icon(), nullptr);
    button.validate();
    EXPECT_EQ(button.currentIcon(), nullptr);
}

}  // namespace
