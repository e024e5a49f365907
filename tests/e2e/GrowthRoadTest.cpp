// Crew growth end to end on a headless stage against the local game world, by taps: from the
// home menu to the crew roster, a member trained and the proposal kept, experience passed
// from a donor to a member, and a member broken through with its own souls; each time the
// roster shows the world's answer.
#include <gtest/gtest.h>

#include "support/NewPlayerRoad.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/role/RoleData.h"
#include "client/net/data/role/RoleTrainRes.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/store/CashShopBuyResult.h"
#include "client/ui/displays/team/ChuanGongPopWindow.h"
#include "client/ui/displays/team/DiscipleBreakPage.h"
#include "client/ui/displays/team/DiscipleFostePager.h"
#include "client/ui/displays/team/DisciplePage.h"
#include "client/ui/displays/team/DiscipleTransPage.h"
#include "client/ui/displays/team/FosterResultView.h"
#include "client/ui/displays/team/TransformSelectPage.h"
#include "client/croe/PopNoticeWindow.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/displays/team/RongHeCellRender.h"
#include "client/ui/displays/team/RongHePanel.h"
#include "client/ui/displays/team/RonghePopWindow.h"
#include "client/ui/kit/List.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/displays/team/RoleInfoPanel.h"
#include "support/Drawn.h"
#include "client/ui/components/TeamRoleView.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::displays::team::DiscipleBreakPage;
using client::ui::displays::team::DiscipleFostePager;
using client::ui::displays::team::DisciplePage;
using client::ui::displays::team::DiscipleTransPage;
using client::ui::displays::team::FosterResultView;
using client::ui::displays::team::TransformSelectPage;
using Json = engine::codec::Json;

// The four ids must stay distinct, since the tests run these members through one game and the
// donor is gone for good after the transfer. The levels named beside them are relied on below: the
// transfer preview is compared with level 15.
constexpr int TRAINEE = 10000004;  // level 30, aptitude S
constexpr int TARGET = 10000011;   // level 15, free
constexpr int DONOR = 10000007;    // level 20, free
// The breakthrough figures rest on this member: 60 souls held at the start, less 15 for the first
// tier, leaves 45.
constexpr int BREAKER = 10000010;  // level 8, tier 0, aptitude A: 15 souls a breakthrough

// The lookups here return null or an empty vector while a page, row or window is absent, so they
// can be polled inside waitFor. They search again on each call, and the tests call them anew after
// a step that changes the screen instead of keeping old pointers.
class GrowthRoadTest : public e2e::NewPlayerRoad {
protected:
    // gtest constructs the fixture before it calls SetUp, so the art flag and the seeded captain
    // are already in place when the set-up runs.
    GrowthRoadTest() {
        packArt = true;
        // A captain of level 20: every member below 60 takes experience, and ten trainings
        // at once are offered.
        seedPlayer({{"level", 20}});
    }

    void reachHome() { reachHomePastTutorial("growth01"); }
    // The checks are EXPECT because gtest's ASSERT macros can't be used in a function that returns
    // a value. A failure therefore doesn't stop here: the result is null, and each caller must
    // assert on it before using the list.
    DisciplePage* openRoster() {
        EXPECT_TRUE(openFromHomeMenu("0101"));
        EXPECT_TRUE(waitFor([&] { return roster() != nullptr; }));
        waitMs(200);
        return roster();
    }
    // A roster whose list is missing or still has no rows counts as not open. A non-null result
    // thus means crewList() can be dereferenced and has at least one row.
    DisciplePage* roster() {
        DisciplePage* shown = page<DisciplePage>();
        return shown && shown->crewList() && shown->crewList()->size() > 0 ? shown : nullptr;
    }
    // Null means the member is not in the bag, which is how the tests see that a donor or a fused
    // member has been consumed.
    const client::net::data::role::RoleData* owned(int roleId) {
        const auto bag = data().get(ClientDataType::ROLE_BAG_DATA);
        return client::ui::data::RoleDataManger::getRoleInBag(roleId, bag.get());
    }
    // The buttons of a member's row (transfer, train) or soul row, scrolled into view.
    template <class Row>
    std::vector<client::ui::components::KLButton*> rowButtons(client::ui::kit::List<Row>& list, int roleId) {
        // Works for crew rows and soul rows alike, as both carry role_id. The buttons are told
        // apart only by position, 0 for transfer and 1 for train, so callers assert the count
        // before indexing: two on a crew row, one on a soul row.
        auto* cell = rowWhere(list, [roleId](const Row& row) { return row.role_id == roleId; });
        return cell ? testsupport::allOn<client::ui::components::KLButton>(*cell)
                    : std::vector<client::ui::components::KLButton*>{};
    }

