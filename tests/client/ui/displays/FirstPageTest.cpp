/*
 * Drives the home page inside a running page system and checks what ends up on the display list:
 * the tool bar entries, the sliding activity panel, the strip of line-up bodies, the reward badge
 * and the rocking ship. A typical test sets its switches or prepares a server reply, logs a player
 * in, opens page "01", then pushes values through the hub or taps a control, and reads positions,
 * texts and child counts after some frame turns. Requests go to the local game server, where the
 * tests count them and name them by module and action.
 */
#include <cmath>

#include "HomeFixture.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLList.h"
#include "client/ui/components/ToolBarV.h"
#include "client/ui/data/CzylDataManager.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/index/ActivityPanel.h"
#include "client/ui/displays/index/FirstPage.h"
#include "client/ui/displays/index/HomeTeam.h"
#include "client/ui/displays/index/TeamListRender.h"
#include "client/common/image/RIFaceBody.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace home {
namespace {

using client::game::dataCenter::ClientDataType;
using client::net::data::team::TeamRes;
using client::ui::displays::index::FirstPage;
using client::ui::displays::index::HomeTeam;
using client::ui::displays::index::TeamListRender;

class FirstPageTest : public HomeFixture {
protected:
    // Looks the page up again on each call, so tests can change pages without keeping a stale
    // pointer. The cast gives null for a null lookup or a page of another type; the helpers below
    // use the result unchecked, so the page has to be open first.
    FirstPage* page() const {
        return dynamic_cast<FirstPage*>(ui->getUiFromStage(client::ui::data::PageClass::of<FirstPage>("")));
    }
    std::vector<std::string> toolNames() const {
        std::vector<std::string> names;
        auto* bar = page()->toolBar();
        // Names are taken in child order, so one comparison checks both which entries exist and
        // how they are ordered.
        for (int i = 0; i < bar->numChildren(); ++i) names.push_back(bar->getChildAt(i)->name());
        return names;
    }
    void switchesOn() {
        // SetUp makes a new setting object for each test, so these flags do not carry over. The
        // activity entry has no flag here; it is on the bar with or without them.
        auto& s = *client::GlobalVars::setting();
        s.openCVR = s.openLT = s.openFB = s.multiTypeRD = s.openJiZhan = true;
    }
    // A line-up whose members have these role ids (0: a member slot without a role).
    static std::shared_ptr<TeamRes> team(const std::vector<int>& roleIds) {
        // value() is read without a check, so a default TeamRes has to hold a member list already.
        auto res = std::make_shared<TeamRes>();
        for (int id : roleIds) {
            client::net::data::team::TeamMember member;
            member.role.role_id = id;
            res->team.members.value().push_back(member);
        }
        return res;
    }
    std::vector<long long> faces() const {
        std::vector<long long> ids;
        // Reads the data provider, not the renderers, so the ids can be checked right after a
        // push, before any turn has built the rows. The strip itself must exist by then.
        auto* list = page()->homeTeam()->list();
        for (const auto& item : list->dataProvider()->items())
            ids.push_back(engine::ui::itemAs<HomeTeam::Row>(item)->face_id);
        return ids;
    }
};

TEST_F(FirstPageTest, WithEverySwitchOffTheToolBarHoldsOnlyTheActivityEntryAtItsTop) {
    login(30);
    go("01");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(toolNames(), std::vector<std::string>{"btnBusiness"});
    EXPECT_FLOAT_EQ(page()->toolBar()->y(), 170);
    EXPECT_FLOAT_EQ(page()->toolButton("btnBusiness")->y(), 0);
    // The badge comes with the reward entry, and openLT was left off.
    EXPECT_EQ(page()->rewardBadge(), nullptr);
    // The page lies under every other page control.
    EXPECT_EQ(ui->stageView().getChildIndex(*page()), 0);
}

TEST_F(FirstPageTest, SwitchedOnEntriesStackInOrderFivePixelsApart) {
    switchesOn();
    login(30);
    go("01");
    EXPECT_EQ(toolNames(),
              (std::vector<std::string>{"btnCorvasse", "btnReward", "btnFB", "btnRenDao", "btnJiZhan", "btnBusiness"}));
    // Entries 76 high.
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(page()->toolBar()->getChildAt(i)->y(), 81.0f * i) << i;
}

TEST_F(FirstPageTest, LockedEntriesShowTheirNoticeAndSendNothing) {
    switchesOn();
    // Level 19 is one short of the 20 named in the first notice, yet enough for the dungeon and
    // battle entries, so a single login covers both the locked and the open case.
    login(19);
    go("01");
    const std::size_t before = commandsAfter(1).size();  // the prize count asked for by the reward entry
    ASSERT_TRUE(tap(*page()->toolButton("btnCorvasse")));
    EXPECT_EQ(notices, std::vector<std::string>{"船员等级达到20级开放"});
    // Level 19 opens the dungeons: their request goes out, and it is the only one.
    ASSERT_TRUE(tap(*page()->toolButton("btnFB")));
    // Had the locked tap sent something as well, the list would hold before + 2 commands and the
    // size check would fail. This one wait therefore covers both taps.
    const auto sent = commandsAfter(before + 1);
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(action(sent.back()), "99/1");
    // The battle entry is open too: it goes to the battle activities.
    go("01");
    ASSERT_TRUE(tap(*page()->toolButton("btnJiZhan")));
    turns(3);
    EXPECT_EQ(ui->nowPageIndex(), "09");
}

TEST_F(FirstPageTest, TheActivityPanelShowsHidesAndSlidesAgainFromTheSamePlace) {
    login(4);
    go("01");
    auto* business = page()->toolButton("btnBusiness");
    // The engine's tap is called directly because the fixture's tap also runs a frame, and the
    // slide would then have left x 0 before the checks below.
    ASSERT_TRUE(engine::testing::tap(*stage, *business));
    auto* panel = page()->activityPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->visible());
    EXPECT_FLOAT_EQ(panel->y(), 180);
    EXPECT_FLOAT_EQ(panel->x(), 0);
    turns(15);
    EXPECT_FLOAT_EQ(panel->x(), 140);
    ASSERT_TRUE(tap(*business));
    EXPECT_FALSE(panel->visible());
    ASSERT_TRUE(engine::testing::tap(*stage, *business));
    EXPECT_TRUE(panel->visible());
    // Being at 0 again shows that the second opening restarts the slide instead of leaving the
    // panel at 140, where the first one ended.
    EXPECT_FLOAT_EQ(panel->x(), 0);
    turns(15);
    EXPECT_FLOAT_EQ(panel->x(), 140);
    EXPECT_NE(panel->weekButton(), nullptr);
    EXPECT_NE(panel->monthButton(), nullptr);
    EXPECT_FLOAT_EQ(panel->monthButton()->x(), 100);
    // The player is at level 4 and the rebate was never opened, so neither condition for this
    // button holds.
    EXPECT_EQ(panel->prizeButton(), nullptr);
}

