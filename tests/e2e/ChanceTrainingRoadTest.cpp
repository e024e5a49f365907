// The hub's stakes game and treasure land end to end on a headless stage against the local game
// world, by taps: a captain of level 16 opens page "04" from the bottom bar and turns to a cell
// by its icon on the header strip. He stakes silver on the first row, throws rock, watches the
// hands and sees what he won or lost; he digs once in the first tier, watches the pick stop on
// the world's square and sees the prize; he sends a member into retreat, comes back when it is
// over, ends it and sees what it brought.
#include <gtest/gtest.h>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/PlayerProcessor.h"
#include "client/net/data/huodong/CaiQuanDoResult.h"
#include "client/net/data/huodong/FudiGainResult.h"
#include "client/ui/components/ActivityHeaderList.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/CaiQuanDataManager.h"
#include "client/ui/displays/qiyu/QiYuPage.h"
#include "client/ui/displays/qiyu/caiquan/CaiQuanCell.h"
#include "client/ui/displays/qiyu/caiquan/CaiQuanItem.h"
#include "client/ui/displays/qiyu/caiquan/CaiQuanPopWindow.h"
#include "client/ui/displays/qiyu/caiquan/CaiQuanResultWindow.h"
#include "client/ui/displays/qiyu/langhuanfudi/LangHunFuDiCell.h"
#include "client/ui/displays/qiyu/langhuanfudi/PrizePopWindow.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/kuafu/TeamRoleAddExpPopWindow.h"
#include "client/ui/displays/qiyu/xiulian/XiuLianCell.h"
#include "client/ui/displays/qiyu/xiulian/XiuLianFigure.h"
#include "client/ui/displays/qiyu/xiulian/XiuLianPane.h"
#include "client/ui/displays/qiyu/xiulian/XiuLianResultPopWindow.h"
#include "client/ui/displays/qiyu/xiulian/XiuLianStartPane.h"
#include "client/ui/components/listRender/SelectRoleListRender.h"
#include "client/ui/displays/qiyu/kaorou/KaoRouCell.h"
#include "client/ui/displays/qiyu/kaorou/KaoRouDianCanPage.h"
#include "client/ui/displays/qiyu/kaorou/KaoRouDuiHuanPage.h"
#include "client/ui/displays/qiyu/kaorou/KaoRouDuiHuanResultPopWindow.h"
#include "client/ui/displays/qiyu/kaorou/KaoRouFirstPage.h"
#include "client/ui/displays/qiyu/kaorou/KaoRouKaiChiResultPopWindow.h"
#include "client/ui/displays/team/DisciplePage.h"
#include "client/ui/displays/qiyu/xuyuan/XuYuanCell.h"
#include "client/ui/displays/qiyu/xuyuan/XuYuanResultWindow.h"
#include "client/ui/displays/qiyu/xuyuan/XuYuanSelectRolePage.h"
#include "engine/display/TextField.h"
#include "client/ui/kit/HubPages.h"
#include "devserver/CmdService.h"
#include "support/HubRoad.h"
#include "support/StageSearch.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::net::client::ModuleCodes;
using client::net::client::handlers::PlayerProcessor;
using client::ui::displays::qiyu::QiYuPage;
using namespace client::ui::displays::qiyu::caiquan;
using client::ui::displays::qiyu::langhuanfudi::LangHunFuDiCell;
using client::ui::displays::qiyu::langhuanfudi::PrizePopWindow;

using client::ui::displays::kuafu::TeamRoleAddExpPopWindow;
using namespace client::ui::displays::qiyu::xiulian;

// The retreat's token, and the world's member of level 66 who has been in retreat once.
constexpr int RETREAT_TOKEN = 24000053;
// The pickers' rows are searched for this id and the commands sent are compared with it, so the
// seeded crew must hold him and each picker used here must offer him.
constexpr int MEMBER = 10000005;

// Base of the other fixtures in this file. C++ runs this constructor before theirs, so their seeds
// are applied after these and can change the level or add to the world.
class ChanceTrainingRoadTest : public e2e::HubRoad {
protected:
    ChanceTrainingRoadTest() {
        packArt = true;
        seedPlayer({{"level", 16}, {"yinbi", 50000}});
        // Edits the world's seed in place, adding one stack of three tokens to the bag. The
        // retreat's start pane is later expected to count exactly these three.
        changeSeed([](engine::codec::Json& world) {
            world["bag"]["items"].push_back({{"itemid", RETREAT_TOKEN}, {"quantity", 3}});
        });
    }
};

