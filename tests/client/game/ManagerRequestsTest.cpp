// The requests the screens ask the feature managers for reach the server as their module's
// command, with the screen's values in the payload's places, through the session's one command
// client.
#include <functional>
#include <string>
#include <vector>

#include "ModsFixture.h"
#include "client/GlobalVars.h"
#include "client/idea/activity/ActivityDataManager.h"
#include "client/net/data/huodong/lt/LTHuodongItem.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/CashShopDataManager.h"
#include "client/ui/data/CorvasseDataManager.h"
#include "client/ui/data/CzylDataManager.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/FBDataManager.h"
#include "client/ui/data/PkDataManager.h"
#include "client/ui/data/PlayerCreateManager.h"
#include "client/ui/data/RenDaoManager.h"
#include "client/ui/data/RewardDataManager.h"
#include "client/ui/data/SkillDataManager.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/data/VipDataManager.h"
#include "client/ui/data/WarDataManager.h"

namespace {

using namespace sessiontest;

// Every request here runs inside an entered game world: the base set-up starts the development
// server and signs in, and this class adds the server choice, so the test body can call the
// managers straight away.
class ManagerRequestsTest : public ModsFixture {
protected:
    void SetUp() override {
        // Has to come first: its sign-in waits until the login page holds a server list, and
        // `enter()` reads the last of those lists. Without it there would be no list to pick from.
        ModsFixture::SetUp();
        // Enters server "1", the default, and returns after the command login has been received,
        // the loading overlay is gone and three more turns have run, so that login is not mistaken
        // for one of the requests below.
        enter();
    }
};

// Works through one table. For each row it scripts an empty reply, runs the call, waits for the
// command to arrive and compares the payload the server recorded. The arena challenge, for
// example, calls `requestFight(1003, 7)` and must be recorded under module 13, action 3 with
// serverid 1003 and playerid 7. Key spelling counts: the cross-server line-up expects serverId and
// playerId instead.
TEST_F(ManagerRequestsTest, EachRequestSendsItsCommandWithTheValuesInTheirPlaces) {
    auto& d = data();
    // Made here, not fetched from the data centre like the other managers. The random-name and
    // rename rows capture it by reference, so it must outlive the loop. Random name passes no
    // gender, yet its row expects "m".
    client::ui::data::PlayerCreateManager newPlayer;
    // The charge-result request takes no argument, so the serial must be in place before the loop
    // runs; that row expects "order-7" back in its payload.
    client::GlobalVars::cooOrderSerial() = "order-7";
    client::net::data::huodong::lt::LTHuodongItem prize;
    // Handed to the timed-activity take as its prize, but not expected on the wire: that row's
    // payload holds only the activity and the index, and both go as strings, "5" and "2".
    prize.itemId = 24000001;
    // Rows are filled by position, so the member order is part of the table's format. Module and
    // action are both plain ints, and swapping them in a row would still compile.
    struct Case {
        const char* name;
        // Only stored while the table is built and run later in the loop; the captured references
        // stay valid because everything lives in this one function.
        std::function<void()> send;
        int module, action;
        // The whole expected payload. Most requests without values expect an empty object, while
        // the month sign-in expects null itself; the item-use rows expect an object whose "data"
        // entry is null.
        Json payload;
    };
    const Case cases[] = {
        {"arena score", [&] { d.pkData->requestUpdateScore(); }, 13, 2, Json::object()},
        {"arena challenge", [&] { d.pkData->requestFight(1003, 7); }, 13, 3, {{"serverid", 1003}, {"playerid", 7}}},
        {"challenge token",
         [&] { d.pkData->requestUseItem(25040001); },
         13,
         6,
         {{"itemid", 25040001}, {"data", nullptr}}},
        {"energy meal", [&] { d.pkData->requestBuyYiZhi(); }, 13, 7, Json::object()},
        {"energy state", [&] { d.pkData->requestQueryBuyYiZhi(); }, 13, 8, Json::object()},
        {"cross-server report", [&] { d.pkData->requestQueryWorldReport(41); }, 13, 23, {{"reportId", 41}}},
        {"encouragement state", [&] { d.pkData->requestQueryWorldStatus(); }, 13, 24, Json::object()},
        {"cross-server challenge", [&] { d.pkData->requestWorldFight(3); }, 13, 25, {{"rank", 3}}},
        {"cross-server line-up",
         [&] { d.pkData->requestViewTeam(2001, 8); },
         13,
         26,
         {{"serverId", 2001}, {"playerId", 8}}},
        {"encouragement", [&] { d.pkData->requestEncourage(2, 1); }, 13, 27, {{"attr", 2}, {"type", 1}}},
        {"item use", [&] { d.bagData->requestUseItem(23000002); }, 7, 2, {{"itemid", 23000002}, {"data", nullptr}}},
        {"experience card",
         [&] { d.bagData->requestUseExpCard(25030001, 10000002); },
         7,
         5,
         {{"itemid", 25030001}, {"roleid", 10000002}}},
        {"chests", [&] { d.bagData->requestOpenBoxes(25010001, 10); }, 7, 6, {{"itemid", 25010001}, {"count", 10}}},
        {"chapter meal", [&] { d.warData->requestEat(3); }, 4, 5, {{"chapter", 3}}},
        {"quick battle", [&] { d.warData->requestSweepMission(2, 5); }, 4, 10, {{"chapter", 2}, {"mission", 5}}},
        {"quick-battle cool-down", [&] { d.warData->requestKillSweepCd(); }, 4, 11, Json::object()},
        {"bench placement",
         [&] { d.teamData->requestChangeFormation(3, 10000004); },
         9,
         10,
         {{"formationIndex", 3}, {"roleId", 10000004}}},
        {"skill bag", [&] { d.skillData->requestOpenBag(); }, 6, 1, Json::object()},
        {"fragment merge", [&] { d.equipData->requestMergeFragment(26000011); }, 5, 6, {{"fragmentId", 26000011}}},
        {"stone bag", [&] { d.equipData->requestOpenStoneBag(); }, 5, 11, Json::object()},
        {"gem merge",
         [&] { d.equipData->requestMergeStone(27000101, 6); },
         5,
         12,
         {{"itemid", 27000101}, {"quantity", 6}}},
        {"gem inlay",
         [&] { d.equipData->requestInlayStone(27000102, "e9", 1); },
         5,
         13,
         {{"stoneid", 27000102}, {"uid", "e9"}, {"pos", 1}}},
        {"gem removal", [&] { d.equipData->requestUnlayStone("e9", 2); }, 5, 14, {{"uid", "e9"}, {"pos", 2}}},
        {"smelting",
         [&] {
             // The two ids must arrive as one array under "equips", in the order given.
             d.equipData->requestSmeltEquip({"e1", "e2"});
         },
         5,
         15,
         {{"equips", {"e1", "e2"}}}},
        {"reforging",
         [&] { d.equipData->requestRecast(1, 2, "e3", 1); },
         5,
         16,
         {{"teamMember", 1}, {"memberPos", 2}, {"uid", "e3"}, {"type", 1}}},
        {"timed activities", [&] { d.manager<client::ui::data::RewardDataManager>().requestLTQuery(); }, 37, 1,
         Json::object()},
        {"timed-activity take",
         [&] { d.manager<client::ui::data::RewardDataManager>().requestLTGain(5, 2, {prize}); },
         37,
         2,
         {{"huodongId", "5"}, {"index", "2"}}},
        {"prize count", [&] { d.manager<client::ui::data::RewardDataManager>().requestLTGainNum(); }, 37, 4,
         Json::object()},
        {"secret shop", [&] { d.manager<client::ui::data::CorvasseDataManager>().requestOpenMystery(); }, 17, 5,
         Json::object()},
        {"quiet purchase", [&] { d.cashShopData->requestBuyItem(101, 2, false); }, 17, 3, {{"sn", 101}, {"count", 2}}},
        {"dungeon list", [&] { d.fbDataM->requestOpenFB(); }, 99, 1, Json::object()},
        {"month sign-in", [&] { d.manager<client::idea::activity::ActivityDataManager>().requestOpen(); }, 98, 1,
         nullptr},
        {"charge result", [&] { d.vipData->requestUserChargeResult(); }, 3, 10, {{"cooOrderSerial", "order-7"}}},
        {"first-recharge gold", [&] { d.vipData->requestFirstChargeYuanbao(); }, 3, 12, Json::object()},
        {"first-recharge gift", [&] { d.vipData->requestFirstChargeLibao(); }, 3, 13, Json::object()},
        {"invitation code",
         [&] { d.manager<client::ui::data::CzylDataManager>().requestSetInvId("INV42x"); },
         28,
         33,
         {{"invid", "INV42x"}}},
        {"random name", [&] { EXPECT_TRUE(newPlayer.requestRandomName()); }, 2, 3, {{"gender", "m"}}},
        {"rename", [&] { newPlayer.requestPlayerRename("海风号"); }, 3, 5, {{"name", "海风号"}}},
        {"shells", [&] { d.rendaoData->requestOpenPanel(); }, 32, 1, Json::object()},
    };
    // The rows share one session and run in table order. No two rows use the same module and
    // action, so a command found for a row cannot come from another row.
    for (const Case& c : cases) {
        // Adds the row's name to failures raised in this pass; without it they would all point at
        // the same few lines.
        SCOPED_TRACE(c.name);
        // Answered with nothing, so no reply of the world opens a page or a window meanwhile.
        cmd().answer(c.module, c.action, Json::array());
        // Returns once a new command of this kind is recorded and none is still under way. If that
        // times out, the assertion inside leaves only the helper, and this loop carries on with
        // the checks below.
        handled(c.send, c.module, c.action);
        const auto sent = commands(c.module, c.action);
        // Stops the whole test when nothing was recorded, because `back()` on an empty vector is
        // undefined.
        ASSERT_FALSE(sent.empty());
        // The newest record is the one just sent. Parsing it compares values, not the text's
        // spacing, and a mismatch lets the remaining rows run.
        EXPECT_EQ(Json::parse(sent.back().formValue("data")), c.payload);
    }
}

}  // namespace