TEST_F(FirstPageTest, ThePrizeButtonJoinsOnceTheLevelIsFiveAndTheRebateIsOpen) {
    auto player = login(4);
    // The rebate is open from the start, so at level 4 the level alone keeps the button away.
    data().manager<client::ui::data::CzylDataManager>().czylOpen = true;
    go("01");
    auto* business = page()->toolButton("btnBusiness");
    // Each opening waits for the slide, which leaves the entry uncovered.
    auto toggle = [&] {
        ASSERT_TRUE(tap(*business));
        turns(15);
    };
    // The toggles alternate: the first, third and fifth show the panel, the second and fourth hide
    // it. The button is checked while the panel is showing.
    toggle();
    EXPECT_EQ(page()->activityPanel()->prizeButton(), nullptr);
    toggle();
    // This is the same shared object that login handed to the data center, so the next opening
    // sees level 5 without a push.
    player->level = 5;
    toggle();
    ASSERT_NE(page()->activityPanel()->prizeButton(), nullptr);
    EXPECT_FLOAT_EQ(page()->activityPanel()->prizeButton()->x(), 200);
    // Once made it stays, even when the activity closes.
    data().manager<client::ui::data::CzylDataManager>().czylOpen = false;
    toggle();
    toggle();
    EXPECT_NE(page()->activityPanel()->prizeButton(), nullptr);
    // The month sign-in asks the activity module.
    const std::size_t before = cmd.commands().size();
    ASSERT_TRUE(tap(*page()->activityPanel()->monthButton()));
    const auto sent = commandsAfter(before + 1);
    EXPECT_EQ(action(sent.back()), "98/1");
}