TEST_F(ChanceTrainingRoadTest, ACaptainStakesSilverThrowsRockAndSeesWhatTheHostGaveOrTook) {
    reachHomePastTutorial("stakes001");
    ASSERT_TRUE(openFromBottomBar("04"));
    auto* cell = turnTo<CaiQuanCell>(ClientDataType::CAI_QUAN_DATA.text);
    ASSERT_NE(cell, nullptr);
    // The row count is tested before rows()[0] is touched, and the offer must have arrived too,
    // because it is dereferenced just below.
    ASSERT_TRUE(framesUntil([&] { return cell->rows().size() == 3 && cell->rows()[0]->pair(); }));
    EXPECT_FALSE(cell->rows()[2]->pair()) << "the VIP 4 row stays empty below VIP 4";
    // A copy, taken before the throw: the result is compared with the offer he staked on, even if
    // the row changes once the game has been played.
    const auto pair = *cell->rows()[0]->pair();
    EXPECT_EQ(pair.fromId, 1) << "the world's offers stake silver on the first row";

    ASSERT_TRUE(tapWhenUp([&] { return cell->rows()[0]->playButton(); }));
    CaiQuanPopWindow* throwWindow = nullptr;
    ASSERT_TRUE(framesUntil([&] { return (throwWindow = popUp<CaiQuanPopWindow>()) != nullptr; }));
    ASSERT_TRUE(
        tapWhenUp([&] { return popUp<CaiQuanPopWindow>() ? popUp<CaiQuanPopWindow>()->rockButton() : nullptr; }));
    ASSERT_TRUE(waitFor([&] { return !commands(29, 2).empty(); }));
    // The whole message is compared, so any extra field would fail the check. itemPos 0 is the
    // index of the row whose button was tapped.
    EXPECT_EQ(commands(29, 2)[0], (engine::codec::Json{{"itemPos", 0}, {"uid", ""}})) << "the throw is never sent";
    EXPECT_TRUE(framesUntil([&] { return popUp<CaiQuanPopWindow>() == nullptr; }));

    CaiQuanResultWindow* result = nullptr;
    ASSERT_TRUE(framesUntil([&] { return (result = popUp<CaiQuanResultWindow>()) != nullptr; }));
    // An open window is not yet a built one. A caption that is no longer empty shows that the
    // texts checked below exist.
    ASSERT_TRUE(framesUntil([&] { return !result->caption().empty(); })) << "the window builds once its atlas is in";
    const auto outcome = data().get(ClientDataType::CAI_QUAN_RESULT);
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(result->win(), outcome->rand > 0);
    // rand decides the outcome and also multiplies the win. With a stake of 100 against 50 on
    // offer, rand 2 gives a caption of 2 * 50 = 100 of toId; rand 0 or less gives one of the lost
    // stake, 100 of fromId.
    EXPECT_EQ(result->caption(), outcome->rand > 0 ? CaiQuanItem::caption(pair.toId, outcome->rand * pair.toCount)
                                                   : CaiQuanItem::caption(pair.fromId, pair.fromCount));
    EXPECT_TRUE(testsupport::showsText(
        *result, outcome->rand > 0 ? CaiQuanResultWindow::WIN_SPEECH : CaiQuanResultWindow::LOSS_SPEECH));
}

