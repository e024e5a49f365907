// Fusion on a headless stage with the development pack's tables: the recipe pages built from
// the "Fuse" rows against what the player holds, the crew fusion panel's pages and button, the
// confirm window's choice and its last confirmation text, and the skill bag's fusion recipes.
#include <gtest/gtest.h>

#include "client/GlobalVars.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableFolder.h"
#include "client/common/dat/rows/FuseRow.h"
#include "client/croe/GameHandle.h"
#include "client/croe/PopNoticeWindow.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/player/FuseRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/crew/FuseRecipe.h"
#include "client/ui/data/crew/FuseRecipes.h"
#include "client/ui/displays/skill/xiulian/SkillXiuLianCellRender.h"
#include "client/ui/displays/skill/xiulian/SkillXiuLianPanel.h"
#include "client/ui/displays/team/DisciplePage.h"
#include "client/ui/displays/team/RongHeCellRender.h"
#include "client/ui/displays/team/RongHePanel.h"
#include "client/ui/displays/team/RonghePopWindow.h"
#include "engine/ui/PopUpManager.h"
#include "support/RoadFixture.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::data::crew::FuseConfirmData;
using client::ui::data::crew::FuseMaterial;
using client::ui::displays::team::DisciplePage;
using client::ui::displays::team::RongHeCellRender;
using client::ui::displays::team::RonghePopWindow;
using Json = engine::codec::Json;

// Gives the smallest member record the bag parser is fed here: only id and level vary, while
// experience and the four attributes stay fixed, so a test's outcome can hang only on who is held
// and at which level.
Json role(int id, int level) {
    return {{"role_id", id},
            {"level", level},
            {"exp", 0},
            {"total_attr", {{"hp", 300}, {"atk", 120}, {"def", 80}, {"mp", 60}}}};
}

// Each test starts from a running game at player level 20 with the fusion switch on and three crew
// targets offered. Bags are not part of the set-up: a test that needs holdings stores its own
// before it opens a page.
class FusionTest : public testsupport::RoadFixture {
protected:
    // Set in the constructor because gtest builds the fixture before it calls SetUp, so the flag
    // is already in place when RoadFixture::SetUp runs.
    FusionTest() { packArt = true; }

    void SetUp() override {
        RoadFixture::SetUp();
        auto setting = std::make_shared<client::net::data::SwitchSetting>();
        setting->openFuse = true;
        // These are the targets the crew panel may show. The list only filters:
        // RongHePanel::targetRows orders the rows by their numeric table key, so reordering the
        // ids here does not reorder the pages.
        setting->fuseMemebers = Json::array({10000106, 10000105, 10000104});
        client::GlobalVars::setting() = setting;
        auto player = std::make_shared<client::net::data::player::PlayerData>();
        player->level = 20;
        data().player = player;
        // Comes last, so that the game starts with the switch and the player's level already
        // readable.
        startGame();
    }
    void TearDown() override {
        // The setting sits in a global slot that outlives the fixture; without this reset the open
        // fusion switch would carry over into the next test.
        client::GlobalVars::setting().reset();
        RoadFixture::TearDown();
    }
    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    // Parses the roles as a server reply would be, saves the bag in the data centre for the pages
    // and also returns it, for tests that pass the bag on directly. The check is an EXPECT because
    // gtest's ASSERT macros need a function that returns void.
    std::shared_ptr<client::net::data::role::RoleBagData> storeBag(const std::vector<Json>& roles) {
        auto bag = std::make_shared<client::net::data::role::RoleBagData>();
        EXPECT_TRUE(bag->fromObject({{"roles", Json(roles)}, {"souls", Json::array()}}));
        data().save(ClientDataType::ROLE_BAG_DATA, bag);
        return bag;
    }
    // Opens the roster page, then its fusion tab, and returns the panel, or null when the roster
    // did not come up, so callers assert on it first. Store the bag before calling: the roster
    // makes a new panel when it is given a bag on this tab, and the pointer returned here would
    // then be the old one.
    client::ui::displays::team::RongHePanel* fusionPanel() {
        ui()->swapPage("0101");
        waitMs(600);
        auto* roster = page<DisciplePage>();
        if (!roster) return nullptr;
        roster->selectTab(DisciplePage::TAB_FUSION);
        waitMs(400);
        return roster->fusionPanel();
    }
};

