// What a player's taps answer, end to end on a headless stage against the local account
// service and game world: a registration and a password change that work move on without a
// word, an empty crew name does nothing, a name the server refuses is said above the open
// naming window, and on the settings list a finger pressed on one row, dragged onto another
// and lifted there fires neither.
#include <gtest/gtest.h>

#include "support/NewPlayerRoad.h"
#include "client/common/GameSetting.h"
#include "client/ui/common/layerScrollController/LayerScrollContainer.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/displays/login/ModifyPasswardPage.h"
#include "client/ui/displays/pop/CDKeyWindow.h"
#include "client/ui/displays/pop/SystemNoticeView.h"
#include "client/ui/displays/setting/SettingItemRender.h"
#include "client/ui/displays/setting/SettingPage.h"
#include "engine/display/Stage.h"
#include "engine/testing/TouchHelpers.h"
#include "engine/ui/PopUpManager.h"

namespace {

using namespace e2e;
using client::ui::common::layerScrollController::LayerScrollContainer;
using client::ui::displays::pop::SystemNoticeView;
using client::ui::displays::setting::SettingItemRender;
using client::ui::displays::setting::SettingPage;

class FeedbackRoadTest : public NewPlayerRoad {
protected:
    FeedbackRoadTest() { packArt = true; }
    void SetUp() override {
        NewPlayerRoad::SetUp();
        // The game's own floating notice, recorded as well.
        auto& hub = client::croe::GameHandle::getInstance();
        client::croe::GameHandle::Hooks hooks = hub.hooks();
        hooks.createSystemNotice = [this](const std::string& text) -> std::unique_ptr<engine::display::DisplayObject> {
            notices.push_back(text);
            return std::make_unique<SystemNoticeView>(text);
        };
        hub.setHooks(std::move(hooks));
    }
    // The notice with this text floats on the stage, faded in and drawn above every window.
    // It is looked at as soon as it is raised: the loop's waits on the network run the stage's
    // frames at their own pace, so a notice left behind a slow reply may have faded already.
    ::testing::AssertionResult noticeShown(const std::string& text) {
        if (!waitFor([&] { return noticed(text); }))
            return ::testing::AssertionFailure() << "\"" << text << "\" was never raised";
        waitMs(600);
        engine::display::Stage& s = *stage;
        int layer = -1;
        if (auto* popUps = engine::ui::PopUpManager::instance(); popUps && popUps->popUpCount() > 0)
            layer = s.getChildIndex(popUps->layer());
        for (int i = 0; i < s.numChildren(); ++i) {
            auto* notice = dynamic_cast<SystemNoticeView*>(s.getChildAt(i));
            if (!notice || notice->message() != text) continue;
            if (!notice->visible() || notice->alpha() <= 0.3f)
                return ::testing::AssertionFailure() << "\"" << text << "\" is not faded in";
            if (i < layer) return ::testing::AssertionFailure() << "\"" << text << "\" lies below the open windows";
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "\"" << text << "\" is not on the stage";
    }
    SettingPage* settings() { return page<SettingPage>(); }
    SettingItemRender* settingRow(const std::string& type) {
        auto* rows = settings() ? dynamic_cast<LayerScrollContainer*>(settings()->content()) : nullptr;
        for (int i = 0; rows && i < rows->numElements(); ++i)
            if (auto* r = dynamic_cast<SettingItemRender*>(rows->getElementAt(i)); r && r->type() == type) return r;
        return nullptr;
    }
};

TEST_F(FeedbackRoadTest, ARefusedCrewNameIsAnsweredAboveTheNamingWindowAndAnEmptyOneDoesNothing) {
    startGame();
    submitRegistration("notice01", "notice01");
    // A registration that worked moves on to the server list, logged in.
    ASSERT_TRUE(waitFor([this] { return servers() != nullptr; }));
    EXPECT_TRUE(notices.empty()) << notices.front();
    enter("启航港");
    ASSERT_TRUE(waitFor([] { return ui()->nowPageIndex() == "08" && page<SelectPlayerPage>(); }));
    SelectPlayerPage* choice = page<SelectPlayerPage>();
    ASSERT_TRUE(tapOn(choice->slots()[0].portrait.get()));
    ASSERT_TRUE(tapOn(choice->slots()[0].ok.get()));
    waitMs(2200);
    TeamCreateWindow* window = dynamic_cast<TeamCreateWindow*>(PlayerCreateManager::current()->nameWindow());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitFor([&] { return !window->nameInput()->text().empty(); }));
    const std::string proposed = window->nameInput()->text();
    ASSERT_TRUE(retype(window->nameInput(), ""));
    ASSERT_TRUE(tapOn(window->okButton()));
    waitMs(300);
    EXPECT_TRUE(notices.empty()) << notices.front();
    EXPECT_EQ(PlayerCreateManager::current()->nameWindow(), window);
    EXPECT_TRUE(commands(2, 4).empty());
    // A name the server refuses (the box takes no more characters than the server does, so an
    // invisible character): its message floats above the window, which stays for another try.
    ASSERT_TRUE(retype(window->nameInput(), "船队\u200b名称"));
    ASSERT_TRUE(tapOn(window->okButton()));
    EXPECT_TRUE(noticeShown("名字含有不可用的字符"));
    EXPECT_EQ(PlayerCreateManager::current()->nameWindow(), window);
    EXPECT_FALSE(proposed.empty());
}

TEST_F(FeedbackRoadTest, OnTheSettingsListADragOffARowFiresNothingAndAPasswordChangeReturnsToIt) {
    reachHomePastTutorial("notice02", "oldpass2");
    ASSERT_TRUE(openFromHomeMenu(client::ui::data::KLUiType::SETTING_PAGE));
    ASSERT_TRUE(waitFor([this] { return settings() && settingRow(SettingItemRender::CD_KEY); }));
    waitMs(300);
    auto* rows = dynamic_cast<LayerScrollContainer*>(settings()->content());
    ASSERT_NE(rows, nullptr);
    client::common::GameSetting& setting = client::common::GameSetting::getInstance();
    const bool music = setting.bgm_mute(), sound = setting.clickSoundOpen();
    using client::ui::components::KLPopUpManager;
    using client::ui::displays::pop::CDKeyWindow;
    // A finger pressed on a row or its switch, dragged onto another row and lifted there:
    // nothing fires, the list follows the finger.
    const auto dragOnto = [&](engine::display::DisplayObject& pressed, const std::string& released) {
        engine::testing::validateAll(*stage);
        engine::testing::drag(*stage, engine::testing::stageCentre(pressed),
                              engine::testing::stageCentre(*settingRow(released)->background()), 12);
        waitMs(1500);
    };
    engine::testing::validateAll(*stage);
    ASSERT_GT(rows->maxVerticalScrollPosition(), 0.0f);
    // 礼包兑换码 lies below the panel's edge: the list is scrolled up by 修改密码 to bring it in.
    dragOnto(*settingRow(SettingItemRender::CHANGE_PASSWORD)->background(), SettingItemRender::TYPE_BGM);
    EXPECT_EQ(ui()->nowPageIndex(), client::ui::data::KLUiType::SETTING_PAGE);
    EXPECT_EQ(setting.bgm_mute(), music);
    const float scrolled = rows->verticalScrollPosition();
    EXPECT_GT(scrolled, 0.0f) << "the list scrolled";
    // A tap still fires its row.
    ASSERT_TRUE(tapOn(settingRow(SettingItemRender::CD_KEY)->background()));
    waitMs(300);
    ASSERT_NE(KLPopUpManager::getPopUpByClassName<CDKeyWindow>(), nullptr);
    KLPopUpManager::removePopUpByClassName<CDKeyWindow>();
    waitMs(100);
    // From 礼包兑换码 down onto 关于: neither fires, and the list scrolls back.
    dragOnto(*settingRow(SettingItemRender::CD_KEY)->background(), SettingItemRender::TYPE_ABOUT);
    EXPECT_EQ(KLPopUpManager::getPopUpByClassName<CDKeyWindow>(), nullptr);
    EXPECT_EQ(settings()->content(), rows) << "the about view did not open";
    EXPECT_LT(rows->verticalScrollPosition(), scrolled) << "the list scrolled back";
    // From the sound's switch down onto 礼包兑换码: the sound stays.
    SettingItemRender* soundRow = settingRow(SettingItemRender::TYPE_SOUND);
    engine::display::DisplayObject* soundSwitch = sound ? soundRow->onButton() : soundRow->offButton();
    ASSERT_NE(soundSwitch, nullptr);
    dragOnto(*soundSwitch, SettingItemRender::CD_KEY);
    EXPECT_EQ(setting.clickSoundOpen(), sound);
    EXPECT_EQ(KLPopUpManager::getPopUpByClassName<CDKeyWindow>(), nullptr);

    // The password change comes back to the settings, without a word.
    ASSERT_TRUE(tapOn(settingRow(SettingItemRender::CHANGE_PASSWORD)->background()));
    using client::ui::displays::login::ModifyPasswardPage;
    ASSERT_TRUE(waitFor([] { return page<ModifyPasswardPage>() != nullptr; }));
    waitMs(300);
    ModifyPasswardPage* form = page<ModifyPasswardPage>();
    ASSERT_TRUE(typeInto(form->oldPasswordInput(), "oldpass2"));
    ASSERT_TRUE(typeInto(form->newPasswordInput(), "newpass2"));
    ASSERT_TRUE(typeInto(form->confirmInput(), "newpass2"));
    notices.clear();
    ASSERT_TRUE(tapOn(form->submitButton()));
    ASSERT_TRUE(waitFor([] { return ui()->nowPageIndex() == client::ui::data::KLUiType::SETTING_PAGE; }));
    waitMs(300);
    EXPECT_TRUE(notices.empty()) << notices.front();
}

}  // namespace
