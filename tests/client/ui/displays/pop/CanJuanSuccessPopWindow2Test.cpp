// The robbery result's card pick headless, on the frame clock: buttons that wait for the pick,
// the two other cards taking the fight's extra prizes in order and decoys from the injected draw,
// the silver captions and the banner half a second after silver is picked, a lost fight's ways
// to grow stronger, and the replay showing the picked cards at once.
#include <gtest/gtest.h>

#include "../GameRootFixture.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/fight/FightReport.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLLootChipCell.h"
#include "client/ui/data/FightDataManager.h"
#include "client/ui/displays/pop/CanJuanSuccessPopWindow2.h"

namespace {

using client::ui::displays::pop::CanJuanSuccessPopWindow2;
using Json = engine::codec::Json;

// Hands out the one shared data centre, so what a window stores in fightData can be read back
// after the pick.
client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }

// Builds the fight through fromObject, as a decoded reply would fill it. The reward belongs to
// whichever card is picked; the entries of extra, in their order, go to the cards that were not.
std::shared_ptr<client::net::data::fight::FightReport> report(int type, const Json& reward, const Json& extra) {
    auto made = std::make_shared<client::net::data::fight::FightReport>();
    made->fromObject({{"type", type},
                      {"rounds", Json::array({{{"team1", {{"name", "我方"}}}, {"team2", {{"name", "对手"}}}}})},
                      {"reward", reward},
                      {"extra", {{"items", extra}}}});
    return made;
}

// Replaces the window's random source with one that notes the range asked for and returns its
// upper end, so decoys and captions are predictable.
class CanJuanSuccessPopWindow2Test : public uitest::GameRootFixture {
protected:
    void SetUp() override {
        GameRootFixture::SetUp();
        writeAtlas(CanJuanSuccessPopWindow2::ATLAS, {"win", "lose", "nameBg", "rotate_img"});
        // The random source is reached by reference and outlives the fixture. The replacement
        // captures this, so TearDown has to put the old one back before the fixture is gone.
        saved = CanJuanSuccessPopWindow2::random();
        CanJuanSuccessPopWindow2::random() = [this](int low, int high) {
            draws.emplace_back(low, high);
            return high;
        };
        // The replay flag sits in the shared fight data, not in the window, so it is set to false
        // here and a shown win waits for its pick unless a test says otherwise.
        data().fightData->replay = false;
    }
    void TearDown() override {
        CanJuanSuccessPopWindow2::random() = saved;
        GameRootFixture::TearDown();
    }
    // The outcome goes in twice, as res.win and as the constructor's own argument, and both come
    // from won so that they cannot disagree. Callers finish a window with onOk and two turns
    // before they show the next one.
    CanJuanSuccessPopWindow2& show(std::shared_ptr<client::net::data::fight::FightReport> fight, bool won,
                                   int canjuan = 0) {
        client::net::data::canjuan::CanjuanRobRes res;
        res.win = won ? 1 : 0;
        res.canjuan_id = canjuan;
        auto& window = open(std::make_unique<CanJuanSuccessPopWindow2>(res, std::move(fight), won, true));
        turns(5);
        return window;
    }
    // Reads the three prizes from the shared lottery list in card order, which is also the place a
    // replay takes them from.
    static std::vector<int> ids() {
        std::vector<int> out;
        for (const auto& card : data().fightData->lottery) out.push_back(card.id);
        return out;
    }
    CanJuanSuccessPopWindow2::Random saved;
    // Each range asked for, in order of the draws.
    std::vector<std::pair<int, int>> draws;
};

