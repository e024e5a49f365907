// The world boss's manager: the prize kinds (what shows, where it leads, what stays pending),
// the hooks the composition sets, and the ranking rows with their last-hit rules.
#include "client/ui/data/DruskManager.h"

#include "../UiFixture.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/worldboss/WorldBossActivePaiHang.h"
#include "client/net/data/worldboss/WorldBossAttackInfo.h"
#include "client/net/data/worldboss/WorldBossFightPrize.h"
#include "client/net/data/worldboss/WorldBossPaiHang.h"
#include "client/net/data/worldboss/WorldBossPaihangPrize.h"
#include "client/net/data/worldboss/WorldBossSummary.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/displays/bag/LiBaoInfoWindow.h"
#include "support/UnsentRequests.h"

namespace {

using client::ui::components::KLPopUpManager;
using client::ui::data::DruskManager;
using client::ui::data::drusk::PaiHangData;
using client::ui::displays::bag::LiBaoInfoWindow;
using Json = engine::codec::Json;
namespace wb = client::net::data::worldboss;

// Fields left out of the JSON object stay unset by the test, so a case names just the amounts it
// is about. The result is shared, which lets later checks compare pointers to see that the manager
// kept this very record.
template <class Record>
std::shared_ptr<Record> record(const Json& object) {
    auto made = std::make_shared<Record>();
    made->fromObject(object);
    return made;
}

// The level is derived from the player number, so fleet 2 has level 20 + 2 = 22, and a row can be
// traced back to its fleet by level as well as by name. Server 1001 is the default; the ranking
// test passes 0 for one fleet on purpose.
Json fleet(int playerid, int damage, int serverid = 1001) {
    return {{"serverid", serverid},
            {"playerid", playerid},
            {"level", 20 + playerid},
            {"damage", damage},
            {"name", "p" + std::to_string(playerid)}};
}

using Items = std::vector<std::pair<int, int>>;

class DruskManagerTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The hook stands in for the scene's playback: it counts its calls in stops and answers
        // with playbackOnStage. It captures the fixture, so it must not be called once the fixture
        // is gone.
        drusk().hooks.stopFightPlayback = [this] {
            ++stops;
            return playbackOnStage;
        };
    }
    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    static DruskManager& drusk() { return client::ui::data::druskData(); }
    // What the items-received window lists, closing it; empty when none opened.
    static Items shownItems() {
        Items out;
        // Reading the window also closes it, so a second call gives an empty list unless another
        // window has opened in between. The checks that a prize shows once rely on this.
        auto* window = KLPopUpManager::getPopUpByClassName<LiBaoInfoWindow>();
        if (!window) return out;
        for (const auto& item : window->items()) out.emplace_back(item.itemid, item.quantity);
        window->closeWindow();
        return out;
    }
    bool playbackOnStage = false;
    int stops = 0;
};