// Needs no stage, hence a plain TEST. Parts are split at commas, each an id with an optional
// "/count" that defaults to 1. In the last case "x" and the empty part are dropped, the count 0
// becomes 1, and the repeated id stays as two entries, (25070001, 1) and (25070001, 3), without
// being summed.
TEST(FuseEntries, TextsGiveIdsAndCounts) {
    using client::ui::data::crew::fuseEntries;
    using Entries = std::vector<std::pair<int, int>>;
    // The texts as the table's rows read them: a number is its decimal text, null is none.
    const std::vector<std::pair<Json, Entries>> cases = {
        {Json("10000008/2,10000012"), {{10000008, 2}, {10000012, 1}}},
        {Json("21010001"), {{21010001, 1}}},
        {Json(21010001), {{21010001, 1}}},
        {Json(""), {}},
        {Json(), {}},
        {Json("x,25070001/0,,25070001/3"), {{25070001, 1}, {25070001, 3}}},
    };
    // The text goes through FuseRow::fromObject first, so the reading of numbers and null into
    // text is tested together with the split.
    for (const auto& [text, want] : cases) {
        client::common::dat::FuseRow row;
        row.fromObject(Json{{"roles", text}});
        EXPECT_EQ(fuseEntries(row.roles), want) << text.dump();
    }
}

TEST_F(FusionTest, RecipePagesSetEachMaterialAgainstTheHoldings) {
    // Holds both crew materials of the first recipe, neither of the second's, and two of the
    // third's nine.
    const auto bag = storeBag({role(10000008, 5), role(10000012, 1), role(10000003, 25)});
    std::vector<client::ui::data::crew::FuseRecipe> rows;
    for (const Json& row : {Json{{"targetId", 10000106}, {"roles", "10000008,10000012"}, {"items", "25070001/5"}},
                            Json{{"targetId", 10000105}, {"roles", "10000101,10000002"}},
                            Json{{"targetId", 10000104},
                                 {"roles",
                                  "10000001,10000002,10000003,10000004,10000005,10000006,10000007,"
                                  "10000008,10000009"}}}) {
        // The rows are filled by hand instead of being read from the sheet, so changes to the
        // pack's "Fuse" table cannot alter these expectations.
        rows.emplace_back();
        rows.back().row.fromObject(row);
    }
    const auto pages =
        data().roleData->getRongHeLayerData(rows, bag.get(), data().skillData.get(), data().equipData.get());
    ASSERT_EQ(pages.size(), 3u);

    const auto& first = pages[0];
    EXPECT_EQ(first.targetId, 10000106);
    // Two members and one item make three materials; the page is filled up to eight cells with
    // five locked ones, which are indexes 3 to 7 below.
    ASSERT_EQ(first.cailiaoDataArr.size(), 8u);
    EXPECT_EQ(first.cailiaoDataArr[0].type, FuseMaterial::ROLE);
    EXPECT_TRUE(first.cailiaoDataArr[0].has);
    // Items follow the crew materials, so the item stands at index 2, with its count taken from
    // "25070001/5".
    EXPECT_EQ(first.cailiaoDataArr[2].type, FuseMaterial::ITEM);
    EXPECT_EQ(first.cailiaoDataArr[2].count, 5);
    for (std::size_t i = 3; i < 8; ++i) EXPECT_TRUE(first.cailiaoDataArr[i].isLock()) << i;
    // The confirm window's data keeps the recipe's order, and the level shown there comes from the
    // bag: 10000008 is held at level 5.
    EXPECT_EQ(first.popData.roles, (std::vector<int>{10000008, 10000012}));
    ASSERT_EQ(first.popData.rolesInfo.size(), 2u);
    EXPECT_EQ(first.popData.rolesInfo[0].level, 5);
    EXPECT_EQ(first.targetRoleData->level, 1) << "a target not owned is a level-1 stand-in";

    const auto& second = pages[1];
    // Member 10000101 is not held, yet its cell still has a role record, at level 1, so code that
    // reads the cell's role gets one even when has is false.
    EXPECT_FALSE(second.cailiaoDataArr[0].has);
    EXPECT_EQ(second.cailiaoDataArr[0].role->level, 1);
    EXPECT_EQ(second.popData.rolesInfo.size(), 2u) << "every crew material is listed, held or not";

    EXPECT_EQ(pages[2].cailiaoDataArr.size(), 9u) << "a longer recipe keeps all its materials";
}

