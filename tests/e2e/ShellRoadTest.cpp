// The shells end to end on a headless stage, against the local game world over real HTTP,
// driven by taps: from the line-up page a member's empty open shell slot leads to the picker,
// where a free shell is marked and put into the slot, and the line-up shows it there with its
// defence in the member's totals, which the roster's training page shows alike; a held
// shell's window leads to the level-up page, where two others are consumed to raise it; from the
// home page the shells page buys a free shell and then ten at once, and exchanges soul points
// for a shell; its owned tab names a held shell's holder, is remembered for the next visit, and
// its change-shell button leads to the crew page's shell view.
#include <gtest/gtest.h>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/spirit/SpiritPanelData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/data/RenDaoManager.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/croe/GameHandle.h"
#include "client/ui/displays/renDao/RenDaoCell.h"
#include "client/croe/PopNoticeWindow.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/displays/renDao/JingQiPanel.h"
#include "client/ui/displays/renDao/RenDaoInfoPopWindow.h"
#include "client/ui/displays/renDao/RenDaoPage.h"
#include "client/ui/displays/renDao/RenDaoPanel.h"
#include "client/ui/displays/renDao/XiuXiPanel.h"
#include "client/ui/displays/renDao/RenDaoSelectPage.h"
#include "client/ui/displays/renDao/RenDaoShengJiPage.h"
#include "client/ui/displays/team/DiscipleFostePager.h"
#include "client/ui/displays/team/DisciplePage.h"
#include "client/ui/displays/team/TeamPage.h"
#include "client/ui/displays/team/TeamRoleCellRender.h"
#include "client/ui/kit/List.h"
#include "engine/testing/TouchHelpers.h"
#include "support/NewPlayerRoad.h"
#include "support/StageSearch.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::displays::renDao::JingQiPanel;
using client::ui::displays::renDao::RenDaoInfoPopWindow;
using client::ui::displays::renDao::RenDaoPage;
using client::ui::displays::renDao::RenDaoSelectPage;
using client::ui::displays::renDao::RenDaoShengJiPage;
using client::ui::displays::renDao::XiuXiPanel;
using client::ui::displays::team::DiscipleFostePager;
using client::ui::displays::team::DisciplePage;
using client::ui::displays::team::TeamPage;
using client::ui::displays::team::TeamRoleCellRender;
using Json = engine::codec::Json;

// The seeded member of level 66 who holds a shell, second in the line-up.
constexpr int SHELL_HOLDER = 10000005;

class ShellRoadTest : public e2e::NewPlayerRoad {
protected:
    ShellRoadTest() {
        packArt = true;
        seedPlayer({{"level", 20}});
    }
    // The seeded member (level 66, two slots open) on the line-up page's shell view.
    TeamRoleCellRender* secondMemberShells() {
        if (!openFromBottomBar("02")) return nullptr;
        waitMs(800);
        TeamPage* team = page<TeamPage>();
        if (!team) return nullptr;
        team->selectRole(1);
        waitMs(800);
        TeamRoleCellRender* member = team->memberPages()[1];
        if (member->memberViewShown() && !tapWhenUp([member] { return member->shellButton(); })) return nullptr;
        return member;
    }
    // A tap on a point of a list row, in the row's design pixels (a row is drawn flat: the row
    // finds its part under the touch), once the row is in view.
    template <class Row>
    bool tapInRow(client::ui::kit::List<Row>& list, std::size_t row, float x, float y) {
        client::ui::kit::Cell* cell = nullptr;
        if (!framesUntil([&] { return (cell = cellOf(list, row)) != nullptr; })) return false;
        engine::testing::validateAll(*stage);
        const auto bounds = cell->boundsIn(nullptr);
        const float scale = bounds.width / cell->width();
        engine::testing::tapAt(*stage, {bounds.x + x * scale, bounds.y + y * scale});
        waitMs(100);
        return true;
    }
};

