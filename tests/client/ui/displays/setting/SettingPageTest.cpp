/*
 * Drives the settings page on a test stage and checks which rows it lists, what a tap on a row
 * does, and what ends up stored, played or opened. The rows are derived from global state (the
 * channel flag, the switches and the session's platform), so a test sets these before it calls
 * openPage. From there it finds a row by its type, taps it, and reads the page's view, the pop-up
 * manager, the settings file or the audio players. The fixture supplies the audio device and the
 * target pages, and puts the static state it touches back afterwards.
 */
#include "client/ui/displays/setting/SettingPage.h"

#include <fstream>

#include "../NoticeFixture.h"
#include "client/GlobalVars.h"
#include "client/Session.h"
#include "client/common/GameSetting.h"
#include "client/common/LocalParams.h"
#include "client/common/mp3/MP3Player.h"
#include "client/common/sound/SoundPlayer.h"
#include "client/net/data/SwitchSetting.h"
#include "client/platforms/PlatformBase.h"
#include "client/platforms/PlatformConstants.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/displays/pop/CDKeyWindow.h"
#include "client/ui/displays/pop/GongGaoPopWindow.h"
#include "client/ui/displays/pop/InvitationCodeWindow.h"
#include "client/ui/displays/setting/AboutPage.h"
#include "client/ui/displays/setting/HelpItemRender.h"
#include "client/ui/displays/setting/HelpPage.h"
#include "client/ui/displays/setting/SettingItemRender.h"
#include "engine/app/SystemBrowser.h"
#include "engine/audio/AudioFixture.h"
#include "engine/codec/Json.h"
#include "engine/testing/TouchHelpers.h"