TEST_F(FirstPageTest, TheLineUpShowsOneBodyPerFilledSlotAndFollowsPushes) {
    login(10);
    go("01");
    EXPECT_EQ(page()->homeTeam(), nullptr);  // no line-up record yet
    // The middle slot has no role and gets no body, so three slots give two rows.
    hub().sendDataToUI(ClientDataType::TEAM_RES, team({11000001, 0, 12345678}));
    ASSERT_NE(page()->homeTeam(), nullptr);
    EXPECT_EQ(faces(), (std::vector<long long>{52000001, 52345678}));
    const auto rows = page()->homeTeam()->list()->dataProvider()->items();
    // The row keeps its slot in the line-up, not its place in the list: the second row came from
    // slot 2.
    EXPECT_EQ(engine::ui::itemAs<HomeTeam::Row>(rows[1])->index, 2);
    // Its bottom edge 60 pixels above the bar; the tool bar stays above it.
    EXPECT_FLOAT_EQ(page()->homeTeam()->y() + HomeTeam::HEIGHT, 800);
    EXPECT_GT(page()->getChildIndex(*page()->toolBar()), page()->getChildIndex(*page()->homeTeam()));

    // Kept to show that a second push refills the existing strip instead of building a new one.
    HomeTeam* strip = page()->homeTeam();
    hub().sendDataToUI(ClientDataType::TEAM_RES, team({11000001}));
    // The data provider changes at once, but the renderers read below need turns to be built and
    // laid out.
    turns(2);
    EXPECT_EQ(page()->homeTeam(), strip);
    EXPECT_EQ(faces(), std::vector<long long>{52000001});
    auto* row = dynamic_cast<TeamListRender*>(strip->list()->rendererAt(0));
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row->x(), 0);  // the first third of the strip
    EXPECT_FLOAT_EQ(row->actualWidth(), 640.0f / 3);
    ASSERT_NE(row->shadow(), nullptr);
    EXPECT_FLOAT_EQ(row->shadow()->y(), 245);
}

TEST_F(FirstPageTest, ABodyStillLoadingStandsOnTheShadowOnceItsPoolCompletes) {
    // The table row maps the body id to a texture name, and the files written below must carry
    // that same name for the body to load.
    writeTable("Face", Json{{"52000001", {{"body", {{"texture", "Face_52000001"}}}}}});
    const auto base = dir / "app" / "andResources" / "texture" / "Face" / "body" / "Face_52000001";
    std::filesystem::create_directories(base.parent_path());
    // Any texture will do: the page atlas's, beside the body's own description.
    std::filesystem::copy_file(
        dir / "app" / "andResources" / (client::ui::components::UIAtlasManager::basePathOf("ui_page") + ".atf"),
        base.string() + ".atf", std::filesystem::copy_options::overwrite_existing);
    std::ofstream(base.string() + ".xml")
        << "<TextureAtlas><SubTexture name='Face_52000001' x='0' y='0' width='4' height='4' frameX='0' "
           "frameY='0' frameWidth='200' frameHeight='300'/></TextureAtlas>";
    login(10);
    go("01");
    hub().sendDataToUI(ClientDataType::TEAM_RES, team({11000001}));
    turn();
    auto* row = dynamic_cast<TeamListRender*>(page()->homeTeam()->list()->rendererAt(0));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->body(), nullptr);
    // After a single turn the renderer and its body exist but the texture is still on its way,
    // which is the state this test starts from.
    EXPECT_FALSE(row->body()->atlasExist());
    turns(6);
    ASSERT_TRUE(row->body()->atlasExist());
    // 0.8 of 200 x 300, centred in a third of the stage, its feet on the shadow's middle (245 + 20).
    EXPECT_FLOAT_EQ(row->body()->height(), 240);
    // The width is 0.8 x 200 = 160 and a third of the stage is 213.33, which leaves 26.67 on each
    // side. With a height of 240 and the feet at 265, the top lies at 25.
    EXPECT_NEAR(row->body()->x(), (640.0f / 3 - 160) / 2, 0.01);
    EXPECT_FLOAT_EQ(row->body()->y() + row->body()->height(), 265);
}