TEST_F(ShellRoadTest, AnEmptySlotIsFilledFromThePickerAndTheMembersTotalsFollowOnEveryPage) {
    reachHomePastTutorial("shell001");
    TeamRoleCellRender* member = secondMemberShells();
    ASSERT_NE(member, nullptr);
    // Its first slot holds the seed's shell; the second is open and empty.
    ASSERT_TRUE(framesUntil([member] { return member->shellSlot(0)->itemid() == 26000001; }));
    EXPECT_EQ(member->shellSlot(1)->itemid(), 0);
    // The totals (HP, attack, MP, defence) with what the member holds: the first shell (红珊瑚贝
    // at level 3) adds 20 to the member's own attack of 516.
    ASSERT_EQ(member->attributeTexts(), (std::vector<std::string>{"2924", "536", "430", "352"}));
    ASSERT_TRUE(tapWhenUp([member] { return member->shellSlot(1); }));
    ASSERT_TRUE(framesUntil([] { return page<RenDaoSelectPage>() && page<RenDaoSelectPage>()->list(); }));
    RenDaoSelectPage* picker = page<RenDaoSelectPage>();
    ASSERT_TRUE(framesUntil([picker] { return picker->list()->size() == 2; }));
    // A reply still on its way (the shells' panel) lists the rows again, perhaps in another
    // order: the rows are read once every reply is in.
    ASSERT_TRUE(settle());
    ASSERT_EQ(picker->list()->size(), 2U);
    // The held shell is listed too; the free one is marked by its radio box.
    const auto& rows = picker->list()->rows();
    const int free = rows[0].uid == "r-5-1" ? 0 : 1;
    EXPECT_EQ(rows[std::size_t(1 - free)].zhuangbeizhe.empty(), false);
    // The radio box stands at the row's bottom right.
    ASSERT_TRUE(tapInRow(*picker->list(), std::size_t(free), picker->list()->rowSize().width - 50,
                         RenDaoSelectPage::ROW_HEIGHT - 45));
    EXPECT_EQ(picker->selected(), free);
    ASSERT_TRUE(tapWhenUp([picker] { return picker->okButton(); }));
    ASSERT_TRUE(framesUntil([] { return ui()->nowPageIndex() == "02" && page<TeamPage>(); }));
    // The command is on its way: the server has it once it arrives.
    ASSERT_TRUE(waitFor([this] { return !commands(9, 8).empty(); }));
    const auto sent = commands(9, 8);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0], (Json{{"teamMember", 1}, {"spiritPos", 1}, {"uid", "r-5-1"}}));

    // The member push and the shell push bring the shell into the slot, listed once.
    TeamRoleCellRender* after = page<TeamPage>()->memberPages()[1];
    ASSERT_TRUE(framesUntil([after] { return after->shellSlot(1)->itemid() == 26000002; }));
    EXPECT_FALSE(after->memberViewShown());
    const auto owned = client::ui::data::RenDaoManager::panel();
    ASSERT_NE(owned, nullptr);
    int listed = 0;
    for (const auto& s : owned->spirits) listed += s.uid == "r-5-1" ? 1 : 0;
    EXPECT_EQ(listed, 1);

    // The new shell (月光贝, defence +12 at level 1) adds its own defence and nothing else.
    const std::vector<std::string> totals = {"2924", "536", "430", "364"};
    EXPECT_TRUE(framesUntil([&] { return page<TeamPage>()->memberPages()[1]->attributeTexts() == totals; }))
        << page<TeamPage>()->memberPages()[1]->attributeTexts()[3];
    // The roster's training page shows the member's totals alike (HP, attack, defence, MP).
    ASSERT_TRUE(openFromHomeMenu("0101"));
    DisciplePage* roster = nullptr;
    ASSERT_TRUE(framesUntil([&] { return (roster = page<DisciplePage>()) && roster->crewList()->size() > 0; }));
    ASSERT_TRUE(settle());
    client::ui::kit::Cell* row = rowWhere(*roster->crewList(), [](const auto& r) { return r.role_id == SHELL_HOLDER; });
    ASSERT_NE(row, nullptr);
    const auto buttons = testsupport::allOn<client::ui::components::KLButton>(*row);
    ASSERT_EQ(buttons.size(), 2U);
    ASSERT_TRUE(tapOn(buttons[1]));
    ASSERT_TRUE(framesUntil([] { return page<DiscipleFostePager>() && page<DiscipleFostePager>()->trainButton(); }));
    const auto* training = page<DiscipleFostePager>();
    EXPECT_EQ((std::vector<std::string>{training->attrText(0), training->attrText(1), training->attrText(3),
                                        training->attrText(2)}),
              totals);
}

class ShellLevelRoadTest : public ShellRoadTest {
protected:
    ShellLevelRoadTest() {
        // Two more free shells, each with experience of its own.
        seedWorld({{"shells",
                    {{"owned", Json::array({{{"itemid", 26000002}, {"uid", "r-5-1"}, {"level", 1}, {"exp", 0}},
                                            {{"itemid", 26000001}, {"uid", "x-1"}, {"level", 2}, {"exp", 600}},
                                            {{"itemid", 26000003}, {"uid", "x-2"}, {"level", 2}, {"exp", 600}}})}}}});
    }
};