TEST_F(ChanceTrainingRoadTest, ACaptainDigsOnceInTheFirstTierAndSeesThePrizeTheWorldDrew) {
    reachHomePastTutorial("digger001");
    ASSERT_TRUE(openFromBottomBar("04"));
    auto* cell = turnTo<LangHunFuDiCell>(ClientDataType::LANGHUANFUDI_QUERY.text);
    ASSERT_NE(cell, nullptr);
    // The view, its squares and the button are awaited together, since the tier, the info line and
    // later the quantities are all read from this state.
    ASSERT_TRUE(framesUntil([&] { return cell->view() && cell->squares() > 0 && cell->digButton(); }));
    EXPECT_EQ(cell->tier(), 1);
    EXPECT_EQ(cell->infoText()->text(), "今日剩：5次 活动结束时间：7天");
    // Taken before the dig as the mark against which the cost is judged.
    const int silver = data().player->yinbi;

    ASSERT_TRUE(tapWhenUp([&] { return cell->digButton(); }));
    ASSERT_TRUE(waitFor([&] { return !commands(20, 2).empty(); }));
    // The dig names the tier that the cell showed above, which is 1.
    EXPECT_EQ(commands(20, 2)[0], (engine::codec::Json{{"fudiId", 1}}));
    // The result is read only once the pick is moving, so the gain belongs to this dig.
    ASSERT_TRUE(framesUntil([&] { return cell->picking(); }));
    const auto gain = data().get(ClientDataType::LANGHUANFUDI_RESULT);
    ASSERT_NE(gain, nullptr);
    PrizePopWindow* prize = nullptr;
    // The prize window opens after the pick has come to rest, so waiting for it comes before
    // reading the lit square. Its line is awaited as well, because the window may open before its
    // text is set.
    ASSERT_TRUE(framesUntil([&] { return (prize = popUp<PrizePopWindow>()) != nullptr && !prize->line().empty(); }));
    EXPECT_EQ(cell->lit(), gain->position) << "the pick stops on the world's square";
    EXPECT_EQ(cell->infoText()->text(), "今日剩：4次 活动结束时间：7天");
    ASSERT_EQ(prize->items().size(), 1U);
    EXPECT_EQ(prize->items()[0].type, gain->type);
    // The count is looked up in the tier's own view by the position drawn. If position 4 holds a
    // quantity of 20, the window must show one item with a count of 20.
    EXPECT_EQ(prize->items()[0].count, cell->view()->items[std::size_t(gain->position)].quantity);
    EXPECT_TRUE(testsupport::showsText(*prize, prize->line()));
    // A gain of type 3 ends the wait at once, whatever the balance. For the other types the silver
    // must have dropped below the amount noted before the dig.
    EXPECT_TRUE(framesUntil([&] { return data().player->yinbi < silver || gain->type == 3; }))
        << "the dig costs its silver";
    EXPECT_TRUE(cell->digButton()->isEnabled());
}

TEST_F(ChanceTrainingRoadTest, ACaptainChoosesTheMemberOnTheTargetPageAndPraysForSouls) {
    using client::ui::components::listRender::SelectRoleListRender;
    using client::ui::displays::qiyu::xuyuan::XuYuanCell;
    using client::ui::displays::qiyu::xuyuan::XuYuanResultWindow;
    using client::ui::displays::qiyu::xuyuan::XuYuanSelectRolePage;
    reachHomePastTutorial("prayer001");
    ASSERT_TRUE(openFromBottomBar("04"));
    auto* cell = turnTo<XuYuanCell>(ClientDataType::XU_YUAN_DATA.text);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(
        framesUntil([&] { return cell->countText() && cell->countText()->text() == XuYuanCell::countLabel(0, 1); }));
    EXPECT_FALSE(cell->showsMember()) << "no member is prayed with yet";
    ASSERT_TRUE(tapWhenUp([&] { return cell->prayButton(); }));
    EXPECT_TRUE(framesUntil([&] { return noticed(XuYuanCell::NO_TARGET); }));
    // Checked after the notice has shown, so the tap has already been handled and an empty list
    // means that nothing was sent for it.
    EXPECT_TRUE(commands(25, 3).empty());

    ASSERT_TRUE(tapWhenUp([&] { return cell->changeButton(); }));
    XuYuanSelectRolePage* target = nullptr;
    ASSERT_TRUE(framesUntil([&] { return (target = page<XuYuanSelectRolePage>()) && !target->rows().empty(); }));
    // One past the last row stands for "not found": if no row holds the member, at keeps this
    // value and the ASSERT_LT below stops the test. The loop has no early exit because it also
    // checks the aptitude of each row.
    std::size_t at = target->rows().size();
    for (std::size_t i = 0; i < target->rows().size(); ++i) {
        EXPECT_EQ(target->rows()[i].quality, 1) << "only the best aptitude is offered";
        if (target->rows()[i].role_id == MEMBER) at = i;
    }
    ASSERT_LT(at, target->rows().size());
    // List and row are looked up in each call, and either may be null until the list is laid out.
    // The tap goes to the tick box inside the row, not to the row itself.
    ASSERT_TRUE(tapWhenUp([&]() -> engine::display::DisplayObject* {
        auto* row = target->list() ? cellOf(*target->list(), at) : nullptr;
        return row ? SelectRoleListRender::tickBoxOf(*row) : nullptr;
    }));
    // selected() is an index into rows(), not a role id.
    EXPECT_EQ(target->selected(), static_cast<int>(at));
    ASSERT_TRUE(tapWhenUp([&] { return target->okButton(); }));
    // Ticking a row only selects it; the choice is sent to the world after OK.
    ASSERT_TRUE(waitFor([&] { return !commands(25, 2).empty(); }));
    EXPECT_EQ(commands(25, 2)[0], (engine::codec::Json{{"role", MEMBER}}));
    ASSERT_TRUE(framesUntil([&] { return page<QiYuPage>() != nullptr; })) << "OK leads back to the hub";

    // The target page took the hub's place, so the cell is fetched again instead of using the
    // pointer from before the switch.
    cell = turnTo<XuYuanCell>(ClientDataType::XU_YUAN_DATA.text);
    ASSERT_NE(cell, nullptr);
    // The cell must show both the member and his target before praying, as the earlier tap without
    // a target brought only a notice.
    ASSERT_TRUE(framesUntil([&] { return cell->showsMember() && cell->showsTarget(); }));
    ASSERT_TRUE(tapWhenUp([&] { return cell->prayButton(); }));
    ASSERT_TRUE(waitFor([&] { return !commands(25, 3).empty(); }));
    XuYuanResultWindow* result = nullptr;
    ASSERT_TRUE(framesUntil([&] { return (result = popUp<XuYuanResultWindow>()) != nullptr; }))
        << "the window opens once the prayer's effect has played";
    // The souls won belong to the role that the data manager maps to the chosen member, so the
    // result is compared with that id and not with MEMBER.
    EXPECT_EQ(result->result().souleGet, client::ui::data::QiYuDataManager::getTargeRoleId(MEMBER));
    // The label goes from countLabel(0, 1) to countLabel(1, 1). It is waited for because the
    // counts need not arrive together with the result window.
    EXPECT_TRUE(framesUntil([&] { return cell->countText()->text() == XuYuanCell::countLabel(1, 1); }))
        << "the hub model pushes the new counts";
    EXPECT_TRUE(cell->prayButton()->isEnabled());
    EXPECT_EQ(cell->prayFace(), "xuyuanxin");
}