TEST_F(FirstPageTest, ASwipeOfTheStripMovesByWholeMembers) {
    login(10);
    go("01");
    // Three members fill the strip, so five leave two members' width to scroll.
    hub().sendDataToUI(ClientDataType::TEAM_RES, team({11000001, 11000002, 11000003, 11000004, 11000005}));
    turns(2);
    auto* list = page()->homeTeam()->list();
    const engine::display::Point from = engine::testing::stageCentre(*list);
    engine::testing::drag(*stage, from, {from.x - 150, from.y}, 10, 1, 5);
    // Gives the list time to settle on a whole member after the release.
    turns(90);
    // 150 pixels, held before the release: past half a member, so the next one.
    EXPECT_NEAR(list->horizontalScrollPosition(), 640.0f / 3, 1e-3);
}

TEST_F(FirstPageTest, BodyIdsReplaceTheFirstTwoDigitsOfTheRoleId) {
    // The short ids are the edge cases: 99 is nothing but the two replaced digits and becomes 52,
    // while 7 has fewer than two digits and stays as it is. 10000007 shows that the replaced
    // digits need not be 11.
    struct Case {
        int roleId;
        long long faceId;
    } cases[] = {{11000001, 52000001}, {1100, 5200}, {99, 52}, {10000007, 52000007}, {7, 7}};
    for (const Case& c : cases) EXPECT_EQ(HomeTeam::faceIdOf(c.roleId), c.faceId) << c.roleId;
}

TEST_F(FirstPageTest, TappingAMemberOpensTheLineUpPageOnThatMember) {
    login(10);
    go("01");
    hub().sendDataToUI(ClientDataType::TEAM_RES, team({11000001, 11000002, 11000003}));
    turns(2);
    auto* third = dynamic_cast<TeamListRender*>(page()->homeTeam()->list()->rendererAt(2));
    ASSERT_NE(third, nullptr);
    ASSERT_TRUE(tap(*third));
    turns(3);
    EXPECT_EQ(ui->nowPageIndex(), "02");
    // The position counts from 0, so the third member is 2.
    EXPECT_EQ(data().roleData->selectRolePos, 2);
}

TEST_F(FirstPageTest, TheRewardBadgeAsksForTheCountAndShowsIt) {
    client::GlobalVars::setting()->openLT = true;
    login(10);
    go("01");
    const auto sent = commandsAfter(1);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(action(sent.back()), "37/4");
    auto* badge = page()->rewardBadge();
    ASSERT_NE(badge, nullptr);
    // The badge must not take touches, or it would swallow taps meant for the entry it marks.
    EXPECT_FALSE(badge->touchable());
    EXPECT_EQ(badge->numChildren(), 0);

    hub().sendDataToUI(ClientDataType::REWARD_ITEMS_UPDATE, std::make_shared<Json>(Json{{"num", 12}, {"open", 1}}));
    // The push fills the empty badge with two children: the background first, then the text above
    // it.
    ASSERT_EQ(badge->numChildren(), 2);
    EXPECT_FLOAT_EQ(badge->getChildAt(0)->width(), 40);
    auto* text = dynamic_cast<engine::display::TextField*>(badge->getChildAt(1));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "12");
    // A later count of 0 leaves the badge as it was.
    hub().sendDataToUI(ClientDataType::REWARD_ITEMS_UPDATE, std::make_shared<Json>(Json{{"num", 0}, {"open", 1}}));
    EXPECT_EQ(badge->numChildren(), 2);
}

TEST_F(FirstPageTest, TheRewardBadgeShowsTheCountOfTheServersReply) {
    // The reply has to be in place before go("01"), because opening the page is what sends 37/4.
    cmd.answer(37, 4, Json::array({devserver::CmdService::packet(37, 4, {{"num", 7}, {"open", 1}})}));
    client::GlobalVars::setting()->openLT = true;
    login(10);
    go("01");
    auto* badge = page()->rewardBadge();
    ASSERT_NE(badge, nullptr);
    // Waits for the badge itself, since the count shows only once the client has read the reply
    // and passed it on to the page.
    testsupport::pumpUntil(client::croe::loading::URLLoaderManage::instance().httpClient(),
                           [&] { return badge->numChildren() == 2; });
    ASSERT_EQ(badge->numChildren(), 2);
    auto* text = dynamic_cast<engine::display::TextField*>(badge->getChildAt(1));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "7");
}

