// The dungeon data: the mission rows of a dungeon from its table and the last reply, the
// mission update, the fight request's stamina check and skip allowance, and the reset prices
// and daily limit of the enter window.
#include "client/ui/data/FBDataManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../UiFixture.h"
#include "client/common/dat/DatTool.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/idea/fb/EnterFBWindow.h"
#include "client/idea/fb/protocol/FBSubData.h"
#include "client/idea/fb/protocol/FBSubMission.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/quest/BuyTiliRes.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/ui/displays/pop/TiLiAddPopWindow.h"
#include "client/ui/data/WarDataManager.h"
#include "engine/codec/TableFile.h"

namespace {

using client::common::dat::DatTool;
using client::game::dataCenter::ClientDataType;
using client::idea::fb::EnterFBWindow;
using client::idea::fb::protocol::FBSubData;
using client::idea::fb::protocol::FBSubMission;
using client::ui::data::FBDataManager;
using Json = engine::codec::Json;

// Dungeon 7: three missions, the last a boss of grade 5 (drawn as grade 2).
Json fbTable() {
    // Name, mob and advised level all follow the index, so mission 2 is "礁2" with mob 9002 and
    // level 12, and a row built from the wrong mission shows at once.
    Json missions = Json::array();
    for (int i = 0; i < 3; ++i)
        missions.push_back({{"missionName", "礁" + std::to_string(i)},
                            {"missionDesc", "d"},
                            {"mobid", 9000 + i},
                            {"bossLevel", i == 2 ? 5 : 0},
                            {"challenge", 5},
                            {"adviceLevel", 10 + i},
                            {"tili", 3}});
    // The keys count resets from 1 and the first one adds nothing: "1" gives 0, "2" gives 5 and
    // "10" gives 45. They are strings because JSON object keys are.
    Json costs = Json::object();
    for (int n = 1; n <= 10; ++n) costs[std::to_string(n)] = (n - 1) * 5;
    return Json{{"7",
                 {{"name", "龙骨礁"},
                  {"desc", "三关连战"},
                  {"gainDesc", "宝藏"},
                  {"count", 3},
                  {"missions", missions},
                  {"reBaseCost", 20},
                  {"reTimesCost", costs}}}};
}

class FBDataManagerTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The folder has to exist first, since std::ofstream creates no directories and would fail
        // without a word.
        std::filesystem::create_directories(dir / "dat");
        const auto bytes = engine::codec::encodeTableFile(fbTable());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before DatTool can be asked for the table.
        std::ofstream(dir / "dat" / "FB.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        DatTool::reset();
        DatTool::setFileResolver(
            [this](const std::string& relative) -> std::optional<std::filesystem::path> { return dir / relative; });
    }
    void TearDown() override {
        // The file resolver captures the fixture and its folder, so DatTool is reset here while
        // both still exist.
        DatTool::reset();
        UiFixture::TearDown();
    }
    static int tiliWindows() {
        int open = 0;
        // The predicate counts and then returns false for each window, so the search never stops
        // at a match and goes through them all. A plain find could not tell one open stamina
        // window from two.
        client::ui::components::KLPopUpManager::findPopUp([&](const engine::display::DisplayObject& o) {
            open += dynamic_cast<const client::ui::displays::pop::TiLiAddPopWindow*>(&o) != nullptr;
            return false;
        });
        return open;
    }
    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    static FBDataManager& fb() { return *data().fbDataM; }
    // The kept dungeon: its first chapter with missions of these stars (challenges 1 each).
    static void keep(std::vector<int> stars) {
        // The whole record is replaced, so nothing from an earlier call remains. A mission's
        // number is its position in stars: keep({3, 1, 2}) gives missions 0, 1 and 2 with those
        // stars.
        auto sub = std::make_shared<FBSubData>();
        Json missions = Json::array();
        for (std::size_t i = 0; i < stars.size(); ++i)
            missions.push_back({{"chapter", 7}, {"mission", int(i)}, {"star", stars[i]}, {"challenge", 1}});
        sub->fromObject(Json{{"id", 7}, {"chapters", Json::array({Json{{"chapter", 0}, {"missions", missions}}})}});
        fb().fbSubData = sub;
    }
    // The rows as "desc", "m<id>:<star>:<bg>" and "return".
    static std::vector<std::string> shapes() {
        std::vector<std::string> out;
        for (const client::ui::data::WarChapterRow& r : fb().getFBSubListData(7)) {
            if (r.state == FBDataManager::ROW_DESC)
                out.push_back("desc");
            else if (r.state == FBDataManager::ROW_MISSION)
                out.push_back("m" + std::to_string(r.id) + ":" + std::to_string(r.star) + ":" + r.bg);
            else if (r.state == FBDataManager::ROW_RETURN)
                out.push_back("return");
        }
        return out;
    }
};