TEST_F(DruskManagerTest, EachPrizeKindShowsItsItemsAndOnlyTheEndOfTheBattleLeavesTheFight) {
    // leaves is both an expectation and a switch. It is the number of leave requests the case
    // should send, and 0 also marks the prizes that wait, for which the loop has to call
    // showPrizeNow itself.
    struct Case {
        const char* what;
        std::function<void()> store;
        Items items;
        int leaves;
    };
    const std::vector<Case> cases = {
        {"an attack's prize waits for showPrizeNow",
         [] {
             drusk().showFightPrize(record<wb::WorldBossFightPrize>({{"quantity", 2}, {"yinbi", 3000}}));
         },
         {{DruskManager::TRAINING_ITEM, 2}, {DruskManager::SILVER, 3000}},
         0},
        {"an attack's prize of nothing shows no window",
         [] {
             drusk().showFightPrize(record<wb::WorldBossFightPrize>({{"quantity", 0}, {"yinbi", 0}}));
         },
         {},
         0},
        {"a ranking prize shows at once, its soul last",
         [] {
             // The soul arrives as an id and a count of its own, and becomes an ordinary item row
             // after training items, silver and gold: {11000101, 2} comes fourth here.
             drusk().showPaihangPrize(record<wb::WorldBossPaihangPrize>(
                 {{"quantity", 5}, {"yinbi", 50000}, {"yuanbao", 100}, {"hunPoId", 11000101}, {"hunPoCount", 2}}));
         },
         {{DruskManager::TRAINING_ITEM, 5}, {DruskManager::SILVER, 50000}, {DruskManager::GOLD, 100}, {11000101, 2}},
         1},
        {"a ranking prize of only a soul shows the soul",
         [] {
             // The three plain amounts are absent here, and no row may appear for them: the list
             // is the soul alone, not a soul after three rows of zero.
             drusk().showPaihangPrize(record<wb::WorldBossPaihangPrize>({{"hunPoId", 11000102}, {"hunPoCount", 2}}));
         },
         {{11000102, 2}},
         1},
        {"a summary shows no items and still leaves",
         [] {
             drusk().showSummary(record<wb::WorldBossSummary>({{"rank", 4}}));
         },
         {},
         1},
    };
    for (const Case& c : cases) {
        // Made anew in each round, so the count of leave requests covers this case alone.
        testsupport::UnsentRequests sent;
        // A starting value of 1 makes both outcomes visible: leaving the fight turns it into 4,
        // while an attack's prize must leave the 1 alone. The damage info below is filled for the
        // same reason, as clearing an empty optional would prove nothing.
        data().warData->jumpRound = 1;
        drusk().tmpPlayerDamageInfo.emplace();
        c.store();
        // An attack's prize is only stored by showFightPrize. No window may open until
        // showPrizeNow runs, which is what lets the playback finish first.
        if (c.leaves == 0) {
            EXPECT_TRUE(shownItems().empty()) << c.what << ": nothing before the playback ends";
            drusk().showPrizeNow();
        }
        EXPECT_EQ(shownItems(), c.items) << c.what;
        EXPECT_EQ(sent.count("world boss leave"), c.leaves) << c.what;
        EXPECT_EQ(data().warData->jumpRound, c.leaves ? 4 : 1) << c.what;
        EXPECT_EQ(drusk().tmpPlayerDamageInfo.has_value(), c.leaves == 0) << c.what;
        EXPECT_FALSE(drusk().prizePending()) << c.what;
        // This second call must come after shownItems has closed the first window; otherwise the
        // old window would be read again and look like a repeated prize.
        drusk().showPrizeNow();
        EXPECT_TRUE(shownItems().empty()) << c.what << ": a prize shows once";
    }
}

TEST_F(DruskManagerTest, TheKindStaysAfterThePrizeAndAPlaybackIsStoppedEveryTime) {
    // This has to be read before anything is stored, since no later step sets the kind back to
    // PRIZE_NONE.
    EXPECT_EQ(drusk().prizeType(), DruskManager::PRIZE_NONE);
    playbackOnStage = true;
    drusk().showPrizeNow();
    EXPECT_EQ(stops, 1) << "even with no prize stored, the playback stops";
    drusk().showFightPrize(record<wb::WorldBossFightPrize>({{"quantity", 1}}));
    drusk().showPrizeNow();
    EXPECT_EQ(drusk().prizeType(), DruskManager::PRIZE_FIGHT);
    EXPECT_EQ(shownItems().size(), 1u);
    // Nothing is pending any more, so this call opens no window, yet it still stops the playback.
    // That makes three showPrizeNow calls in all and a count of 3 below, and the kind remains
    // PRIZE_FIGHT.
    drusk().showPrizeNow();
    EXPECT_EQ(drusk().prizeType(), DruskManager::PRIZE_FIGHT);
    EXPECT_EQ(stops, 3);

    auto summary = record<wb::WorldBossSummary>({{"rank", 30}, {"paihang", Json::array({fleet(1, 10)})}});
    drusk().showSummary(summary);
    // Shared pointers are compared, so the manager must keep the record it was given and not a
    // rebuilt copy.
    EXPECT_EQ(drusk().worldBossSummaryData, summary);
    EXPECT_EQ(drusk().prizeType(), DruskManager::PRIZE_SUMMARY);
}

TEST_F(DruskManagerTest, TheComposedGameHandsTheRepliesAndThePlaybacksEndToTheManager) {
    auto& hooks = data().hooks;
    // Calling an empty std::function throws, so the test ends here if the composed game has left
    // one of these hooks unset.
    ASSERT_TRUE(hooks.druskShowFightPrize && hooks.showDruskPrizeNow && hooks.druskOnPaiHang);
    hooks.druskShowFightPrize(record<wb::WorldBossFightPrize>({{"yinbi", 700}}));
    EXPECT_TRUE(drusk().prizePending());
    hooks.showDruskPrizeNow();
    EXPECT_EQ(shownItems(), (Items{{DruskManager::SILVER, 700}}));
    auto ranking = record<wb::WorldBossPaiHang>({{"paihang", Json::array({fleet(1, 10)})}});
    hooks.druskOnPaiHang(ranking);
    EXPECT_EQ(drusk().paiHangData(), ranking);
}

