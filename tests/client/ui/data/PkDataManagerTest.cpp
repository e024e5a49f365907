// The arena data: the rows of the challenge list, the cross-server ladder and its challenge
// window, the prize list's order, the patches the score and token replies make to the stored
// panel, the delayed score delivery, and the windows the replies open.
#include "client/ui/data/PkDataManager.h"

#include <fstream>

#include "../UiFixture.h"
#include "client/common/dat/DatTool.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/arena/ArenaChallenge.h"
#include "client/net/data/arena/ArenaPanel.h"
#include "client/net/data/arena/ArenaScore.h"
#include "client/net/data/arena/Attributes.h"
#include "client/net/data/arena/WorldPrizeRes.h"
#include "client/net/data/item/ItemData.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/player/PlayerStat.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/displays/bag/LiBaoInfoWindow.h"
#include "client/ui/displays/kuafu/JiLiPopWindow.h"
#include "engine/codec/TableFile.h"
#include "engine/core/Graveyard.h"
#include "support/UnsentRequests.h"

namespace {

using client::common::dat::DatTool;
using client::game::dataCenter::ClientDataType;
using client::ui::components::KLPopUpManager;
using client::ui::data::PkDataManager;
using client::ui::displays::bag::LiBaoInfoWindow;
using client::ui::displays::kuafu::JiLiPopWindow;
using Json = engine::codec::Json;
namespace arena = client::net::data::arena;

// Names and scores follow from the id, so a row can be traced to its prize: id 1 is "奖1" and needs
// 10 points. The ids are written as text keys, as the sheet's members are looked up by name.
Json prizes(std::initializer_list<int> ids) {
    Json sheet = Json::object();
    for (int id : ids)
        sheet[std::to_string(id)] = {{"face", 25070001}, {"name", "奖" + std::to_string(id)}, {"needScore", 10 * id}};
    return sheet;
}

// The rank also gives the player id and the name, so "p6" in a row proves that it was built from
// the record of rank 6. The other members are the same in every record.
arena::ArenaRecord record(double rank, bool enemy = false, int serverid = 1003) {
    arena::ArenaRecord r;
    r.rank = rank;
    r.enemy = enemy;
    r.serverid = serverid;
    r.playerid = int(rank);
    r.name = "p" + std::to_string(int(rank));
    r.faces.fromObject(Json::array({10000002, 21000003}));
    r.attrs.fromObject(Json::array({1, 2, 3, 4}));
    return r;
}

class PkDataManagerTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, since the timer source and the tables below rely on its
        // timers and its directory.
        UiFixture::SetUp();
        // Delays asked for through the game handle land in the fixture's own timers. They run only
        // when a test moves the clock, so a wait of a second costs no real time and ends at an
        // exact millisecond.
        client::croe::GameHandle::getInstance().setTimerSource(
            [this](int ms, std::function<void()> fire) { return timers.after(ms, std::move(fire)); });
        tables(prizes({1, 2, 3, 4, 5}), prizes({1, 2, 3}));
    }
    void TearDown() override {
        // The tables are held in static state, so they are dropped here lest the next test read
        // the prizes of this one.
        DatTool::reset();
        UiFixture::TearDown();
    }
    // Rank bands are given out of order: the lookup sorts them as numbers.
    void tables(const Json& arenaPrizes, const Json& kuafuPrizes) {
        // A test may call this again halfway to change the prizes. Both files are rewritten first
        // and the reset comes after, so the next lookup loads the new sheets and not the ones
        // already held.
        std::filesystem::create_directories(dir / "dat");
        // Read as bands, ranks up to 5 earn 80, up to 10 earn 50 and up to 100 earn 20. The
        // cross-server sheet has its own: 9 up to rank 10 and 7 up to rank 50.
        write("Arena", {{"RankPoint", {{"100", 20}, {"5", 80}, {"10", 50}}}, {"prize", arenaPrizes}});
        write("WorldArena", {{"RankPoint", {{"50", 7}, {"10", 9}}}, {"prize", kuafuPrizes}});
        DatTool::reset();
        // The resolver captures the fixture and puts its directory in front of the relative path,
        // so the path asked for has to name the "dat" folder itself.
        DatTool::setFileResolver(
            [this](const std::string& relative) -> std::optional<std::filesystem::path> { return dir / relative; });
    }
    void write(const std::string& name, const Json& members) {
        const auto bytes = engine::codec::encodeTableFile(members);
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and can be read by the next. Binary mode keeps the bytes from being changed as
        // line ends.
        std::ofstream(dir / "dat" / (name + ".dat"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void after(int ms) {
        // The clock moves before the timers are fired; the other way round, a timer that falls due
        // within this step would wait for the next call.
        clock.advance(ms);
        timers.fireDue();
    }
    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    static PkDataManager& pk() { return *data().pkData; }
    static std::vector<std::string> prizeOrder(const arena::ArenaScore& score) {
        std::vector<std::string> out;
        for (const auto& row : PkDataManager::getPrizeListData(score))
            out.push_back((row.type == "kuafu" ? "k" : "a") + std::to_string(row.id));
        return out;
    }
};

TEST_F(PkDataManagerTest, RankPointsTakeTheFirstBandThatReachesTheRankElseTheLast) {
    struct Case {
        double rank;
        int points;
    };
    // Both sides of each limit are tried: 5 still earns 80 and 6 already falls to 50. Rank 5000
    // lies beyond every band and takes the last one's 20. Sorted as text the bands would run "10",
    // "100", "5", and rank 1 would earn 50 instead of 80.
    for (const Case c :
         {Case{1, 80}, Case{5, 80}, Case{6, 50}, Case{10, 50}, Case{11, 20}, Case{100, 20}, Case{5000, 20}})
        EXPECT_EQ(PkDataManager::rankPoints("Arena", c.rank), c.points) << c.rank;
    // A missing table gives no points rather than an error.
    EXPECT_EQ(PkDataManager::rankPoints("NoSuchTable", 3), 0);
}

TEST_F(PkDataManagerTest, TheChallengeListPutsEveryKindInItsPlaceAndEnemiesStrikeBack) {
    arena::ArenaPanel panel;
    panel.rank = 8;
    panel.score = 300;
    panel.level = 12;
    panel.challenge = 4;
    panel.showPlayers.assign({record(1)});
    panel.enemyPlayers.assign({record(3)});
    // The record of rank 7 sits in the ordinary challenge list but is marked as an enemy. It must
    // come out as "beatback" like the one from the enemies' list, without leaving its place.
    panel.challengePlayers.assign({record(6), record(7, true)});
    panel.weakPlayers.assign({record(20, false, 0)});
    const auto rows = PkDataManager::getArenaListData(panel, 42);
    std::vector<std::string> kinds;
    for (const auto& row : rows) kinds.push_back(row.type + ":" + std::to_string(int(row.rank)));
    // The sections follow one another as shown, enemies, challengers, the player himself and
    // weaker players; the row indexes used below rest on this order.
    EXPECT_EQ(kinds, (std::vector<std::string>{"show:1", "beatback:3", "attack:6", "beatback:7", "me:8", "lower:20"}));
    const auto& own = rows[4];
    EXPECT_EQ(own.score, 300);
    EXPECT_EQ(own.level, 12);
    // Rank 8 lies above 5 and within 10, so the band gives 50. The player's own row gets its
    // points from the same lookup as the others, and so does rank 20 in the last row, which earns
    // 20.
    EXPECT_EQ(own.exp, 50);
    EXPECT_TRUE(own.name.empty());
    const auto& attack = rows[2];
    EXPECT_EQ(attack.name, "p6");
    EXPECT_EQ(attack.exp, 50);
    // The second argument of the call comes back on the row as its pool id.
    EXPECT_EQ(attack.poolid, 42);
    EXPECT_EQ(attack.serverid, 1003);
    EXPECT_EQ(attack.faces, (std::vector<int>{10000002, 21000003}));
    EXPECT_TRUE(attack.canTiaoZhan.empty()) << "the arena's own list marks no challenge window";
    EXPECT_EQ(rows[5].exp, 20);
}

TEST_F(PkDataManagerTest, TheCrossServerLadderOffersTheFiveRanksAboveTheOwnOrNinetySixToAHundredUnranked) {
    struct Case {
        double own;
        std::vector<double> ranks;
        // One character for each listed row in order, the player's own row left out: "1" where a
        // challenge is offered, "0" where not.
        std::string marks;
    };
    // With own rank 10 the window is 5 to 9, so 4, 10 and 11 are refused and the marks read
    // "01100". Unranked players get 96 to 100, which refuses 95 and 101. Rank 1 has nobody above
    // it and is offered nothing.
    for (const Case& c :
         {Case{10, {4, 5, 9, 10, 11}, "01100"}, Case{0, {95, 96, 100, 101}, "0110"}, Case{1, {1, 2}, "00"}}) {
        arena::ArenaPanel panel;
        panel.rank = c.own;
        panel.open = 1;
        std::vector<arena::ArenaRecord> list;
        // The first record of each list is an enemy and lies outside the window, so its "0" shows
        // that being an enemy does not open a challenge here.
        for (double r : c.ranks) list.push_back(record(r, r == c.ranks.front()));
        panel.challengePlayers.assign(list);
        std::string marks;
        for (const auto& row : PkDataManager::getArenaKuaFuListData(panel, 0)) {
            if (row.type == "me") continue;
            marks += row.canTiaoZhan;
            EXPECT_EQ(row.open, 1);
        }
        EXPECT_EQ(marks, c.marks) << c.own;
    }
    arena::ArenaPanel unranked;
    // With no one else on the panel the list holds the player's own row alone, which is why index
    // 0 is his in the checks that follow.
    unranked.rank = 0;
    unranked.attrs.fromObject(Json::array({5, 6, 7, 8}));
    const auto rows = PkDataManager::getArenaKuaFuListData(unranked, 0);
    ASSERT_EQ(rows.size(), 1u);
    // Rank 0 would fall within the first band and earn 9 if it went through the lookup, so being
    // unranked has to be settled before it.
    EXPECT_EQ(rows[0].exp, 0) << "unranked earns nothing, whatever the first band";
    EXPECT_EQ(rows[0].attrs, (std::vector<double>{5, 6, 7, 8}));
    unranked.rank = 30;
    // Rank 30 is past the band of 10 and within that of 50, so it earns 7. The points come from
    // the cross-server sheet; the arena's would give 20.
    EXPECT_EQ(PkDataManager::getArenaKuaFuListData(unranked, 0)[0].exp, 7);
}

TEST_F(PkDataManagerTest, PrizesListTwoArenaPrizesThenTheCrossServerOnesHighestFirstThenTheRest) {
    arena::ArenaScore score;
    // The cross-server prizes come in after the second arena prize, and the highest id stands
    // first among them.
    EXPECT_EQ(prizeOrder(score), (std::vector<std::string>{"a1", "a2", "k3", "k2", "k1", "a3", "a4", "a5"}));
    score.gainedPrize.fromObject(Json::array({2}));
    // The gained prizes leave before the places are given out: with 2 gone, arena prize 3 moves up
    // into the second place and the cross-server ones still follow it.
    EXPECT_EQ(prizeOrder(score), (std::vector<std::string>{"a1", "a3", "k3", "k1", "a4", "a5"}))
        << "one gained id hides both prizes of that id";
    tables(prizes({1}), prizes({1, 2, 3}));
    // With a single arena prize the second place falls to k1, and the others follow highest first.
    // The same order comes from inserting k1, k2 and k3 in turn at the third place, or at the end
    // while the list is shorter.
    EXPECT_EQ(prizeOrder(arena::ArenaScore()), (std::vector<std::string>{"a1", "k1", "k3", "k2"}));
    tables(prizes({1, 2, 4}), prizes({1, 2, 4}));
    // Arena ids are followed from 1 upwards until one is missing, so prize 4 is not reached
    // without a 3. The cross-server prize 4 is listed all the same.
    EXPECT_EQ(prizeOrder(arena::ArenaScore()), (std::vector<std::string>{"a1", "a2", "k4", "k2", "k1"}))
        << "a gap ends the arena prizes only";
    score.score = 70;
    score.kuafuScore = 9;
    const auto rows = PkDataManager::getPrizeListData(score);
    // Each row carries both what its prize needs and what the player has, his arena score and his
    // cross-server score, so it can be judged on its own.
    EXPECT_EQ(rows[0].needScore, 10);
    EXPECT_EQ(rows[0].name, "奖1");
    EXPECT_EQ(rows[0].score, 70);
    EXPECT_EQ(rows[0].kuafuScore, 9);
}

TEST_F(PkDataManagerTest, ScoresPatchTheStoredPanelAtOnceAndReachTheScreensOnlyASecondAfterTheLast) {
    pk().onArenaScore(std::make_shared<arena::ArenaScore>());
    EXPECT_EQ(data().get(ClientDataType::ARENA_PANEL_DATA), nullptr) << "no panel: nothing patched";
    after(1000);
    ASSERT_NE(data().get(ClientDataType::ARENA_SCORE), nullptr) << "the score goes out all the same";

    auto panel = std::make_shared<arena::ArenaPanel>();
    data().save(ClientDataType::ARENA_PANEL_DATA, panel);
    auto first = std::make_shared<arena::ArenaScore>();
    first->rank = 9;
    first->score = 100;
    first->challenge = 3;
    auto second = std::make_shared<arena::ArenaScore>();
    second->rank = 8;
    second->score = 120;
    second->challenge = 2;
    pk().onArenaScore(first);
    EXPECT_EQ(panel->rank, 9);
    // Half of the first score's delay passes before the second arrives, so its own second is over
    // well before the next checks are made.
    after(500);
    // The prize panel's reply carries the same record as a score and takes the same path: it
    // patches the panel at once and starts the delay again.
    pk().onArenaPrizePanel(second);
    EXPECT_EQ(panel->rank, 8);
    EXPECT_EQ(panel->score, 120);
    EXPECT_EQ(panel->challenge, 2);
    // By now 1499 ms have passed since the first score but only 999 since the second. One more
    // millisecond has to bring the second one out, which pins the delay to 1000.
    after(999);
    EXPECT_NE(data().get(ClientDataType::ARENA_SCORE), second);
    after(1);
    EXPECT_EQ(data().get(ClientDataType::ARENA_SCORE), second);
    // The panel is edited in place through all of this, so the pointer held by the test is still
    // the stored one.
    EXPECT_EQ(data().get(ClientDataType::ARENA_PANEL_DATA), panel);

    auto token = std::make_shared<arena::ArenaChallenge>();
    token->remainCount = 5;
    pk().onArenaGainTzfResult(token);
    // The remaining count goes into the same member that a score's challenge count patches, so
    // whichever reply comes last wins.
    EXPECT_EQ(panel->challenge, 5);
    EXPECT_EQ(data().get(ClientDataType::ARENA_JINJI_COUNT), token) << "the token's count goes out at once";

    auto prize = std::make_shared<arena::WorldPrizeRes>();
    prize->itemid = 25070001;
    prize->count = 3;
    prize->kuafuScore = 44;
    pk().onKuaFuPrizeResult(prize);
    auto* shown = KLPopUpManager::getPopUpByClassName<LiBaoInfoWindow>();
    ASSERT_NE(shown, nullptr) << "the prize shows in the items-received window";
    EXPECT_STREQ(LiBaoInfoWindow::titleOf(shown->winType()), "获得物品");
    ASSERT_EQ(shown->items().size(), 1u);
    EXPECT_EQ(shown->items()[0].itemid, 25070001);
    EXPECT_EQ(shown->items()[0].quantity, 3);
    // The prize reply also carries the new cross-server score. It is written into the stored score
    // record itself, here the second one, so it can be read through the test's own pointer.
    EXPECT_EQ(second->kuafuScore, 44);
}

TEST_F(PkDataManagerTest, OneEncouragementWindowOpensAndLaterStatusesAndStatsUpdateIt) {
    writeSharedAtlases();
    writeAtlas(JiLiPopWindow::ATLAS);
    data().initPlayerData(std::make_shared<client::net::data::player::PlayerData>());
    // Collects every open window of this class, so the count can show a second one that a search
    // for the first match would miss.
    const auto open = [] {
        std::vector<JiLiPopWindow*> windows;
        KLPopUpManager::findPopUp([&](const engine::display::DisplayObject& o) {
            if (auto* w = dynamic_cast<const JiLiPopWindow*>(&o)) windows.push_back(const_cast<JiLiPopWindow*>(w));
            // Answering false makes the search go on to the next pop-up; a true would end it at
            // the first.
            return false;
        });
        return windows;
    };
    pk().updatePlayerData(nullptr);  // no window: nothing to reach
    pk().showJiLiPopWindow(std::make_shared<arena::Attributes>());
    auto newer = std::make_shared<arena::Attributes>();
    pk().showJiLiPopWindow(newer);
    ASSERT_EQ(open().size(), 1u);
    JiLiPopWindow* window = open()[0];
    // The second status reaches the window that is already open, which then holds that very record
    // and not a copy.
    EXPECT_EQ(window->current(), newer);
    // The window's view is not there as soon as it is opened; some turns have to pass before its
    // gold text exists.
    turns(4);
    ASSERT_NE(window->goldText(), nullptr);
    // A stat update is keyed by the stat's number written as text, so the key has to be built from
    // the constant.
    const Json stats{{std::to_string(client::net::data::player::PlayerStat::YUANBAO), 900}};
    pk().updatePlayerData(&stats);
    EXPECT_EQ(window->goldText()->text(), "900");
    (void)window->removeFromParent(true);
    // A removed window is destroyed only when the graveyard is flushed. From here on the old
    // pointer must not be used, and the manager's own reference must not lead to it either.
    engine::core::Graveyard::instance().flush();
    pk().showJiLiPopWindow(std::make_shared<arena::Attributes>());
    ASSERT_EQ(open().size(), 1u) << "a closed window is not updated but replaced";
    EXPECT_EQ(pk().jiLiPop.get(), open()[0]);
}

}  // namespace

// The test stands outside the unnamed namespace yet still uses its fixture, as both are in the
// same file; the names it needs are brought in again for that reason.
TEST_F(PkDataManagerTest, ClosingTheEncouragementWindowAsksForTheLadderOnceAfterAnUpdateAndTakingItDownAsksNothing) {
    using client::ui::components::KLPopUpManager;
    using client::ui::displays::kuafu::JiLiPopWindow;
    struct Case {
        const char* name;
        bool updated;
        bool closed;  // by its close button, else taken down with the pop-up layer
        int ladders;
    };
    for (const Case& c : {Case{"closed unchanged", false, true, 0}, Case{"closed after an update", true, true, 1},
                          Case{"taken down after an update", true, false, 0}}) {
        SCOPED_TRACE(c.name);
        // Made anew in each round, so every case counts only the requests that its own window
        // caused.
        testsupport::UnsentRequests sent;
        // The pop-up manager takes ownership and hands back a plain pointer of a base type, hence
        // the cast. The pointer is good only until the flush below.
        auto* window = dynamic_cast<JiLiPopWindow*>(
            KLPopUpManager::addPopUp(std::make_unique<JiLiPopWindow>(std::make_shared<arena::Attributes>())));
        ASSERT_NE(window, nullptr);
        // The status given at construction does not count as an update; only one that arrives
        // afterwards makes closing ask for the ladder.
        if (c.updated) window->updateView(std::make_shared<arena::Attributes>());
        if (c.closed)
            window->closeWindow();
        else
            KLPopUpManager::removePopUp(*window, true);
        // Flushed before counting, so a request sent while the window is being destroyed would be
        // counted too.
        engine::core::Graveyard::instance().flush();
        EXPECT_EQ(sent.count("cross-server ladder"), c.ladders);
    }
}