// With card 1 picked and extras a and b, card 0 takes a, card 1 the reward and card 2 takes b.
// With card 0 picked and only a, card 1 takes a and card 2 is left with a decoy. Without extras
// both other cards are decoys.
TEST_F(CanJuanSuccessPopWindow2Test, TheOtherCardsTakeTheExtrasInOrderThenDecoysAndTheButtonsWaitForThePick) {
    struct Case {
        int picked;
        Json extra;
        std::vector<int> ids;
    };
    const Json a = {{"itemid", -1}, {"quantity", 5}}, b = {{"itemid", 25070001}, {"quantity", 2}};
    for (const Case& c :
         {Case{1, Json::array({a, b}), {-1, -1, 25070001}}, Case{0, Json::array({a}), {-1, -1, 22010033}},
          Case{2, Json::array(), {22010033, 22010033, -1}}}) {
        SCOPED_TRACE(c.picked);
        auto& window = show(report(1, {{"itemid", -1}, {"quantity", 20}}, c.extra), true);
        ASSERT_NE(window.okButton(), nullptr);
        EXPECT_FALSE(window.okButton()->isEnabled()) << "a live win waits for the pick";
        EXPECT_FALSE(window.replayButton()->isEnabled());
        window.pick(c.picked);
        EXPECT_EQ(ids(), c.ids);
        // The lottery is indexed by card, so the mark must stand at the picked place whatever
        // prize the neighbours hold; two cards may well share the id -1.
        EXPECT_EQ(data().fightData->lottery[std::size_t(c.picked)].isselect, 1);
        EXPECT_EQ(window.card(c.picked)->caption(), "元宝 X20");
        EXPECT_TRUE(window.okButton()->isEnabled());
        const auto before = ids();
        // One further round the three cards: 1 gives 2, 2 gives 0. It is thus a different card
        // from the first pick.
        window.pick((c.picked + 1) % 3);
        EXPECT_EQ(ids(), before) << "a second pick changes nothing";
        // Forty frames are about two thirds of a second, time enough for the two unpicked cards to
        // turn over as well.
        turns(40);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(window.card(i)->faceShown()) << i;
        window.onOk();
        turns(2);
    }
    // The draws of all three cases are still in the list. Since the injected source returns the
    // upper end, 33, each decoy above reads 22010033.
    for (const auto& [low, high] : draws) EXPECT_EQ(std::make_pair(low, high), std::make_pair(1, 33));
}

TEST_F(CanJuanSuccessPopWindow2Test, PickedSilverReadsByTheFightsSilverAndItsBannerFollowsHalfASecondLater) {
    // A meso of 0 makes the caption the plunder text, although the quantity says 800; the amount
    // is shown only when meso carries one, as in the second half.
    auto& plunder = show(report(1, {{"itemid", -2}, {"quantity", 800}, {"meso", 0}}, Json::array()), true);
    plunder.pick(0);
    EXPECT_EQ(plunder.card(0)->caption(), CanJuanSuccessPopWindow2::PLUNDER);
    plunder.onOk();
    turns(2);

    const Json silverExtra = Json::array({{{"itemid", -2}, {"quantity", 10}}});
    auto& window = show(report(1, {{"itemid", -2}, {"quantity", 5000}, {"meso", 5000}}, silverExtra), true);
    window.pick(2);
    EXPECT_EQ(window.card(2)->caption(), "银币 X5000");
    EXPECT_EQ(window.card(0)->caption(), CanJuanSuccessPopWindow2::PLUNDER) << "the draw's odd half";
    EXPECT_FALSE(window.bannerShown());
    // At 60 frames a second 24 frames are 0.4 s and the 12 after them make 0.6 s, so the two
    // checks stand on either side of the half second.
    turns(24);
    EXPECT_FALSE(window.bannerShown()) << "0.4 s";
    turns(12);
    ASSERT_TRUE(window.bannerShown());
    EXPECT_EQ(window.bannerText(), "5000银币");
    window.onOk();
    turns(2);
}

TEST_F(CanJuanSuccessPopWindow2Test, ALostFightOffersTheWaysToGrowAndTheReplayShowsThePickedCardsAtOnce) {
    // Nothing has to be picked after a defeat, so OK is enabled from the start.
    auto& lost = show(report(1, {{"itemid", 0}}, Json::array()), false);
    EXPECT_EQ(lost.card(0), nullptr) << "no cards";
    ASSERT_NE(lost.formationButton(), nullptr);
    EXPECT_TRUE(lost.okButton()->isEnabled());
    lost.onFormation();
    EXPECT_EQ(notices, std::vector<std::string>{CanJuanSuccessPopWindow2::NO_LINE_UP});
    lost.onOk();
    turns(2);

    // Each entry is an id, a caption and the selected mark, as an earlier pick would have left
    // them. Card 1 is the picked one.
    data().fightData->lottery = {{{-1, "元宝 X5", 0}, {-2, "银币 X300", 1}, {22010001, "x", 0}}};
    data().fightData->replay = true;
    auto& replay = show(report(1, {{"itemid", -2}, {"quantity", 300}, {"meso", 300}}, Json::array()), true);
    EXPECT_TRUE(replay.okButton()->isEnabled());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(replay.card(i)->faceShown()) << "at once";
    EXPECT_EQ(replay.card(1)->caption(), "银币 X300");
    // A pick during a replay must leave the stored cards alone, or the next replay would show
    // other prizes.
    replay.pick(0);
    EXPECT_EQ(ids(), (std::vector<int>{-1, -2, 22010001}));
    data().fightData->replay = false;
}

}  // namespace
