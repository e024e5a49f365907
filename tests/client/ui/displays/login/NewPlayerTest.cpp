// The new player's road before the server answers: the lead-character choice "08", the
// crew-name window and the flow manager that joins them.
#include "support/RoadFixture.h"
#include "client/GlobalVars.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/account/ErrorCode.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/PlayerCreateManager.h"
#include "client/ui/displays/create/TeamCreateWindow.h"
#include "client/ui/displays/login/SelectPlayerPage.h"
#include "engine/display/Image.h"

namespace {

using client::ui::components::Loading;
using client::ui::data::PlayerCreateManager;
using client::ui::displays::create::TeamCreateWindow;
using client::ui::displays::login::SelectPlayerPage;

class NewPlayerTest : public testsupport::RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        startGame();
        manager = PlayerCreateManager::current();
        ASSERT_NE(manager, nullptr);
    }
    SelectPlayerPage& choice() {
        manager->showCreatePlayerView();
        waitMs(100);
        SelectPlayerPage* shown = page<SelectPlayerPage>();
        EXPECT_NE(shown, nullptr);
        // The page fades in over 3 s; taps reach it from the start.
        return *shown;
    }
    static bool shown(const engine::core::NodeRef<engine::display::DisplayObject>& part) {
        return part.get() && part.get()->visible();
    }
    static bool statsShown(const SelectPlayerPage::Slot& slot) {
        return slot.stats.get() && slot.stats.get()->visible();
    }

    PlayerCreateManager* manager = nullptr;
};

TEST_F(NewPlayerTest, SelectingASlotShowsItsValuesAndOnlyTheLastSelectedOneStaysSelected) {
    SelectPlayerPage& page = choice();
    EXPECT_EQ(ui()->nowPageIndex(), "08");
    EXPECT_FALSE(Loading::isLoading());
    const auto& slots = page.slots();
    ASSERT_TRUE(tapOn(slots[0].portrait.get()));
    EXPECT_TRUE(statsShown(slots[0]));
    EXPECT_TRUE(shown(slots[0].selectedName) && !shown(slots[0].name) && !shown(slots[0].description));
    ASSERT_TRUE(tapOn(slots[2].portrait.get()));
    EXPECT_FALSE(statsShown(slots[0]));
    EXPECT_TRUE(shown(slots[0].portrait) && shown(slots[0].description));
    EXPECT_TRUE(statsShown(slots[2]));
    EXPECT_EQ(page.selected(), 2);
    // The selected portrait takes no taps.
    EXPECT_FALSE(tapOn(slots[2].portrait.get()));
    EXPECT_EQ(slots[1].ok.get()->name(), "btnSelect_2");
}