TEST_F(ShellLevelRoadTest, AHeldShellIsRaisedOnTwoOthers) {
    reachHomePastTutorial("shell002");
    TeamRoleCellRender* member = secondMemberShells();
    ASSERT_NE(member, nullptr);
    ASSERT_TRUE(framesUntil([member] { return member->shellSlot(0)->itemid() == 26000001; }));
    ASSERT_TRUE(tapWhenUp([member] { return member->shellSlot(0); }));
    ASSERT_TRUE(tapWhenUp([] {
        auto* window = popUp<RenDaoInfoPopWindow>();
        return window ? window->leftButton() : nullptr;
    }));
    ASSERT_TRUE(framesUntil([] { return page<RenDaoShengJiPage>() && page<RenDaoShengJiPage>()->list(); }));
    RenDaoShengJiPage* levelUp = page<RenDaoShengJiPage>();
    EXPECT_EQ(levelUp->levelText(), "3");
    // Level 3 of grade C leaves at 675: 600 + 100 and 600 + 50 reach 1350, past level 4's 1050.
    // The candidates by grade, D first: x-2, then the two C shells by name.
    const auto& row = levelUp->list()->rows()[0];
    ASSERT_EQ(row.size(), 3U);
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i].uid != "x-1" && row[i].uid != "x-2") continue;
        ASSERT_TRUE(tapInRow(*levelUp->list(), 0,
                             RenDaoShengJiPage::CELL_X + RenDaoShengJiPage::CELL_STEP * float(i) + 50, 60));
    }
    EXPECT_EQ(levelUp->levelText(), "5");
    ASSERT_TRUE(tapWhenUp([levelUp] { return levelUp->okButton(); }));
    ASSERT_TRUE(framesUntil([levelUp] { return !levelUp->choosing(); }));
    const auto sent = commands(32, 2);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0], (Json{{"teamMember", 1}, {"memberPos", 0}, {"uid", "r-5-0"}, {"consumes", {"x-2", "x-1"}}}));
    EXPECT_EQ(levelUp->levelText(), "5");
    EXPECT_EQ(levelUp->progressText(), "1350/1500");
    // Only the shell not consumed is left to choose; quit returns to the crew page.
    ASSERT_EQ(levelUp->list()->rows()[0].size(), 1U);
    ASSERT_TRUE(tapWhenUp([levelUp] { return levelUp->quitButton(); }));
    ASSERT_TRUE(framesUntil([] { return ui()->nowPageIndex() == "02"; }));
}

class ShellShopRoadTest : public ShellRoadTest {
protected:
    ShellShopRoadTest() {
        seedPlayer({{"level", 20}, {"yinbi", 1000000}});
        seedWorld({{"shells", {{"soul", 700}}}});
    }
};

TEST_F(ShellShopRoadTest, TheShellsPageBuysAndExchanges) {
    reachHomePastTutorial("shell003");
    ASSERT_TRUE(tapHomeTool("btnRenDao"));
    ASSERT_TRUE(framesUntil([] { return page<RenDaoPage>() && page<RenDaoPage>()->buyTab(); }));
    XiuXiPanel* buy = page<RenDaoPage>()->buyTab();
    // The first visit opens the buy tab, which asks for the panel: three free buys today.
    ASSERT_TRUE(framesUntil([buy] { return buy->freeText() == "免费次数：0/3"; }));
    const auto before = client::ui::data::RenDaoManager::panel()->spirits.size();
    ASSERT_TRUE(tapWhenUp([buy] { return buy->button(XiuXiPanel::TYPE_ONE); }));
    ASSERT_TRUE(framesUntil([buy] { return buy->freeText() == "免费次数：1/3" && !buy->busy(); }));
    EXPECT_EQ(commands(32, 5).back(), (Json{{"type", 0}}));
    // Ten at once: the notice counts what was kept, the soul points and what was sold.
    ASSERT_TRUE(tapWhenUp([buy] { return buy->button(XiuXiPanel::TYPE_TEN); }));
    ASSERT_TRUE(framesUntil([buy] { return !buy->busy() && buy->freeText() == "免费次数：3/3"; }));
    EXPECT_EQ(commands(32, 5).back(), (Json{{"type", 10}}));
    EXPECT_GT(client::ui::data::RenDaoManager::panel()->spirits.size(), before);
    EXPECT_FALSE(buy->freeShown());

    // The exchange tab: the balance, then one shell for 300 of the 700 points after the confirm.
    ASSERT_TRUE(tapWhenUp([] { return page<RenDaoPage>()->tabs()->tab(RenDaoPage::TAB_EXCHANGE); }));
    ASSERT_TRUE(framesUntil([] { return page<RenDaoPage>()->exchangeTab() != nullptr; }));
    JingQiPanel* exchange = page<RenDaoPage>()->exchangeTab();
    ASSERT_TRUE(framesUntil([exchange] { return exchange->balance() != "0"; }));
    const std::string balance = exchange->balance();
    ASSERT_TRUE(tapWhenUp([this, exchange]() -> engine::display::DisplayObject* {
        auto* cell =
            rowWhere(*exchange->list(), [](const client::ui::data::RenDaoItem& i) { return i.itemid == 26000005; });
        if (!cell) return nullptr;
        const auto buttons = testsupport::allOn<client::ui::components::KLButton>(*cell);
        return buttons.empty() ? nullptr : buttons.front();
    }));
    ASSERT_TRUE(tapWhenUp([this]() -> engine::display::DisplayObject* {
        const auto open = testsupport::allOn<client::croe::PopNoticeWindow>(*stage);
        return open.empty() ? nullptr : open.back()->okButton();
    }));
    ASSERT_TRUE(framesUntil([exchange, balance] { return exchange->balance() != balance; }));
    EXPECT_EQ(commands(32, 4).back(), (Json{{"itemid", 26000005}}));
    EXPECT_EQ(std::stoi(exchange->balance()), std::stoi(balance) - 300);
    EXPECT_TRUE(noticed(JingQiPanel::DONE));
    EXPECT_EQ(client::ui::data::RenDaoManager::panel()->spirits.value().back().itemid, 26000005);
}

