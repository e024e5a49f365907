/*
 * Supplies fixed arena data for gallery states. One function writes a player into the data of the
 * shared game handle, the other builds a panel from JSON and returns it without touching that
 * handle. Nothing passes between them, so the level of 30 is written in both and has to be changed
 * in both.
 */
#include "gallery/ArenaSeeds.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/arena/ArenaPanel.h"
#include "client/net/data/player/PlayerData.h"
#include "engine/codec/Json.h"

namespace gallery::seeds {

namespace {
client::croe::GameHandle& hub() { return client::croe::GameHandle::getInstance(); }
using engine::codec::Json;
}  // namespace

// Login in GalleryFixture hands its own level-38 record to the same initPlayerData, so seed after
// SetUp for this record to come last.
void seedArenaPlayer() {
    auto record = std::make_shared<client::net::data::player::PlayerData>();
    record->name = "擂台客";
    record->level = 30;
    record->yuanbao = 880;
    record->yinbi = 2500000;
    record->yuanqi = 10;
    hub().data().initPlayerData(record);
    hub().data().playerId = 10001;
}

std::shared_ptr<client::net::data::arena::ArenaPanel> arenaPanel(double rank, int serverBase, int first) {
    // Rows climb to the place just above the player: rank 100 with first 3 gives ranks 97, 98, 99
    // at levels 27, 26, 25, the last marked as enemy.
    Json records = Json::array();
    // Indexed from first, which must not be negative; 6 or more leaves the ladder empty.
    const char* names[] = {"黑胡子", "红发船长", "白鲸号", "海蛇", "独眼杰克", "铁锚帮"};
    // Few enough rows that the list need not scroll to the player's own.
    for (int i = first; i < 6; ++i)
        records.push_back({{"serverid", i == 4 ? 0 : serverBase + i},
                           {"playerid", 800001 + i},
                           {"name", names[i]},
                           {"level", 30 - i},
                           {"rank", rank - 6 + i},
                           {"enemy", i == 5},
                           {"faces", Json::array({10000101 + i % 6, 10000001})},
                           {"attrs", Json::array({900, 120, 60, 40})}});
    auto p = std::make_shared<client::net::data::arena::ArenaPanel>();
    p->fromObject({{"rank", rank},
                   {"score", 120},
                   {"challenge", 7},
                   {"level", 30},
                   {"open", 1},
                   {"attrs", Json::array({1200, 150, 80, 50})},
                   {"challengePlayers", records},
                   {"weakPlayers", Json::array({{{"serverid", serverBase},
                                                 {"playerid", 800020},
                                                 {"name", "灯塔守卫"},
                                                 {"level", 8},
                                                 {"rank", rank + 1},
                                                 {"faces", Json::array({10000102})}}})}});
    return p;
}

}  // namespace gallery::seeds