namespace {

using client::GlobalVars;
using client::common::GameSetting;
using client::common::mp3::AudioPlayerStatus;
using client::common::mp3::MP3Player;
using client::common::sound::SoundPlayer;
using client::net::data::SwitchSetting;
using client::platforms::PlatformConstants;
using client::ui::common::layerScrollController::LayerScrollContainer;
using client::ui::displays::setting::SettingItemRender;
using client::ui::displays::setting::SettingPage;
using View = SettingPage::View;

// A channel platform that asks for its user centre, account switch and forum entries.
struct MenuPlatform : client::platforms::PlatformBase {
    // With all three flags set, SettingItemRender::GetTypes appends the user centre, account
    // switch and forum rows, in that order, after the usual ones.
    MenuPlatform() {
        _needUserCenterMenu = true;
        _needSwitchAccountMenu = true;
        _needBBSMenu = true;
    }
    // Only counts the call and logs nobody out, so a test can look at the page between opening the
    // user centre and firing the logout itself.
    void userCenter() override { ++userCenters; }
    int userCenters = 0;
};

// A page that reports once its atlas is there, so a switch to it completes.
struct OtherPage : uitest::Probe {
    OtherPage() : Probe({"ui_bag"}) {}
};

class SettingPageTest : public uitest::NoticeFixture {
protected:
    // Music is expected to be playing before a page is opened, so the track, the click sound and
    // the audio device must be in place before the client starts up.
    void beforeInit() override {
        writeFile("resources/mp3/bg.mp3", bytes(engine::audio::testing::silentMp3(30)));
        writeFile("resources/sound/btnclick.mp3", bytes(engine::audio::testing::silentMp3(2)));
        // Both players share one device and one clock, which are members of the fixture; TearDown
        // has to take them away again.
        MP3Player::setAudio(&audio, &clock);
        SoundPlayer::setAudio(&audio, &clock);
    }
    void SetUp() override {
        NoticeFixture::SetUp();
        // Leaving the settings needs somewhere to go. These light pages take the place of the bag,
        // password and login pages, so nowPageIndex can be checked without building the real ones.
        gameUi().registerPages(std::vector<client::ui::kit::PageSpec>{
            client::ui::kit::PageSpec::of<OtherPage>("01"),
            client::ui::kit::PageSpec::of<uitest::Probe>(client::ui::data::KLUiType::MODIFY_PASSWORD_PAGE),
            client::ui::kit::PageSpec::of<uitest::Probe>(client::ui::data::KLUiType::LOGIN_PAGE)});
    }
    // The order matters at the end: the player instances go first, while their device still
    // exists, and then the static pointers are cleared, because audio is destroyed with the
    // fixture and the pointers would outlive it.
    void TearDown() override {
        PlatformConstants::platformFlag = 0;
        // The launcher set by the feedback test captures a local vector by reference, so it must
        // not stay installed once that test body has returned.
        engine::app::SystemBrowser::setLauncher(nullptr);
        NoticeFixture::TearDown();
        MP3Player::resetInstance();
        SoundPlayer::resetInstance();
        MP3Player::setAudio(nullptr, nullptr);
        SoundPlayer::setAudio(nullptr, nullptr);
    }
    // Copies by range, so zero bytes inside the MP3 data do not cut the string short.
    static std::string bytes(const std::vector<std::uint8_t>& data) { return {data.begin(), data.end()}; }
    // Creates the global switches on first use, with their defaults. The reference points into the
    // shared object, so fetch it anew after GlobalVars::setting() has been reset.
    static SwitchSetting& switches() {
        if (!GlobalVars::setting()) GlobalVars::setting() = std::make_shared<SwitchSetting>();
        return *GlobalVars::setting();
    }
    // Swaps to the settings and gives the client four turns to finish the change. The result is
    // null if the page did not reach the stage, which is why callers assert on it before going on.
    SettingPage* openPage() {
        gameUi().swapPage(client::ui::data::KLUiType::SETTING_PAGE);
        turns(4);
        return dynamic_cast<SettingPage*>(
            gameUi().getUiFromStage(client::ui::data::PageClass::of<SettingPage>("SettingPage")));
    }
    // Null while the page shows help or about, because its content is then no scroll list.
    static LayerScrollContainer* list(SettingPage& page) { return dynamic_cast<LayerScrollContainer*>(page.content()); }
    // Searches the list that is showing and returns null when there is none or it lacks the type.
    // The row belongs to the list, so a pointer kept across showSettingList is stale and has to be
    // looked up again.
    static SettingItemRender* row(SettingPage& page, const std::string& type) {
        LayerScrollContainer* rows = list(page);
        for (int i = 0; rows && i < rows->numElements(); ++i)
            if (auto* r = dynamic_cast<SettingItemRender*>(rows->getElementAt(i)); r && r->type() == type) return r;
        return nullptr;
    }
    bool tapOn(engine::display::DisplayObject* object) { return object && engine::testing::tap(*stage, *object); }
    // Reads the file on disk rather than GameSetting, so a check on it proves that the value was
    // written and not just changed in memory. Parse exceptions are switched off, so a missing or
    // broken file gives a discarded value.
    engine::codec::Json storedSettings() {
        std::ifstream in(dir / "storage" / client::common::LocalParams::FILE_NAME);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return engine::codec::Json::parse(text, nullptr, false);
    }