// A captain with three retreat tokens picks his level-66 member in the crew picker, sees the
// retreat counting, comes back two hours later (the world's clock), ends it and sees what it
// brought.
// The retreat's road runs on the world's own clock, which it moves on by two hours.
class ChanceTrainingRetreatRoadTest : public ChanceTrainingRoadTest {
protected:
    // The clock is set in the constructor, before the test body reaches the home page. The
    // constant declared below is visible here because a constructor's body sees the whole class.
    ChanceTrainingRetreatRoadTest() { startWorldClockAt(RETREAT_DAY_MS); }
    // In milliseconds, as is the step made later. A fixed start keeps the retreat's times
    // independent of the day on which the test runs.
    static constexpr std::int64_t RETREAT_DAY_MS = 1798700000000;

    // From the home page to the retreat's start sent for the member picked in the crew picker.
    void sendMemberIntoRetreat(const std::string& account, XiuLianCell*& cell) {
        // An ASSERT returns only from the function it stands in, and that function must return
        // void. The cell therefore comes back through a reference, and callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE so that a failure here stops them too.
        reachHomePastTutorial(account);
        ASSERT_TRUE(openFromBottomBar("04"));
        cell = turnTo<XiuLianCell>(ClientDataType::XIULIAN_OPEN.text);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(framesUntil([&] { return cell->startPane() && cell->startPane()->startButton(); }));
        EXPECT_EQ(cell->startPane()->countText()->text(), XiuLianStartPane::countLine(3));

        ASSERT_TRUE(tapWhenUp([&] { return cell->startPane() ? cell->startPane()->startButton() : nullptr; }));
        TeamRoleAddExpPopWindow* picker = nullptr;
        ASSERT_TRUE(
            framesUntil([&] { return (picker = popUp<TeamRoleAddExpPopWindow>()) && !picker->rows().empty(); }));
        // -1 stands for "not found". The index is signed because the picker's select() is given an
        // int.
        int at = -1;
        for (std::size_t i = 0; i < picker->rows().size(); ++i)
            if (picker->rows()[i].role_id == MEMBER) at = int(i);
        ASSERT_GE(at, 0) << "the member of level 66 may go into retreat";
        // The row is chosen by a direct call; only the OK button is tapped.
        picker->select(at);
        ASSERT_TRUE(tapWhenUp(
            [&] { return popUp<TeamRoleAddExpPopWindow>() ? popUp<TeamRoleAddExpPopWindow>()->okButton() : nullptr; }));
        ASSERT_TRUE(waitFor([&] { return !commands(3, 21).empty(); }));
        // The full list is compared, not just its first entry, so a start sent twice would fail as
        // well.
        EXPECT_EQ(commands(3, 21), std::vector<engine::codec::Json>{(engine::codec::Json{{"roleId", MEMBER}})});
    }
};