    // The open confirmation window, if any (the last one opened).
    client::croe::PopNoticeWindow* confirmation() {
        const auto open = testsupport::allOn<client::croe::PopNoticeWindow>(*stage);
        return open.empty() ? nullptr : open.back();
    }
};

// The three parts share one game and run in order, each starting from the roster the previous one
// returned to. They use different members, so the numbers of one part don't disturb the next.
TEST_F(GrowthRoadTest, TrainTransferAndBreakThroughFromTheRoster) {
    reachHome();
    DisciplePage* list = openRoster();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ui()->nowPageIndex(), "0101");

    // Training: one normal training, its proposal kept; the member push brings the totals.
    auto buttons = rowButtons(*list->crewList(), TRAINEE);
    ASSERT_EQ(buttons.size(), 2u);
    ASSERT_TRUE(tapOn(buttons[1]));
    // Both the page and its button are awaited, because the button is dereferenced right after.
    ASSERT_TRUE(waitFor([&] { return page<DiscipleFostePager>() && page<DiscipleFostePager>()->trainButton(); }));
    waitMs(200);
    // Copied as a plain number before training, since the member's record will hold the new total
    // once the proposal is accepted.
    const int hpBefore = owned(TRAINEE)->total_attr.hp;
    ASSERT_TRUE(tapOn(page<DiscipleFostePager>()->trainButton()));
    ASSERT_TRUE(waitFor([&] { return page<FosterResultView>() && page<FosterResultView>()->acceptButton(); }));
    ASSERT_TRUE(settle());
    waitMs(200);
    ASSERT_TRUE(waitFor([&] { return commands(8, 2).size() == 1u; }));
    EXPECT_EQ(commands(8, 2).back(), Json({{"role_id", TRAINEE}, {"type", 0}, {"cnt", 1}}));
    // Kept in a local because the figures checked after acceptance are computed from this
    // proposal.
    const auto proposal = data().get(ClientDataType::ROLE_TRAN_RESULT_DATA);
    ASSERT_NE(proposal, nullptr);
    EXPECT_EQ(proposal->item_count, 55);
    ASSERT_TRUE(tapOn(page<FosterResultView>()->acceptButton()));
    // The member push rides on the confirmation's reply.
    ASSERT_TRUE(waitFor([&] {
        // The hp comparison alone would not do: with a proposed change of 0 it holds before
        // anything is sent, so the wait also demands the confirmation command and the return to
        // the training page.
        return page<DiscipleFostePager>() != nullptr && !commands(8, 3).empty() &&
               owned(TRAINEE)->total_attr.hp == hpBefore + proposal->train_delta.hp;
    }));
    ASSERT_TRUE(settle());
    waitMs(300);
    EXPECT_EQ(commands(8, 3).back(), Json({{"role_id", TRAINEE}}));
    EXPECT_EQ(owned(TRAINEE)->total_attr.hp, hpBefore + proposal->train_delta.hp);
    // Unlike train_delta.hp, which is added to the old value, the proposal's potential is already
    // the resulting total and is compared as it stands.
    EXPECT_EQ(owned(TRAINEE)->potential, proposal->potential);
    EXPECT_EQ(page<DiscipleFostePager>()->attrText(0), std::to_string(hpBefore + proposal->train_delta.hp));
    ASSERT_TRUE(tapOn(page<DiscipleFostePager>()->closeButton()));
    ASSERT_TRUE(waitFor([&] { return roster() != nullptr; }));
    waitMs(200);

    // Transfer: the donor picked on the picker, the stone the client starts with.
    buttons = rowButtons(*roster()->crewList(), TARGET);
    // The buttons are fetched again because the vector still holds those of the trainee's row,
    // from before the training page was opened.
    ASSERT_EQ(buttons.size(), 2u);
    ASSERT_TRUE(tapOn(buttons[0]));
    ASSERT_TRUE(waitFor([&] { return page<DiscipleTransPage>() && page<DiscipleTransPage>()->donorCell(); }));
    waitMs(200);
    // No donor is chosen yet, so there must be no preview; it is awaited once the picker has been
    // confirmed.
    EXPECT_FALSE(page<DiscipleTransPage>()->previewShown());
    ASSERT_TRUE(tapOn(page<DiscipleTransPage>()->donorCell()));
    ASSERT_TRUE(waitFor([&] { return page<TransformSelectPage>() && !page<TransformSelectPage>()->rows().empty(); }));
    ASSERT_TRUE(settle());
    waitMs(200);
    TransformSelectPage* picker = page<TransformSelectPage>();
    // Stays -1 if the donor is not offered. The loop has no early exit, so each row offered is
    // checked against the exclusions: the target itself, the line-up and bench members named here,
    // and anyone at level 1.
    int donorRow = -1;
    for (std::size_t i = 0; i < picker->rows().size(); ++i) {
        const int id = picker->rows()[i].role_id;
        EXPECT_NE(id, TARGET);
        EXPECT_NE(id, 10000005) << "a line-up member";
        EXPECT_NE(id, 10000006) << "a bench member";
        EXPECT_GT(picker->rows()[i].level, 1);
        if (id == DONOR) donorRow = int(i);
    }
    ASSERT_GE(donorRow, 0);
    // The row is selected by its index in rows(), without a tap; the choice is then confirmed by a
    // real tap on the button.
    picker->toggle(donorRow);
    ASSERT_TRUE(tapOn(picker->okButton()));
    ASSERT_TRUE(waitFor([&] { return page<DiscipleTransPage>() && page<DiscipleTransPage>()->previewShown(); }));
    waitMs(200);
    // The stone window: a stone shown as not held is bought from the shop's shelf, and the bag
    // update that follows reaches the open window; the held better stone is then taken again.
    ASSERT_TRUE(tapOn(page<DiscipleTransPage>()->stoneCell()));
    client::ui::displays::team::ChuanGongPopWindow* stones = nullptr;
    ASSERT_TRUE(waitFor([&] {
        // The pointer is assigned inside the polled condition and used after it. The second stone
        // must be held, because it is the one taken later.
        stones = client::ui::components::KLPopUpManager::getPopUpByClassName<
            client::ui::displays::team::ChuanGongPopWindow>();
        return stones && stones->stones().size() == 2 && stones->stones()[1].count > 0;
    }));
    ASSERT_TRUE(settle());
    const int heldBefore = stones->stones()[0].count;
    // Only the count shown for the first stone is set to zero, which turns its button into a
    // purchase. The bag still holds the real number, so if 3 were held, the window shows 0 and
    // then 4 after the purchase, not 1; hence heldBefore is read first.
    stones->setCount(0, 0);
    const auto stoneButtons = [&](int row) {
        auto* cell = cellOf(*stones->list(), std::size_t(row));
        return cell ? testsupport::allOn<client::ui::components::KLButton>(*cell)
                    : std::vector<client::ui::components::KLButton*>{};
    };
    auto stoneButton = stoneButtons(0);
    ASSERT_EQ(stoneButton.size(), 1u);
    ASSERT_TRUE(tapOn(stoneButton[0]));
    ASSERT_TRUE(waitFor([&] { return stones->stones()[0].count == heldBefore + 1; }));
    EXPECT_EQ(commands(17, 3).back(), Json({{"sn", 108}, {"count", 1}}));
    // The shop's purchase result stands over the stone window until it is closed.
    ASSERT_TRUE(settle());
    waitMs(200);
    auto* bought =
        client::ui::components::KLPopUpManager::getPopUpByClassName<client::ui::displays::store::CashShopBuyResult>();
    ASSERT_NE(bought, nullptr);
    ASSERT_TRUE(tapOn(bought->closeButton()));
    waitMs(300);
    stoneButton = stoneButtons(1);
    ASSERT_EQ(stoneButton.size(), 1u);
    ASSERT_TRUE(tapOn(stoneButton[0]));
    // Taking a held stone closes the window, so the stones pointer must not be used from here on.
    ASSERT_TRUE(waitFor([&] {
        return !client::ui::components::KLPopUpManager::getPopUpByClassName<
            client::ui::displays::team::ChuanGongPopWindow>();
    }));
    waitMs(200);
    // Read before the transfer is sent, because the flow then leaves this page for the roster. A
    // value above 15 shows that the target really gains levels.
    const int predicted = page<DiscipleTransPage>()->predicted();
    EXPECT_GT(predicted, 15);
    ASSERT_TRUE(tapOn(page<DiscipleTransPage>()->transferButton()));
    ASSERT_TRUE(waitFor([&] { return owned(DONOR) == nullptr && !commands(8, 6).empty(); }));
    EXPECT_EQ(commands(8, 6).back(), Json({{"from_id", DONOR}, {"to_id", TARGET}, {"item", 25050002}}));
    EXPECT_EQ(owned(TARGET)->level, predicted) << "the world counts levels as the preview does";
    ASSERT_TRUE(waitFor([&] { return roster() != nullptr && ui()->nowPageIndex() == "0101"; }, 15000));
    waitMs(300);
    // The bag has already lost the donor; this checks that the rows on display were refreshed as
    // well.
    bool donorListed = false;
    for (const auto& row : roster()->crewList()->rows()) donorListed |= row.role_id == DONOR;
    EXPECT_FALSE(donorListed) << "the donor has left the roster";

    // Breakthrough with the member's own souls.
    roster()->selectTab(DisciplePage::TAB_SOUL);
    waitMs(300);
    ASSERT_NE(roster()->soulList(), nullptr);
    buttons = rowButtons(*roster()->soulList(), BREAKER);
    ASSERT_EQ(buttons.size(), 1u);
    ASSERT_TRUE(tapOn(buttons[0]));
    // The page can be on stage before it is filled, so a non-empty tier text is awaited too.
    ASSERT_TRUE(
        waitFor([&] { return DiscipleBreakPage::onStage() && !DiscipleBreakPage::onStage()->tierText().empty(); }));
    waitMs(200);
    DiscipleBreakPage* breakPage = DiscipleBreakPage::onStage();
    EXPECT_EQ(breakPage->held(), 60);
    const int potential = owned(BREAKER)->potential;
    ASSERT_TRUE(tapOn(breakPage->breakButton()));
    ASSERT_TRUE(waitFor([&] { return breakPage->tierText() == "1" && !commands(8, 8).empty(); }));
    EXPECT_EQ(commands(8, 8).back(), Json({{"role_id", BREAKER}}));
    // The gain is taken from the member's own record. The page must show the old potential with
    // the gain beside it: going from 200 to 230 reads "200" and "(+30)". Showing "230" with
    // "(+30)" would count the gain twice.
    const int gain = owned(BREAKER)->potential - potential;
    EXPECT_GT(gain, 0);
    EXPECT_EQ(breakPage->gainText(), "(+" + std::to_string(gain) + ")") << "counted once";
    EXPECT_EQ(breakPage->potentialText(), std::to_string(potential));
    EXPECT_EQ(owned(BREAKER)->cengci, 1);
    // The next tier's needs from its table row, the souls left as the world counts them.
    EXPECT_EQ(breakPage->needed(), 23);
    // 60 held less the 15 spent is 45; the 23 for the next tier is only a requirement and is not
    // deducted.
    EXPECT_EQ(breakPage->held(), 45);
}

}  // namespace