    engine::audio::AudioDevice audio;
};

TEST_F(SettingPageTest, TheRowsFollowTheChannelThePlatformAndTheSwitches) {
    using R = SettingItemRender;
    // These rows head the list in all the cases below. Vectors are compared element by element, so
    // the order is part of the expectation.
    const std::vector<std::string> always = {R::TYPE_BGM, R::TYPE_SOUND, R::TYPE_PASSIVE_SKILL, R::SYSTEM_NOTICE,
                                             R::TYPE_HELP};
    auto with = [&always](std::vector<std::string> more) {
        std::vector<std::string> all = always;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    struct Case {
        int channel;
        bool cdKey, inv, feedback, qq;
        std::vector<std::string> rows;
    };
    // Channel 0 lists the CD key with its switch off, while channel 1003 needs the switch. Channel
    // 20 has the CD key but no password row. The last case turns on the invitation, feedback and
    // about rows together to fix their order.
    const std::vector<Case> cases = {
        {0, false, false, false, false, with({R::CHANGE_PASSWORD, R::CD_KEY})},
        {1003, false, false, false, false, with({R::CHANGE_PASSWORD})},
        {1003, true, false, false, false, with({R::CHANGE_PASSWORD, R::CD_KEY})},
        {20, false, false, false, false, with({R::CD_KEY})},
        {20, false, true, true, true, with({R::CD_KEY, R::INVPRIZE_KEY, R::FEEDBACK, R::TYPE_ABOUT})},
    };
    for (const Case& c : cases) {
        PlatformConstants::platformFlag = c.channel;
        switches().openCDKEY = c.cdKey;
        switches().openInv = c.inv;
        switches().openFeedback = c.feedback;
        switches().openQQ = c.qq;
        EXPECT_EQ(R::GetTypes(), c.rows) << c.channel << " cdKey " << c.cdKey;
    }
    PlatformConstants::platformFlag = 0;
    // With no switches stored at all, GetTypes must still work and treats them as off: the result
    // is the first case's rows plus the platform's three.
    GlobalVars::setting().reset();
    client::Session::current().instances().platform = std::make_unique<MenuPlatform>();
    EXPECT_EQ(R::GetTypes(), with({R::CHANGE_PASSWORD, R::CD_KEY, R::USER_CENTER, R::SWITCH_ACCOUNT, R::TYPE_BBS}));
}

TEST_F(SettingPageTest, ThePageOpensWithItsListAndGoesWhenLeft) {
    SettingPage* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->view(), View::LIST);
    EXPECT_EQ(page->titleName(), "txt_setting");
    EXPECT_FALSE(page->returnButton()->visible());
    EXPECT_EQ(page->weixinButton(), nullptr);
    EXPECT_FLOAT_EQ(page->contentTop(), 80) << "without the social block the list starts under the tab panel";
    ASSERT_NE(list(*page), nullptr);
    EXPECT_EQ(list(*page)->numElements(), int(SettingItemRender::GetTypes().size()));
    EXPECT_EQ(row(*page, SettingItemRender::TYPE_HELP)->type(), "typeHelp");

    // The raw page pointer must not be used after the swap. The NodeRef can still be asked, and
    // reads empty once the page has been destroyed.
    engine::core::NodeRef<SettingPage> left(*page);
    gameUi().swapPage("01");
    turns(4);
    EXPECT_FALSE(left.get()) << "leaving the settings never caches them";
    // The page decides on its social block while it is being built, so the switch is set between
    // leaving and opening again. The block then pushes the list below the 80 it started at before.
    switches().openWeiXin = true;
    page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->weixinButton(), nullptr);
    EXPECT_GT(page->contentTop(), 80);
}