// Content rows become "index:name:damage" and the others just their type, so one list of strings
// checks order, numbering and headings together.
std::vector<std::string> describe(const std::vector<PaiHangData>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows)
        out.push_back(row.isContent()
                          ? std::to_string(row.index) + ":" + row.playerName + ":" + std::to_string(row.hurt)
                          : row.type);
    return out;
}

TEST_F(DruskManagerTest, RankingRowsGoByDamageWithTheLastHitFirstWhereItIsKnown) {
    // The fleets stand in player order, not damage order, so 900, 500, 300 in the rows can only
    // come from sorting. Fleet 3 has server 0, which must not cost it its row.
    const Json ranking = Json::array({fleet(1, 300), fleet(2, 900), fleet(3, 500, 0)});
    const Json noKill = fleet(0, 0);
    // lastBattle is what getPaiHangListData should give and summary what getWorldBossSummary
    // should give. The last hitter takes index 0 and still appears at its own place by damage.
    // With an empty ranking only the heading is left, even when a last hitter is named.
    struct Case {
        const char* what;
        Json lastHit;
        Json paihang;
        std::vector<std::string> lastBattle;
        std::vector<std::string> summary;
    };
    for (const Case& c : std::vector<Case>{
             {"a killed boss",
              fleet(3, 500, 0),
              ranking,
              {"desc", "0:p3:500", "1:p2:900", "2:p3:500", "3:p1:300"},
              {"worldBossDesc", "0:p3:500", "1:p2:900", "2:p3:500", "3:p1:300"}},
             {"no last hitter: the last battle keeps its row, the summary drops it",
              noKill,
              ranking,
              {"desc", "0:p0:0", "1:p2:900", "2:p3:500", "3:p1:300"},
              {"worldBossDesc", "1:p2:900", "2:p3:500", "3:p1:300"}},
             {"nobody fought", fleet(3, 500), Json::array(), {"desc"}, {"worldBossDesc"}},
         }) {
        // Both sources get the same last hit and ranking, so any difference between the two lists
        // comes from the methods: for player 0 the first keeps "0:p0:0" and the second leaves it
        // out.
        drusk().onPaiHang(record<wb::WorldBossPaiHang>({{"lastHit", c.lastHit}, {"paihang", c.paihang}}));
        drusk().worldBossSummaryData =
            record<wb::WorldBossSummary>({{"rank", 12}, {"lastHit", c.lastHit}, {"paihang", c.paihang}});
        EXPECT_EQ(describe(drusk().getPaiHangListData(nullptr, nullptr)), c.lastBattle) << c.what;
        EXPECT_EQ(describe(drusk().getWorldBossSummary(nullptr, nullptr)), c.summary) << c.what;
    }
    // The last case stored an empty ranking together with a last hitter. The list is still empty
    // after the rows were built, so the last hitter's row was not written back into the record.
    const auto stored = drusk().paiHangData()->paihang.value();
    EXPECT_TRUE(stored.empty());

    // The live ranking has neither heading nor last hit, so its rows start at index 1.
    auto live = record<wb::WorldBossActivePaiHang>({{"ranks", ranking}});
    const auto rows = DruskManager::getDamageRankListData(live.get());
    EXPECT_EQ(describe(rows), (std::vector<std::string>{"1:p2:900", "2:p3:500", "3:p1:300"}));
    EXPECT_EQ(rows[1].serverid, 0) << "a fleet whose line-up cannot be shown keeps its server 0";
    EXPECT_EQ(rows[0].level, 22);
    EXPECT_EQ(live->ranks.value()[0].playerid, 1) << "the pushed list keeps its order";
    EXPECT_TRUE(DruskManager::getDamageRankListData(nullptr).empty());
    EXPECT_TRUE(DruskManager::getDamageRankListData(record<wb::WorldBossActivePaiHang>({}).get()).empty());
}

TEST_F(DruskManagerTest, WithoutAStoredRankingOrSummaryThereAreNoRows) {
    EXPECT_TRUE(drusk().getPaiHangListData(nullptr, nullptr).empty());
    EXPECT_TRUE(drusk().getWorldBossSummary(nullptr, nullptr).empty());
}

}  // namespace