namespace {

// gtest builds a new fixture for each test, so this one reaches home and opens the roster for
// itself.
TEST_F(GrowthRoadTest, FuseACrewMemberFromTheRosterByItsRecipe) {
    using client::ui::components::KLPopUpManager;
    using client::ui::displays::team::RonghePopWindow;
    constexpr int TARGET_ROLE = 10000106;  // made from 10000008 (level 5) and 10000012 with 5 scrolls
    // The material in the window's first cell, the one tapped below; its level passes to the new
    // member.
    constexpr int HEIR = 10000008;
    constexpr int OTHER = 10000012;
    reachHome();
    DisciplePage* list = openRoster();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->tabCount(), 3);
    list->selectTab(DisciplePage::TAB_FUSION);
    ASSERT_TRUE(
        waitFor([&] { return roster() && roster()->fusionPanel() && !roster()->fusionPanel()->pages().empty(); }));
    waitMs(300);
    auto* recipe = roster()->fusionPanel()->pages().front();
    ASSERT_EQ(recipe->record().targetId, TARGET_ROLE);
    ASSERT_TRUE(recipe->hasEnoughCaiLiao());
    const auto* held = data().bagData->getItemInBag(25070001);
    ASSERT_NE(held, nullptr);
    // The number is copied now, and the item is looked up again after the fusion to compare with
    // it.
    const int scrolls = held->quantity;