// Goes through the three switches in turn: a tap on the visible button must flip the stored value
// without a separate save step, and the players must follow it.
TEST_F(SettingPageTest, TogglesAreStoredAtOnceAndSwitchTheMusicAndTheSounds) {
    EXPECT_EQ(MP3Player::getInstance().status(), AudioPlayerStatus::PLAY)
        << "until the player first changes it, music plays";
    SettingPage* page = openPage();
    ASSERT_NE(page, nullptr);
    SettingItemRender* music = row(*page, SettingItemRender::TYPE_BGM);
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->onButton()->visible());
    EXPECT_FALSE(music->offButton()->visible());
    // The switch stands inside its row, at its right end and centred down it.
    const auto rowBox = music->background()->boundsIn(nullptr);
    // The off button is measured too although it is hidden at this point, since it takes over the
    // place once the music is switched off.
    for (const auto* button : {music->onButton(), music->offButton()}) {
        const auto box = button->boundsIn(nullptr);
        EXPECT_GT(box.width, 0);
        EXPECT_TRUE(box.x > rowBox.x + rowBox.width / 2 && box.right() <= rowBox.right() && box.y >= rowBox.y &&
                    box.bottom() <= rowBox.bottom())
            << "switch at " << box.x << "," << box.y << " " << box.width << "x" << box.height << " in a row at "
            << rowBox.x << "," << rowBox.y << " " << rowBox.width << "x" << rowBox.height;
        // One unit of tolerance covers rounding when the heights differ by an odd amount.
        EXPECT_NEAR(box.y + box.height / 2, rowBox.y + rowBox.height / 2, 1);
    }

    // The row's background is no switch.
    ASSERT_TRUE(tapOn(music->background()));
    EXPECT_FALSE(GameSetting::getInstance().bgm_mute());
    EXPECT_EQ(page->view(), View::LIST);

    // The button names the present state, so tapping the on button switches the music off.
    ASSERT_TRUE(tapOn(music->onButton()));
    // The file is read straight after the tap, with no turns between. The default of -1 makes a
    // missing key fail instead of passing for a stored 0 or 1.
    EXPECT_EQ(storedSettings().value("bgmMute", -1), 1);
    EXPECT_EQ(MP3Player::getInstance().status(), AudioPlayerStatus::STOP);
    EXPECT_TRUE(music->offButton()->visible());
    page->showSettingList();
    turns(1);
    // The list was rebuilt, so the old row pointer is replaced before use.
    music = row(*page, SettingItemRender::TYPE_BGM);
    EXPECT_FALSE(music->onButton()->visible()) << "the rebuilt list shows the music off";
    ASSERT_TRUE(tapOn(music->offButton()));
    EXPECT_EQ(storedSettings().value("bgmMute", -1), 0);
    EXPECT_EQ(MP3Player::getInstance().status(), AudioPlayerStatus::PLAY);

    SettingItemRender* sound = row(*page, SettingItemRender::TYPE_SOUND);
    ASSERT_TRUE(tapOn(sound->onButton()));
    // The two keys run opposite ways: bgmMute is 1 when music is off, whereas btnSoundOpen is 0
    // when sounds are off.
    EXPECT_EQ(storedSettings().value("btnSoundOpen", -1), 0);
    // Playing is attempted in both states: muted, the call adds nothing to playingCount, and after
    // switching back on the same call adds one.
    SoundPlayer::getInstance().play(SoundPlayer::SOUND_BTN_CLICK);
    EXPECT_EQ(SoundPlayer::getInstance().playingCount(), 0u);
    ASSERT_TRUE(tapOn(sound->offButton()));
    SoundPlayer::getInstance().play(SoundPlayer::SOUND_BTN_CLICK);
    EXPECT_EQ(SoundPlayer::getInstance().playingCount(), 1u);

    SettingItemRender* buff = row(*page, SettingItemRender::TYPE_PASSIVE_SKILL);
    ASSERT_TRUE(tapOn(buff->onButton()));
    EXPECT_EQ(storedSettings().value("buffOpen", -1), 0);
    EXPECT_FALSE(GameSetting::getInstance().clickBuffOpen());
}

// Visits the rows one after another on a single page, so each step has to put the list back in
// view or remove its pop-up before the next row can be tapped.
TEST_F(SettingPageTest, RowsLeadToTheirViewsWindowsAndPages) {
    // Without these two switches the about and invitation rows would not be listed.
    switches().openQQ = true;
    switches().openInv = true;
    switches().qqQun = "<font color='#ff0000'>12345</font>";
    SettingPage* page = openPage();
    ASSERT_NE(page, nullptr);

    ASSERT_TRUE(tapOn(row(*page, SettingItemRender::TYPE_HELP)->background()));
    EXPECT_EQ(page->view(), View::HELP);
    EXPECT_EQ(page->titleName(), "txt_help");
    turns(2);
    auto* help = dynamic_cast<client::ui::displays::setting::HelpPage*>(page->content());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->numElements(), 24);
    ASSERT_TRUE(page->returnButton()->visible());
    ASSERT_TRUE(tapOn(page->returnButton()));
    EXPECT_EQ(page->view(), View::LIST);

    ASSERT_TRUE(tapOn(row(*page, SettingItemRender::TYPE_ABOUT)->background()));
    ASSERT_EQ(page->view(), View::ABOUT);
    auto* about = dynamic_cast<client::ui::displays::setting::AboutPage*>(page->content());
    ASSERT_NE(about, nullptr);
    // The group text contains a font tag on purpose. The field must show it literally, with markup
    // off, so text coming from the switches cannot restyle the page.
    EXPECT_EQ(about->contentField()->text(), *switches().qqQun);
    EXPECT_FALSE(about->contentField()->markup());
    // row() finds nothing while the about view is the content, so the list is brought back first.
    page->showSettingList();

    ASSERT_TRUE(tapOn(row(*page, SettingItemRender::SYSTEM_NOTICE)->background()));
    turns(2);
    EXPECT_NE(
        client::ui::components::KLPopUpManager::getPopUpByClassName<client::ui::displays::pop::GongGaoPopWindow>(),
        nullptr);
    // The notice window is taken down so that it does not cover the rows tapped next.
    client::ui::components::KLPopUpManager::removePopUpByClassName<client::ui::displays::pop::GongGaoPopWindow>();

    using client::ui::components::KLPopUpManager;
    using client::ui::displays::pop::CDKeyWindow;
    using client::ui::displays::pop::InvitationCodeWindow;
    ASSERT_TRUE(tapOn(row(*page, SettingItemRender::CD_KEY)->background()));
    turns(2);
    EXPECT_NE(KLPopUpManager::getPopUpByClassName<CDKeyWindow>(), nullptr);
    // Checking that the other window is absent, here and in the reverse case below, catches two
    // rows wired to the same window.
    EXPECT_EQ(KLPopUpManager::getPopUpByClassName<InvitationCodeWindow>(), nullptr);
    KLPopUpManager::removePopUpByClassName<CDKeyWindow>();
    ASSERT_TRUE(tapOn(row(*page, SettingItemRender::INVPRIZE_KEY)->background()));
    turns(2);
    EXPECT_NE(KLPopUpManager::getPopUpByClassName<InvitationCodeWindow>(), nullptr);
    EXPECT_EQ(KLPopUpManager::getPopUpByClassName<CDKeyWindow>(), nullptr);
    KLPopUpManager::removePopUpByClassName<InvitationCodeWindow>();

    // Comes last because it leaves the settings page, after which the page pointer may no longer
    // be used.
    ASSERT_TRUE(tapOn(row(*page, SettingItemRender::CHANGE_PASSWORD)->background()));
    EXPECT_EQ(gameUi().nowPageIndex(), client::ui::data::KLUiType::MODIFY_PASSWORD_PAGE);
}