// The owned tab: every shell, the held one naming its holder; a key for the buy tab while it
// shows changes nothing; the next visit opens on it without the buy tab's request; its
// change-shell button leads to the crew page's shell view.
TEST_F(ShellShopRoadTest, TheOwnedTabNamesTheHolderIsRememberedAndLeadsToTheCrewsShells) {
    using client::ui::displays::renDao::RenDaoPanel;
    reachHomePastTutorial("shell004");
    ASSERT_TRUE(tapHomeTool("btnRenDao"));
    ASSERT_TRUE(framesUntil([] { return page<RenDaoPage>() && page<RenDaoPage>()->buyTab(); }));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(tapWhenUp([] { return page<RenDaoPage>()->tabs()->tab(RenDaoPage::TAB_OWNED); }));
    const auto owned = [] {
        auto* shells = page<RenDaoPage>() ? page<RenDaoPage>()->ownedTab() : nullptr;
        return shells && shells->list() && shells->list()->size() > 0 ? shells->list() : nullptr;
    };
    ASSERT_TRUE(framesUntil([&] { return owned() != nullptr; }));
    EXPECT_EQ(page<RenDaoPage>()->buyTab(), nullptr) << "only the shown tab exists";
    ASSERT_EQ(owned()->size(), client::ui::data::RenDaoManager::panel()->spirits.size()) << "held ones too";
    std::size_t held = 0;
    for (std::size_t i = 0; i < owned()->size(); ++i) {
        const std::string holder = owned()->rows()[i].zhuangbeizhe;
        auto* cell = cellOf(*owned(), i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(testsupport::showsText(*cell, RenDaoPanel::HELD), !holder.empty()) << i;
        if (holder.empty()) continue;
        ++held;
        EXPECT_TRUE(testsupport::showsText(*cell, std::string(RenDaoPanel::HELD) + holder)) << holder;
    }
    EXPECT_EQ(held, 1U) << "the seed's member holds one";

    // A buy tab's key while the owned tab shows: the owned tab stays as it is.
    RenDaoPanel* shown = page<RenDaoPage>()->ownedTab();
    client::croe::GameHandle::getInstance().sendDataToUI(ClientDataType::OPEN_RENDAO_PAGE,
                                                         client::ui::data::RenDaoManager::panel());
    turns(2);
    EXPECT_EQ(page<RenDaoPage>()->ownedTab(), shown);
    EXPECT_EQ(page<RenDaoPage>()->buyTab(), nullptr);

    // The next visit opens on the owned tab and asks nothing for the buy tab.
    const std::size_t panels = commands(32, 1).size();
    ASSERT_TRUE(goHome());
    ASSERT_TRUE(tapHomeTool("btnRenDao"));
    ASSERT_TRUE(framesUntil([&] { return owned() != nullptr; }));
    EXPECT_EQ(page<RenDaoPage>()->shownTab(), RenDaoPage::TAB_OWNED);
    ASSERT_TRUE(settle());
    EXPECT_EQ(commands(32, 1).size(), panels);

    // The change-shell button: the crew page, on its shell view.
    ASSERT_TRUE(tapWhenUp([] { return page<RenDaoPage>()->crewButton(); }));
    ASSERT_TRUE(framesUntil([] { return ui()->nowPageIndex() == "02" && page<TeamPage>(); }));
    EXPECT_FALSE(client::croe::GameHandle::getInstance().data().teamData->curTeamView);
    waitMs(800);
    ASSERT_FALSE(page<TeamPage>()->memberPages().empty());
    EXPECT_FALSE(page<TeamPage>()->memberPages()[0]->memberViewShown()) << "the shell view";
}

}  // namespace