TEST_F(NewPlayerTest, OkReportsTheLastChosenRoleOnceAfterTheOtherSlotsAndThenItsOwnFadeOut) {
    SelectPlayerPage& page = choice();
    engine::core::NodeRef<SelectPlayerPage> pageRef(&page);
    const auto roles = page.roleIds();
    ASSERT_TRUE(tapOn(page.slots()[1].portrait.get()));
    ASSERT_TRUE(tapOn(page.slots()[1].ok.get()));
    waitMs(500);
    // Still fading: the player picks slot 1 and confirms it instead.
    ASSERT_TRUE(tapOn(page.slots()[0].portrait.get()));
    ASSERT_TRUE(tapOn(page.slots()[0].ok.get()));
    waitMs(1000);
    EXPECT_EQ(manager->nameWindow(), nullptr);
    waitMs(700);
    TeamCreateWindow* window = dynamic_cast<TeamCreateWindow*>(manager->nameWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(manager->selectedPlayer, roles[0]);
    EXPECT_EQ(ui()->nowPageIndex(), "01");
    engine::core::NodeRef<TeamCreateWindow> first(window);
    waitMs(2500);
    // Reported once: the window opened then is still the one open.
    EXPECT_EQ(manager->nameWindow(), first.get());
    EXPECT_EQ(pageRef.get(), nullptr);
}

TEST_F(NewPlayerTest, TheBackgroundFillsTheHeightAndIsCutOrStretchedToTheWidth) {
    for (const auto& [width, x, scaleX] : {std::tuple{480, -80.f, 2.f}, std::tuple{1000, 0.f, 1000 / 320.f}}) {
        stage->setStageSize(width, 960);
        client::utils::Constants::StageWidth = width;
        client::utils::Constants::refreshRatioScreen();
        manager->reset();
        SelectPlayerPage& page = choice();
        const auto* bg = dynamic_cast<const engine::display::Image*>(page.getChildAt(0));
        ASSERT_NE(bg, nullptr);
        EXPECT_FLOAT_EQ(bg->x(), x);
        EXPECT_FLOAT_EQ(bg->scaleX(), scaleX);
        EXPECT_FLOAT_EQ(bg->height(), 960);
        ui()->swapPage("01");
        waitMs(100);
    }
}

TEST_F(NewPlayerTest, TheChoiceShowsOncePerLoginAndAgainAfterALogout) {
    choice();
    ui()->swapPage("01");
    waitMs(100);
    Loading::showLoading();
    manager->showCreatePlayerView();
    EXPECT_EQ(ui()->nowPageIndex(), "01");
    EXPECT_FALSE(Loading::isLoading());
    manager->reset();
    choice();
    EXPECT_EQ(ui()->nowPageIndex(), "08");
}

TEST_F(NewPlayerTest, TheCreationWindowHasACodeRowOnlyWithTheInvitationSwitch) {
    manager->openRandNameWindow(false);
    waitMs(100);
    ASSERT_NE(manager->nameWindow(), nullptr);
    EXPECT_EQ(dynamic_cast<TeamCreateWindow*>(manager->nameWindow())->codeInput(), nullptr);
    EXPECT_EQ(dynamic_cast<TeamCreateWindow*>(manager->nameWindow())->closeButton(), nullptr);
    // A proposed name fills the input; without a window it is dropped.
    manager->onRandomName("海风号");
    EXPECT_EQ(dynamic_cast<TeamCreateWindow*>(manager->nameWindow())->nameInput()->text(), "海风号");

    auto setting = std::make_shared<client::net::data::SwitchSetting>();
    setting->openInv = true;
    client::GlobalVars::setting() = setting;
    manager->openRandNameWindow(false);
    waitMs(100);
    ASSERT_NE(manager->nameWindow(), nullptr);
    EXPECT_NE(dynamic_cast<TeamCreateWindow*>(manager->nameWindow())->codeInput(), nullptr);
    // As many characters as the server takes in a crew name.
    EXPECT_EQ(dynamic_cast<TeamCreateWindow*>(manager->nameWindow())->nameInput()->maxChars(), 7u);

    manager->onCreatePlayerSuccess();
    waitMs(50);
    EXPECT_EQ(manager->nameWindow(), nullptr);
    manager->onRandomName("无人接收");
}

TEST_F(NewPlayerTest, ARenameToTheCurrentNameIsRefusedByTheWindowAndAFailedRenameKeepsItOpen) {
    auto player = std::make_shared<client::net::data::player::PlayerData>();
    player->name = "老船长";
    client::croe::GameHandle::getInstance().data().player = player;
    ui()->swapPage("01");
    waitMs(100);
    manager->openRandNameWindow(true);
    waitMs(100);
    TeamCreateWindow* window = dynamic_cast<TeamCreateWindow*>(manager->nameWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ui()->nowPageIndex(), "01");
    EXPECT_NE(window->closeButton(), nullptr);
    EXPECT_EQ(window->titleField()->text(), "战船更名");
    EXPECT_EQ(window->nameInput()->text(), "老船长");
    // An empty name does nothing.
    window->nameInput()->setText("");
    notices.clear();
    ASSERT_TRUE(tapOn(window->okButton()));
    EXPECT_TRUE(notices.empty());
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(manager->nameWindow(), window);
    window->nameInput()->setText("老船长");
    ASSERT_TRUE(tapOn(window->okButton()));
    EXPECT_EQ(notices.back(), "请输入新的船队名称。");

    client::net::data::account::ErrorCode refused;
    refused.result = 2002;
    refused.err_msg = "名字已被占用";
    manager->onPlayerRename(refused);
    EXPECT_EQ(notices.back(), "名字已被占用");
    EXPECT_EQ(manager->nameWindow(), window);
    client::net::data::account::ErrorCode ok;
    ok.result = 2001;
    manager->onPlayerRename(ok);
    waitMs(50);
    EXPECT_EQ(manager->nameWindow(), nullptr);
}

}  // namespace