TEST_F(ChanceTrainingRetreatRoadTest, ACaptainSendsAMemberIntoRetreatAndEndsItTwoHoursLater) {
    XiuLianCell* cell = nullptr;
    ASSERT_NO_FATAL_FAILURE(sendMemberIntoRetreat("retreat001", cell));
    // The retreat lasts 7200 seconds. Asking for more than 7000 proves that it has only just
    // begun, while leaving 200 seconds for time that passes on the way.
    ASSERT_TRUE(framesUntil([&] {
        return cell->progressPane() && cell->progressPane()->remaining() > 7000 && cell->progressPane()->bar();
    })) << "the server's state follows the start at once";
    EXPECT_EQ(cell->progressPane()->roleId(), MEMBER);

    // 7200 * 1000 milliseconds is the retreat's full length, so it is over after this one step.
    stepWorldClock(7200 * 1000);
    // Away to the first cell and back: the hub asks for the retreat again.
    const auto entries = QiYuPage::entries();
    // Two entries are needed because the retreat may itself be first. If entries[0] is the
    // retreat, other becomes entries[1]; otherwise it is entries[0].
    ASSERT_GT(entries.size(), 1U);
    const std::string other = entries[0].type == ClientDataType::XIULIAN_OPEN.text ? entries[1].type : entries[0].type;
    ASSERT_NE(turnTo(other), nullptr);
    cell = turnTo<XiuLianCell>(ClientDataType::XIULIAN_OPEN.text);
    ASSERT_NE(cell, nullptr);
    // The progress pane stands for a running retreat as well as a finished one, so its finish
    // button is the sign that the new state has arrived.
    ASSERT_TRUE(framesUntil([&] { return cell->progressPane() && cell->progressPane()->finishButton(); }));
    EXPECT_EQ(cell->state(), XiuLianCell::XIULIAN_COMPLETE);

    ASSERT_TRUE(tapWhenUp([&] { return cell->progressPane() ? cell->progressPane()->finishButton() : nullptr; }));
    ASSERT_TRUE(waitFor([&] { return !commands(3, 22).empty(); }));
    XiuLianResultPopWindow* result = nullptr;
    // Waits until the window has its figures as well, since it is searched for the member's name
    // below.
    ASSERT_TRUE(framesUntil([&] { return (result = popUp<XiuLianResultPopWindow>()) && !result->after().empty(); }));
    EXPECT_TRUE(framesUntil([&] { return cell->startPane() != nullptr; })) << "the start pane follows the result";
    EXPECT_TRUE(testsupport::showsText(*result, XiuLianFigure::memberName(MEMBER)));
    // He had been in retreat once before, so this one takes him from 1 to 2. The value is read
    // from the role data, which shows that the result reached the model and not just the window.
    EXPECT_EQ(data().roleData->getXiuLianInfoByRoleId(MEMBER).biguan_level, 2) << "the retreat raised the member";
}

// On a slow line the start is answered well after a query sent beside it would be: the retreat's
// state is asked for only once the start has been answered, so the cell never shows "no retreat"
// for a member who has just gone in.
TEST_F(ChanceTrainingRetreatRoadTest, AStartAnsweredLateStillShowsTheRetreatCounting) {
    devserver::CmdService script(server);
    // Set before the helper runs, because the start is sent inside it. Only the answer to this one
    // action is held back, so a state query sent beside it would overtake it.
    script.holdBack(ModuleCodes::MOD_PLAYER, PlayerProcessor::ACT_START_BIGUAN, 800);
    XiuLianCell* cell = nullptr;
    ASSERT_NO_FATAL_FAILURE(sendMemberIntoRetreat("retreat002", cell));
    // The same condition as on a quick line. The state goes into the failure message to tell a
    // cell stuck on "no retreat" from one whose pane is not built yet.
    ASSERT_TRUE(framesUntil([&] {
        return cell->progressPane() && cell->progressPane()->remaining() > 7000 && cell->progressPane()->bar();
    })) << "state "
        << cell->state();
    EXPECT_EQ(cell->progressPane()->roleId(), MEMBER);
    EXPECT_EQ(cell->state(), XiuLianCell::XIULIAN_ZHONG);
}