// Both values hold characters that have a meaning in an address. Space, &, =, / and ? must come
// out as %20, %26, %3D, %2F and %3F, so neither value can add a parameter or change the path; dots
// stay as they are.
TEST_F(SettingPageTest, TheFeedbackAddressEncodesThePlayersValues) {
    client::utils::Constants::Config_BaseURL = "http://127.0.0.1:9/game/";
    GlobalVars::openId() = "a b&c=d/../x";
    GlobalVars::serverId() = "3?x=1";
    const std::string expected =
        "http://127.0.0.1:9/game/faqin.php?_session=a%20b%26c%3Dd%2F..%2Fx&server_id=3%3Fx%3D1";
    EXPECT_EQ(SettingPage::feedbackUrl(), expected);
    std::vector<std::string> opened;
    // Takes the place of the system browser and records what it is given; returning true reports
    // the address as opened.
    engine::app::SystemBrowser::setLauncher([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    switches().openFeedback = true;
    SettingPage* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(tapOn(row(*page, SettingItemRender::FEEDBACK)->background()));
    // Compares the whole vector, so a second launch from one tap would fail as well as a different
    // address.
    EXPECT_EQ(opened, std::vector<std::string>{expected});
}

TEST_F(SettingPageTest, ALogoutFromTheUserCentreReturnsToTheLoginPage) {
    auto platform = std::make_unique<MenuPlatform>();
    // The reference is taken before the move, because the session owns the platform afterwards and
    // the unique_ptr here is empty.
    MenuPlatform& menus = *platform;
    client::Session::current().instances().platform = std::move(platform);
    GlobalVars::token() = "tok";
    SettingPage* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(tapOn(row(*page, SettingItemRender::USER_CENTER)->background()));
    EXPECT_EQ(menus.userCenters, 1);
    EXPECT_EQ(gameUi().nowPageIndex(), client::ui::data::KLUiType::SETTING_PAGE)
        << "a user centre that ends without a logout leaves the page as it was";
    // The page has handed its logout to the platform by now, although opening the user centre
    // changed nothing visible.
    ASSERT_TRUE(menus.logoutCallback());
    // Called through a copy, because the logout clears the callback held by the platform and would
    // otherwise destroy the function while it is running.
    client::platforms::IPlatform::Callback logout = menus.logoutCallback();
    logout();
    turns(2);
    EXPECT_EQ(gameUi().nowPageIndex(), client::ui::data::KLUiType::LOGIN_PAGE);
    EXPECT_TRUE(GlobalVars::token().empty());
    EXPECT_FALSE(menus.logoutCallback()) << "the page's logout is cleared from the platform";
}

}  // namespace