    ASSERT_TRUE(tapOn(recipe->fuseButton()));
    ASSERT_TRUE(waitFor([&] { return KLPopUpManager::getPopUpByClassName<RonghePopWindow>() != nullptr; }));
    waitMs(400);
    auto* window = KLPopUpManager::getPopUpByClassName<RonghePopWindow>();
    ASSERT_EQ(window->cellCount(), 2);
    ASSERT_TRUE(waitFor([&] { return window->cellAt(0) != nullptr; }));
    waitMs(200);
    ASSERT_TRUE(tapOn(window->cellAt(0)));
    ASSERT_TRUE(tapOn(window->fuseButton()));
    waitMs(200);
    auto* confirm = confirmation();
    ASSERT_NE(confirm, nullptr);
    // The message lists both materials with their levels and then the scrolls. One is level 5 and
    // the other level 1, so a new member at level 5 shows that the tapped cell decided the
    // inheritance.
    EXPECT_EQ(confirm->text(), "您确定消耗1个5级的小桨,1个1级的米粒,5个修炼卷轴?");
    waitMs(400);
    ASSERT_TRUE(tapOn(confirm->okButton()));

    ASSERT_TRUE(waitFor([&] { return !commands(3, 18).empty() && owned(TARGET_ROLE) != nullptr; }));
    ASSERT_TRUE(settle());
    waitMs(300);
    // The target id travels as a number but the heir's id as a string, and the three consumed
    // lists are sent even when empty.
    EXPECT_EQ(commands(3, 18).back(), Json({{"targetId", TARGET_ROLE},
                                            {"chuanchengId", std::to_string(HEIR)},
                                            {"consumedSkills", Json::array()},
                                            {"consumedEquips", Json::array()},
                                            {"consumedTuoBens", Json::array()}}));
    EXPECT_EQ(KLPopUpManager::getPopUpByClassName<RonghePopWindow>(), nullptr) << "the reply closes the window";
    // The heir is used up along with the other material; only its level lives on in the new
    // member.
    EXPECT_EQ(owned(HEIR), nullptr);
    EXPECT_EQ(owned(OTHER), nullptr);
    // Awaited instead of read once, so a member that first appears at another level still has time
    // to reach 5.
    ASSERT_TRUE(waitFor([&] { return owned(TARGET_ROLE) && owned(TARGET_ROLE)->level == 5; }))
        << "the new member inherits the chosen member's level";
    EXPECT_EQ(data().bagData->getItemInBag(25070001)->quantity, scrolls - 5);
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "06010105"; }, 15000));
}

