/*
 * Drives a title view's name, level, VIP badge and experience bar on a test stage and reads each
 * result back through the view's accessors. The fixture writes a small atlas, loads it through a
 * probe control and hands it to the views. Each test puts its view on the stage and lets a turn
 * pass before using the setters.
 */
#include "client/ui/displays/title/BaseInfoView.h"

#include "../../UiFixture.h"
#include "client/ui/components/KLProgressBar.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace {

using client::ui::displays::title::BaseInfoView;

class BaseInfoViewTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // There are badge pictures for VIP 1 and 3 but none for 2, which the badge test relies on.
        writeAtlas("ui_title", {"mainInfo_bg", "exp_bg", "exp_bar", "icon_vip1", "icon_vip3"});
        auto& owner = stage->addChild(std::make_unique<uitest::Probe>(std::vector<std::string>{"ui_title"}));
        turn();
        atlas = owner.getAtlas("ui_title");
        ASSERT_NE(atlas, nullptr);
    }
    client::ui::components::VJBaseControl::Atlas atlas;
};

TEST_F(BaseInfoViewTest, VipBadgeComesAndGoesAndTheNameMakesRoomForIt) {
    auto& view = stage->addChild(std::make_unique<BaseInfoView>(atlas));
    turn();
    EXPECT_EQ(view.nameText()->text(), "0");
    view.teamName("船长甲");
    EXPECT_FALSE(view.nameText()->markup());
    view.level(12);
    EXPECT_EQ(view.nameText()->text(), "船长甲");
    EXPECT_EQ(view.levelText()->text(), "12");
    const float plainY = view.nameText()->y();
    view.vip(0);
    EXPECT_EQ(view.vipBadge(), nullptr);
    EXPECT_FLOAT_EQ(view.nameText()->y(), plainY);
    view.vip(3);
    ASSERT_NE(view.vipBadge(), nullptr);
    EXPECT_FLOAT_EQ(view.nameText()->y(), view.vipBadge()->y() + view.vipBadge()->height() + 2);
    view.vip(2);  // no such picture: no badge, and the old one is gone
    EXPECT_EQ(view.vipBadge(), nullptr);
    EXPECT_FLOAT_EQ(view.nameText()->y(), plainY);
}

TEST_F(BaseInfoViewTest, ExperienceBarIsCappedAndStillShowsBothNumbers) {
    auto& view = stage->addChild(std::make_unique<BaseInfoView>(atlas));
    turn();
    struct Case {
        int current, needed;
        double value;
        const char* text;
    };
    // 1200/3000 fills 0.4 of the bar. 5000/3000 is capped at 1 while the text keeps 5000, a need
    // of 0 counts as full, and -5 is shown as 0.
    for (const Case& c : {Case{1200, 3000, 0.4, "1200/3000"}, Case{5000, 3000, 1.0, "5000/3000"},
                          Case{0, 0, 1.0, "0/0"}, Case{-5, 10, 0.0, "0/10"}}) {
        SCOPED_TRACE(c.text);
        view.setExp(c.current, c.needed);
        EXPECT_DOUBLE_EQ(view.expBar()->value(), c.value);
        // The value is checked straight after the setter, the text after a turn.
        turn();
        EXPECT_EQ(view.expBar()->textField()->text(), c.text);
    }
    EXPECT_EQ(stage->addChild(std::make_unique<BaseInfoView>(nullptr)).numChildren(), 0);
}

}  // namespace