TEST_F(FusionTest, TheConfirmationTextEndsWhereTheLastPartIs) {
    // Entries are name, level and count. Crew and skill parts print all three, as in "1个5级的小桨",
    // while items and engravings print count and name only. Commas stand between parts and the
    // question mark follows the last one, whichever list that part came from.
    FuseConfirmData crew;
    crew.rolesInfo = {{"小桨", 5, 1}, {"米粒", 1, 1}};
    crew.itemsInfo = {{"修炼卷轴", 0, 5}};
    EXPECT_EQ(RonghePopWindow::confirmationText(crew, false), "您确定消耗1个5级的小桨,1个1级的米粒,5个修炼卷轴?");

    FuseConfirmData engraved;
    // All three lists are filled to fix their order: skills, then items, then engravings, with the
    // separator also kept where one list passes into the next.
    engraved.skillsInfo = {{"横扫", 2, 1}};
    engraved.itemsInfo = {{"修炼卷轴", 0, 3}, {"传承石", 0, 1}};
    engraved.tabensInfo = {{"猛击刻印", 0, 1}, {"坚守刻印", 0, 2}};
    EXPECT_EQ(RonghePopWindow::confirmationText(engraved, true),
              "您确定消耗1个2级的横扫,3个修炼卷轴,1个传承石,1个猛击刻印,2个坚守刻印?");
}

TEST_F(FusionTest, TheConfirmWindowTakesOneInheritorAndOneConfirmation) {
    FuseConfirmData fuse;
    fuse.targetId = 10000106;
    fuse.roles = {10000008, 10000012};
    fuse.rolesInfo = {{"小桨", 5, 1}, {"米粒", 1, 1}};
    // The unique_ptr hands the window over to the pop-up manager; the test keeps only a plain
    // pointer to it.
    auto* window = dynamic_cast<RonghePopWindow*>(
        client::ui::components::KLPopUpManager::addPopUp(std::make_unique<RonghePopWindow>(fuse)));
    ASSERT_NE(window, nullptr);
    waitMs(400);
    ASSERT_EQ(window->cellCount(), 2);

    // A real tap shows that the button is wired to onFuse; the later presses call onFuse directly.
    // With nothing chosen it only gives the notice.
    ASSERT_TRUE(tapOn(window->fuseButton()));
    EXPECT_TRUE(noticed(RonghePopWindow::MEMBER_NONE_NOTICE));
    EXPECT_FALSE(window->confirmationOpen());

    ASSERT_TRUE(tapOn(window->cellAt(0)));
    // In the crew layout the choice is the role id as text; the skill layout uses the same field
    // for a copy's uid.
    EXPECT_EQ(window->choice(), std::optional<std::string>("10000008"));
    window->toggle(1);
    EXPECT_EQ(window->choice(), std::optional<std::string>("10000012")) << "one choice at a time";
    window->toggle(1);
    EXPECT_FALSE(window->choice().has_value()) << "the chosen cell again clears the choice";
    // The notice of the first press would still satisfy the check below, so the record is emptied
    // before the second press.
    notices.clear();
    window->onFuse();
    EXPECT_TRUE(noticed(RonghePopWindow::MEMBER_NONE_NOTICE));

    window->toggle(0);
    window->onFuse();
    EXPECT_TRUE(window->confirmationOpen());
    // Pressed again while the confirmation is up; the loop then counts the notice windows among
    // the root's direct children.
    window->onFuse();
    int confirmations = 0;
    for (int i = 0; i < root->numChildren(); ++i)
        confirmations += dynamic_cast<client::croe::PopNoticeWindow*>(root->getChildAt(i)) != nullptr;
    EXPECT_LE(confirmations, 1) << "a second press opens no second confirmation";
}

// The reply of a fusion that made a skill closes every confirm window open (one may stand over
// another); an engraving's reply leaves them, as the engraving is made without the window.
TEST_F(FusionTest, AFusedSkillsReplyClosesTheConfirmWindowsAndAnEngravingsLeavesThem) {
    using client::ui::components::KLPopUpManager;
    // Counts the confirm windows in the pop-up layer, taking a layer that does not exist as zero.
    const auto openWindows = [] {
        int open = 0;
        if (auto* layer = KLPopUpManager::popUpLayer())
            for (auto* popUp : layer->popUps()) open += dynamic_cast<RonghePopWindow*>(popUp) != nullptr;
        return open;
    };
    FuseConfirmData fuse;
    fuse.targetId = 21030001;
    for (int i = 0; i < 2; ++i)
        KLPopUpManager::addPopUp(std::make_unique<RonghePopWindow>(fuse, RonghePopWindow::LAYOUT_TYPE_SKILL));
    waitMs(400);
    ASSERT_EQ(openWindows(), 2);
    const auto reply = [](int targetId) {
        auto res = std::make_shared<client::net::data::player::FuseRes>();
        res->targetId = targetId;
        return res;
    };
    // The engraving's reply must come first, while both windows are still open; after the skill's
    // reply there would be nothing left for it to leave alone. The replies differ only in their
    // target id.
    data().roleData->onFuseRes(reply(28000002));
    waitMs(100);
    EXPECT_EQ(openWindows(), 2) << "an engraving";
    data().roleData->onFuseRes(reply(21030001));
    waitMs(100);
    EXPECT_EQ(openWindows(), 0) << "a skill";
}