// The information window of a member, opened from the roster by a tap on its head, as a
// player sees it drawn frame by frame: the figure, the introduction, the talent and the bonds.
TEST_F(GrowthRoadTest, AMembersInformationWindowShowsItsFigureIntroductionTalentAndBonds) {
    reachHome();
    DisciplePage* list = openRoster();
    ASSERT_NE(list, nullptr);
    // Called before the window opens; frameScreen() is read only after this, when the parts are
    // looked for in the drawn picture.
    drawFrames();
    auto* cell = rowWhere(*list->crewList(), [](const auto& row) { return row.role_id == TRAINEE; });
    ASSERT_NE(cell, nullptr);
    auto* head = testsupport::findOn<client::ui::components::RoleHeadCell>(*cell);
    ASSERT_TRUE(tapOn(head));
    using client::ui::displays::team::RoleInfoPanel;
    const auto info = [] { return client::ui::components::KLPopUpManager::getPopUpByClassName<RoleInfoPanel>(); };
    // The figure and the first bond are awaited with the window because both are dereferenced
    // below.
    ASSERT_TRUE(waitFor([&] { return info() && info()->figure() && info()->firstBond(); }));
    waitMs(1000);
    RoleInfoPanel* window = info();
    EXPECT_EQ(window->role().role_id, TRAINEE);
    EXPECT_TRUE(testsupport::seenOnScreen(*stage, *frameScreen(), *window->figure())) << "the figure";
    EXPECT_TRUE(testsupport::seenOnScreen(*stage, *frameScreen(), *window->introduction())) << "the introduction";
    // A label can have its place in the window and still hold no text, so the content is checked
    // separately.
    EXPECT_FALSE(window->introduction()->text().empty());
    EXPECT_TRUE(testsupport::seenOnScreen(*stage, *frameScreen(), *window->skillIcon())) << "the talent";
    EXPECT_TRUE(testsupport::seenOnScreen(*stage, *frameScreen(), *window->firstBond())) << "the bonds";
}

}  // namespace