// A captain of level 20 with one fishing trip a day and gold for a paid bait choice.
class ChanceTrainingFishingRoadTest : public ChanceTrainingRoadTest {
protected:
    // Runs after the base constructor, so level 20 is seeded after its 16. With one trip a day the
    // first trip is also the last, which the test needs in order to be led on to the exchange
    // page.
    ChanceTrainingFishingRoadTest() {
        seedPlayer({{"level", 20}, {"yuanbao", 500}});
        seedWorld({{"fishing", {{"trips", 1}, {"price", 10}}}});
    }
    // From home, the hub's fishing cell, where the crew picker of its first page chooses the
    // world's member of level 66: the cell, once his bait page shows the trips left.
    client::ui::displays::qiyu::kaorou::KaoRouCell* baitPageOfTheMember(const std::string& captain, int trips) {
        using namespace client::ui::displays::qiyu::kaorou;
        // This helper returns a pointer, so it cannot use ASSERT, which needs a void function.
        // Each failed step returns null instead, and the callers check for that before using the
        // cell.
        reachHomePastTutorial(captain);
        if (!openFromBottomBar("04")) return nullptr;
        auto* cell = turnTo<KaoRouCell>(ClientDataType::KAOROU_FIRST_PAGE.text);
        // The null test on the cell comes first, so the lambda never runs on a missing cell. The
        // first page is fetched in each call, as it may not be built yet.
        if (!cell || !tapWhenUp([&] { return cell->firstPage() ? cell->firstPage()->selectButton() : nullptr; }))
            return nullptr;
        TeamRoleAddExpPopWindow* picker = nullptr;
        if (!framesUntil([&] { return (picker = popUp<TeamRoleAddExpPopWindow>()) && !picker->rows().empty(); }))
            return nullptr;
        int at = -1;
        for (std::size_t i = 0; i < picker->rows().size(); ++i)
            if (picker->rows()[i].role_id == MEMBER) at = int(i);
        // A member missing from the picker ends the helper here, before select() is given -1.
        if (at < 0) return nullptr;
        picker->select(at);
        if (!tapWhenUp([&] {
                return popUp<TeamRoleAddExpPopWindow>() ? popUp<TeamRoleAddExpPopWindow>()->okButton() : nullptr;
            }))
            return nullptr;
        // The bait page of the member asks for the state.
        const bool shown = framesUntil([&] {
            // The tip carries the number of trips left, so trips must match the fixture's seed;
            // with another number this wait cannot succeed.
            return cell->baitPage() && cell->baitPage()->tipField()->text() == KaoRouDianCanPage::tipText(trips);
        });
        return shown ? cell : nullptr;
    }
};