TEST_F(FirstPageTest, TheShipSwingsToAlternateSidesWithinItsAmplitude) {
    go("01");
    // A fixed seed makes the swings repeat from run to run.
    page()->seedRocking(7);
    double lastTarget = 0;
    int sideChanges = 0;
    for (int frame = 0; frame < 2000; ++frame) {
        turn();
        // The angle moves in steps, so it may pass the amplitude by up to one step before it
        // turns.
        EXPECT_LE(std::abs(page()->ship()->rotation()), FirstPage::ROCK_AMPLITUDE + FirstPage::ROCK_STEP);
        const double target = page()->targetAngle();
        if (target != lastTarget) {
            if (lastTarget != 0) {
                // Two targets on opposite sides have a negative product, for example 3 and -2 give
                // -6. A lastTarget of 0 means there is no earlier target to compare with.
                EXPECT_LT(target * lastTarget, 0) << frame;
                ++sideChanges;
            }
            lastTarget = target;
        }
    }
    // Without this the loop would also pass for a ship that never picked a second target.
    EXPECT_GT(sideChanges, 5);
    // Off the stage in the page cache the ship stops.
    const float still = page()->ship()->rotation();
    page()->addToCache();
    turns(20);
    EXPECT_FLOAT_EQ(page()->ship()->rotation(), still);
}

TEST_F(FirstPageTest, BackFromThePageCacheItRedrawsFromTheStoredValues) {
    client::GlobalVars::setting()->openLT = true;
    login(10);
    go("01");
    hub().sendDataToUI(ClientDataType::TEAM_RES, team({11000001}));
    FirstPage& home = *page();
    home.addToCache();
    // Stored while the page was away, without a push.
    data().saveClintData("teamRes", team({11000001, 11000002}));
    data().saveClintData("reward_items_update", std::make_shared<Json>(Json{{"num", 3}, {"open", 1}}));
    // Coming back has to read both stored values: the strip goes from the one pushed body to two,
    // and the badge, still empty until now, gets its count.
    home.createFromCache();
    turns(2);
    EXPECT_EQ(faces(), (std::vector<long long>{52000001, 52000002}));
    EXPECT_EQ(home.rewardBadge()->numChildren(), 2);
    // Rocking again: the rotation moves within a few seconds of frames.
    const float before = home.ship()->rotation();
    bool rocked = false;
    for (int i = 0; i < 90 && !rocked; ++i) {
        turns(1);
        rocked = home.ship()->rotation() != before;
    }
    EXPECT_TRUE(rocked);
}

TEST_F(FirstPageTest, PushesAfterThePageHasGoneReachNothing) {
    login(10);
    go("01");
    // A NodeRef turns false when its node is destroyed, so it can be tested after the page change,
    // where a plain pointer would dangle.
    engine::core::NodeRef<FirstPage> home = page();
    go("03");
    EXPECT_FALSE(home);
    // Both pushes are ones the page reacted to while it was open; with the page destroyed, a
    // listener left behind would run on a dead object.
    hub().sendDataToUI(ClientDataType::TEAM_RES, team({11000001}));
    hub().sendDataToUI(ClientDataType::REWARD_ITEMS_UPDATE, std::make_shared<Json>(Json{{"num", 3}}));
    turns(2);
    EXPECT_NE(data().getDataByType<TeamRes>("teamRes"), nullptr);  // kept for the next visit
}

TEST_F(FirstPageTest, AWorldChatLineChangesNothing) {
    login(10);
    go("01");
    const int children = page()->numChildren();
    // Calls the page's chat handler directly, not through the hub; a line drawn on the page would
    // add a child.
    page()->onMessageChat("<font color='#ff0000'>世界</font>");
    EXPECT_EQ(page()->numChildren(), children);
}

}  // namespace
}  // namespace home