TEST_F(FusionTest, TheSkillLayoutNamesItsOwnNotice) {
    FuseConfirmData fuse;
    // Each entry pairs a skill's table id with the uid of the copy held, and the choice below
    // returns the second of the two, since the table id could not tell two copies of one skill
    // apart.
    fuse.skills = {{21010001, "s1"}, {21040002, "s2"}};
    auto* window = dynamic_cast<RonghePopWindow*>(client::ui::components::KLPopUpManager::addPopUp(
        std::make_unique<RonghePopWindow>(fuse, RonghePopWindow::LAYOUT_TYPE_SKILL)));
    ASSERT_NE(window, nullptr);
    waitMs(400);
    window->onFuse();
    EXPECT_TRUE(noticed(RonghePopWindow::SKILL_NONE_NOTICE));
    window->toggle(1);
    EXPECT_EQ(window->choice(), std::optional<std::string>("s2")) << "a skill is chosen by its copy's uid";
}

TEST_F(FusionTest, TheCrewPanelShowsOneRecipePagePerOfferedTarget) {
    // Holds the target of the third page itself, which is what takes the mask off that page; the
    // other two targets are not held.
    storeBag({role(10000008, 5), role(10000012, 1), role(10000104, 3)});
    auto* panel = fusionPanel();
    ASSERT_NE(panel, nullptr);
    const auto pages = panel->pages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0]->record().targetId, 10000106);
    EXPECT_EQ(pages[1]->record().targetId, 10000105);
    EXPECT_EQ(pages[2]->record().targetId, 10000104);
    EXPECT_TRUE(pages[0]->targetMasked());
    EXPECT_FALSE(pages[2]->targetMasked()) << "an owned target shows unmasked";
    EXPECT_FALSE(pages[1]->hasEnoughCaiLiao());

    // The items of recipe 1 are not in a bag yet: the button stays dim and only tells.
    EXPECT_FALSE(pages[0]->hasEnoughCaiLiao());
    // Page 1 lacks crew materials, so onFuse stops at the notice and no confirm window is made.
    pages[1]->onFuse();
    EXPECT_TRUE(noticed(RongHeCellRender::SHORT_NOTICE));
    EXPECT_EQ(client::ui::components::KLPopUpManager::getPopUpByClassName<RonghePopWindow>(), nullptr);

    // Takes the page's index, not a role id; 10000104 is the target at index 2.
    panel->selectTargetRongHeRole(2);
    waitMs(100);
    EXPECT_EQ(panel->pageIndex(), 2);
}

using FuseSheetTest = client::test::TableFolder;

TEST_F(FuseSheetTest, TheSkillFusionListsSkillAndEngravingRecipesByKey) {
    using client::ui::displays::skill::xiulian::SkillXiuLianPanel;
    // The keys are written out of order, and as text "12" would sort before "3" and "9". The
    // expected 3, 9, 12 therefore shows that they are compared as numbers.
    writeTable("Fuse", {{"Fuse",
                         {{"12", {{"targetId", 21030001}}},
                          {"9", {{"targetId", "28000002"}}},
                          {"1", {{"targetId", 10000106}}},
                          {"3", {{"targetId", 21010002}}}}}});
    // The second argument is handed through to every row and is read back below as poolId 7.
    const auto rows =
        SkillXiuLianPanel::getHeadListData(client::common::dat::sheet(client::common::dat::FUSE_SHEET), 7);
    ASSERT_EQ(rows.size(), 3u) << "a crew target is not a skill recipe";
    EXPECT_EQ(rows[0].rank, 3);
    EXPECT_EQ(rows[1].rank, 9);
    EXPECT_EQ(rows[1].row.targetId, 28000002) << "a numeric text reads as its number";
    EXPECT_EQ(rows[2].rank, 12);
    EXPECT_EQ(rows[2].poolId, 7);

    using client::ui::displays::skill::xiulian::SkillXiuLianCellRender;
    // A title with a kind and a grade is cut to its leading name, while the plain "猛击刻印" comes
    // back whole.
    EXPECT_EQ(SkillXiuLianCellRender::tabenName("猛击群伤刻印S级"), "猛击");
    EXPECT_EQ(SkillXiuLianCellRender::tabenName("猛击刻印"), "猛击刻印");
    const std::string help = SkillXiuLianPanel::helpText();
    EXPECT_EQ(help.substr(0, 1), "\n");
    EXPECT_NE(help.find("6、\t"), std::string::npos);
}

}  // namespace