// The rows are the description, each mission in the reply, one further mission at 0 stars if the
// table has it, and the return. With stars {2} that is m0 and the open m1; with all three missions
// won there is no fourth to open.
TEST_F(FBDataManagerTest, RowsShowTheDescriptionTheWonMissionsTheNextAndTheReturn) {
    using V = std::vector<std::string>;
    EXPECT_EQ(shapes(), (V{"desc", "m0:0:list_1", "return"})) << "no dungeon kept yet";
    keep({});
    EXPECT_EQ(shapes(), (V{"desc", "m0:0:list_1", "return"})) << "a chapter without missions";
    keep({2});
    EXPECT_EQ(shapes(), (V{"desc", "m0:2:list_1", "m1:0:list_1", "return"}));
    keep({3, 1, 2});
    EXPECT_EQ(shapes(), (V{"desc", "m0:3:list_1", "m1:1:list_1", "m2:2:list_3", "return"})) << "never past the table";

    // The second argument is handed through to the rows as poolid. Row 0 is the description, so
    // mission n stands at row n + 1.
    const auto rows = fb().getFBSubListData(7, 42);
    EXPECT_EQ(rows[0].title, "三关连战");
    EXPECT_EQ(rows[1].title, "礁0");
    EXPECT_EQ(rows[1].chapter, 7);
    EXPECT_EQ(rows[1].mobid, 9000);
    // The two counts have different sources: challenge is the 5 from the table, challengeTimes the
    // 1 from the kept reply.
    EXPECT_EQ(rows[1].challenge, 5);
    EXPECT_EQ(rows[1].challengeTimes, 1);
    EXPECT_EQ(rows[1].tili, 3);
    EXPECT_EQ(rows[1].poolid, 42);
    // The table's grade 5 comes out as 2. It belongs to the same mission whose background is
    // list_3 above.
    EXPECT_EQ(rows[3].bossLevel, 2);
    EXPECT_EQ(rows[3].mobid, 9002);
    EXPECT_TRUE(fb().getFBSubListData(8).empty()) << "a dungeon without a table row";
}

TEST_F(FBDataManagerTest, AnUpdateCopiesItsMissionByNumberAndAlwaysGoesOutToThePage) {
    auto update = [](int mission, int star, int challenge) {
        auto u = std::make_shared<FBSubMission>();
        u->chapter = 99;  // not compared
        u->mission = mission;
        u->star = star;
        u->challenge = challenge;
        fb().onUpdateMission(u);
    };
    update(0, 3, 1);
    EXPECT_EQ(data().get(ClientDataType::FBSUB_DATA), nullptr) << "before any dungeon the update is ignored";

    keep({1});
    // The update names chapter 99 while the kept mission has chapter 7, and it still lands: star
    // goes from 1 to 3 and challenge from 1 to 4, matched on mission number 0 alone.
    update(0, 3, 4);
    const auto* m = fb().fbSubData->chapters.at(0)->missions.at(0);
    EXPECT_EQ(m->star, 3);
    EXPECT_EQ(m->challenge, 4);
    // The slot still holds the push of the previous update. Emptying it first means that the final
    // check can only pass if the update for the unknown mission 5 pushes the dungeon again.
    data().save(ClientDataType::FBSUB_DATA, std::shared_ptr<FBSubData>());
    update(5, 3, 1);
    EXPECT_EQ(fb().fbSubData->chapters.at(0)->missions.size(), 1u) << "a mission the list lacks is not added";
    EXPECT_EQ(data().get(ClientDataType::FBSUB_DATA), fb().fbSubData);
}

TEST_F(FBDataManagerTest, AFightAtNoStaminaOpensTheStaminaWindowAndStarsSetTheSkipAllowance) {
    auto player = std::make_shared<client::net::data::player::PlayerData>();
    player->tili = 0;
    data().initPlayerData(player);
    auto& war = *data().warData;
    // A refused fight must not touch the allowance, so it starts at a known 4 and is compared
    // after the call.
    war.jumpRound = 4;
    fb().requestFight(7, 0, 3);
    EXPECT_EQ(tiliWindows(), 1);
    ASSERT_NE(data().tili, nullptr) << "a stamina record is made when none exists";
    EXPECT_EQ(war.jumpRound, 4);

    // Kept to show later that the stamina record is made once and then reused, as the same pointer
    // is expected after the further requests.
    const auto kept = data().tili;
    data().player->tili = 10;
    for (const auto& [stars, skip] : std::vector<std::pair<int, int>>{{0, 4}, {1, 2}, {3, 0}}) {
        // Put back before each request, so a 2 or a 0 comes from this call and not from the round
        // before. More stars give a lower value: 0 stars leave 4, 1 star gives 2, 3 stars give 0.
        war.jumpRound = 4;
        fb().requestFight(7, 0, stars);
        EXPECT_EQ(war.jumpRound, skip) << stars;
    }
    EXPECT_EQ(tiliWindows(), 1);
    EXPECT_EQ(data().tili, kept);
    // The fourth argument is the mission's cost: 11 against a stamina of 10 is refused. The first
    // window was never closed, so the count goes to 2.
    fb().requestFight(7, 0, 3, 11);
    EXPECT_EQ(tiliWindows(), 2) << "stamina short of the mission's cost";
}

TEST_F(FBDataManagerTest, AResetCostsTheBaseAndTheExtraOfThatResetOfTheDay) {
    // The price is reBaseCost plus the reTimesCost entry for the next reset, at key done + 1. With
    // none done that is 20 + 0, with one done 20 + 5 = 25, and with nine done 20 + 45 = 65.
    const std::pair<int, int> cases[] = {{0, 20}, {1, 25}, {9, 65}};
    for (const auto& [done, price] : cases) EXPECT_EQ(EnterFBWindow::resetPrice(7, done), price) << done;
    EXPECT_EQ(EnterFBWindow::resetPrice(8, 0), 0) << "a dungeon without a table row";
    // The limit matches the ten reTimesCost entries of the test table, so nine resets done is the
    // last state that still has a price entry.
    EXPECT_EQ(EnterFBWindow::MAX_RESETS, 10);
}

}  // namespace