TEST_F(ChanceTrainingFishingRoadTest, ACaptainFishesWithAMemberAndExchangesTheCouponsForTrainingItems) {
    using namespace client::ui::displays::qiyu::kaorou;
    auto* cell = baitPageOfTheMember("fisher001", 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->baitPage()->roleId(), MEMBER);

    // Four free choices and one paid: five coupons.
    for (int choice = 1; choice <= 5; ++choice) {
        // Each round waits for its own command and coupon count before the next tap, so no tap
        // overtakes an answer. In round 3, three commands must have gone out and the field must
        // read couponText(3).
        ASSERT_TRUE(tapWhenUp([&] { return cell->baitPage() ? cell->baitPage()->chooseButton() : nullptr; }));
        ASSERT_TRUE(waitFor([&] { return commands(33, 2).size() == std::size_t(choice); }));
        ASSERT_TRUE(framesUntil([&] {
            return cell->baitPage() && cell->baitPage()->couponField()->text() == KaoRouDianCanPage::couponText(choice);
        })) << "choice "
            << choice;
    }
    EXPECT_EQ(commands(33, 2)[0], (engine::codec::Json{{"isAverage", 0}}));
    // Noted before fishing, while the bait page still shows what the trip will add; after the last
    // trip the cell moves on to another page.
    const int gain = cell->baitPage()->preAddQianli();

    ASSERT_TRUE(tapWhenUp([&] { return cell->baitPage() ? cell->baitPage()->fishButton() : nullptr; }));
    ASSERT_TRUE(waitFor([&] { return !commands(33, 3).empty(); }));
    EXPECT_EQ(commands(33, 3)[0], (engine::codec::Json{{"roleId", MEMBER}}));
    KaoRouKaiChiResultPopWindow* caught = nullptr;
    ASSERT_TRUE(framesUntil([&] { return (caught = popUp<KaoRouKaiChiResultPopWindow>()) != nullptr; }));
    EXPECT_EQ(caught->addQianli(), gain);
    // The exchange page is awaited while the catch window is still open, so the switch does not
    // depend on closing it.
    ASSERT_TRUE(framesUntil([&] { return cell->exchangePage() != nullptr; })) << "the last trip leads to the exchange";
    EXPECT_EQ(cell->exchangePage()->owned(), 5);
    // The catch window is closed before the page's own button is tapped.
    ASSERT_TRUE(tapWhenUp([&] {
        return popUp<KaoRouKaiChiResultPopWindow>() ? popUp<KaoRouKaiChiResultPopWindow>()->closeButton() : nullptr;
    }));

    ASSERT_TRUE(tapWhenUp([&] { return cell->exchangePage() ? cell->exchangePage()->exchangeButton(0) : nullptr; }));
    ASSERT_TRUE(waitFor([&] { return !commands(33, 4).empty(); }));
    // Type 0 matches the index of the button tapped.
    EXPECT_EQ(commands(33, 4)[0], (engine::codec::Json{{"type", 0}}));
    KaoRouDuiHuanResultPopWindow* exchanged = nullptr;
    ASSERT_TRUE(framesUntil([&] { return (exchanged = popUp<KaoRouDuiHuanResultPopWindow>()) != nullptr; }));
    // One exchange spends all the coupons: the 5 owned become 0 and bring 10 items.
    EXPECT_EQ(exchanged->data().itemCount, 10);
    EXPECT_EQ(exchanged->data().totalQuan, 0);
    ASSERT_TRUE(tapWhenUp([&] {
        return popUp<KaoRouDuiHuanResultPopWindow>() ? popUp<KaoRouDuiHuanResultPopWindow>()->crewButton() : nullptr;
    }));
    EXPECT_TRUE(framesUntil([&] { return page<client::ui::displays::team::DisciplePage>() != nullptr; }))
        << "the crew button leads to the roster";
}

// Two trips today: the bait page stays after the first.
class ChanceTrainingTwoTripsRoadTest : public ChanceTrainingFishingRoadTest {
protected:
    // The last of three constructors to run, so its two trips are seeded after the one trip of its
    // base. The player's level and gold are left as the base seeded them.
    ChanceTrainingTwoTripsRoadTest() { seedWorld({{"fishing", {{"trips", 2}}}}); }
};

TEST_F(ChanceTrainingTwoTripsRoadTest, AFishingTripRaisesTheMembersPotentialOnTheBaitPageAtOnce) {
    using namespace client::ui::displays::qiyu::kaorou;
    // The 2 is the number of trips seeded above; the helper waits for a tip with that number.
    auto* cell = baitPageOfTheMember("fisher002", 2);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(settle());
    // The seeded member of level 66 has fished 33 of his 132.
    EXPECT_EQ(cell->baitPage()->ratioField()->text(), "33/132");
    const int gain = cell->baitPage()->preAddQianli();
    // With a gain of 0 the final text would again be "33/132", and the last check would pass
    // without the page having changed.
    ASSERT_GT(gain, 0);

    ASSERT_TRUE(tapWhenUp([&] { return cell->baitPage() ? cell->baitPage()->fishButton() : nullptr; }));
    ASSERT_TRUE(framesUntil([&] { return popUp<KaoRouKaiChiResultPopWindow>() != nullptr; }));
    // The tip goes from two trips to one when the page takes in the trip's outcome. The ratio is
    // read only after that, so it is not the old text.
    ASSERT_TRUE(framesUntil([&] { return cell->baitPage()->tipField()->text() == KaoRouDianCanPage::tipText(1); }));
    // With a gain of 5 the field must read "38/132": the potential grows by the gain announced
    // before the trip, while the limit of 132 stays.
    EXPECT_EQ(cell->baitPage()->ratioField()->text(), std::to_string(33 + gain) + "/132")
        << "the trip's reply shows the member's new potential";
}

}  // namespace
