// The battle activities "09" on the world boss's cell: counting down to the daily battle with
// and without a last battle and with the auto-battle boxes (one ticked), the battle running,
// and the day after a battle whose boss fell; the auto-battle rules window; the fight page
// "0502" ready, in the revive wait and with a full log and ranking; the ranking window of the
// last battle (long names, the largest damage, a three-digit level), after a battle without a
// kill and nobody ranked, and the summary of a fleet past the prize places; the prize windows of
// an attack and of a ranking place.

#include "client/GlobalVars.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/worldboss/WorldBossActivePaiHang.h"
#include "client/net/data/worldboss/WorldBossAttackInfo.h"
#include "client/net/data/worldboss/WorldBossFightPrize.h"
#include "client/net/data/worldboss/WorldBossOpenInfo.h"
#include "client/net/data/worldboss/WorldBossPaiHang.h"
#include "client/net/data/worldboss/WorldBossPaihangPrize.h"
#include "client/net/data/worldboss/WorldBossPlayerInfo.h"
#include "client/net/data/worldboss/WorldBossSummary.h"
#include "client/ui/data/DruskManager.h"
#include "client/ui/displays/qiyu/drusk/DingShangWindow.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::data::druskData;
using engine::codec::Json;
namespace worldboss = client::net::data::worldboss;

client::croe::GameHandle& hub() { return client::croe::GameHandle::getInstance(); }

template <class Record>
std::shared_ptr<Record> record(const Json& object) {
    auto made = std::make_shared<Record>();
    made->fromObject(object);
    return made;
}

void captain(int level, int vip, bool autoBoss) {
    auto player = std::make_shared<client::net::data::player::PlayerData>();
    player->level = level;
    player->vip = vip;
    hub().data().initPlayerData(player);
    client::GlobalVars::setting() = record<client::net::data::SwitchSetting>({{"openAutoBoss", autoBoss}});
}

void pushState(const Json& state) {
    hub().sendDataToUI(ClientDataType::DRUSKLAIXI_OPEN, record<client::net::data::worldboss::WorldBossOpenInfo>(state));
}

// "09" on the world boss's cell with the boss's state.
#define bossCell(state) \
    showPage("09");     \
    pushState(state);   \
    settleFrames()

GALLERY_SCREEN(FirePage, bossCountdownFirstDay) {
    captain(15, 0, false);
    bossCell((Json{{"sec", 3725}, {"bossLevel", 30}}));
}

GALLERY_SCREEN(FirePage, bossCountdownAfterAKill) {
    captain(15, 0, false);
    bossCell((Json{{"sec", 7200},
                   {"bossLevel", 31},
                   {"top3Name", "黑胡子、红发船长、<b>白鲸号</b>"},
                   {"totalSec", 1570},
                   {"lastHitName", "独眼杰克"}}));
}

GALLERY_SCREEN(FirePage, bossCountdownAutoBattle) {
    captain(30, 6, true);
    bossCell((Json{{"sec", 600},
                   {"bossLevel", 30},
                   {"top3Name", "黑胡子、红发船长、白鲸号"},
                   {"totalSec", 1800},
                   {"lastHitName", ""},
                   {"tuoguan", 2}}));
}

GALLERY_SCREEN(FirePage, bossRunning) {
    captain(15, 0, true);
    bossCell((Json{{"sec", -754}, {"bossLevel", 30}, {"top3Name", "黑胡子、红发船长、白鲸号"}, {"totalSec", 1800}}));
}

GALLERY_SCREEN(DingShangWindow, rules) {
    captain(30, 6, true);
    openWindow(std::make_unique<client::ui::displays::qiyu::drusk::DingShangWindow>(false, 0, [] {}));
}

// "0502": ready to attack, in the revive wait, and with a full attack log and ranking.
template <class Record>
void pushRecord(const ClientDataType::UiKey<Record>& key, const Json& object) {
    hub().sendDataToUI(key, record<Record>(object));
}

void fightState(int cd, int buyCount) {
    pushRecord(ClientDataType::DRUSKLAIXI_ENTERFIGHT, Json{{"cd", cd},
                                                           {"count", 12},
                                                           {"buyCount", buyCount},
                                                           {"totalDamage", 48210},
                                                           {"bossMaxHp", 2000000},
                                                           {"bossCurHp", 1312000}});
}

GALLERY_SCREEN(DruskFightPage, ready) {
    captain(30, 0, false);
    showPage("0502");
    fightState(0, 0);
    settleFrames();
}

GALLERY_SCREEN(DruskFightPage, reviveWait) {
    captain(30, 0, false);
    showPage("0502");
    fightState(27, 3);
    settleFrames();
}

GALLERY_SCREEN(DruskFightPage, fullLogAndRanking) {
    captain(30, 0, false);
    showPage("0502");
    fightState(0, 1);
    const char* names[] = {"黑胡子", "红发船长", "<b>白鲸号</b>", "独眼杰克", "海上飞龙号的船长大人", "银鲨"};
    for (int i = 0; i < 6; ++i)
        pushRecord(ClientDataType::DRUSKLAIXI_PLAYERINFO,
                   Json{{"name", names[i]}, {"count", i + 3}, {"hp", 1300000 - i * 900}, {"damage", 880 + i * 37}});
    Json ranks = Json::array();
    for (int i = 0; i < 6; ++i)
        ranks.push_back(Json{{"name", names[i]}, {"level", 60 - i * 4}, {"damage", 2147480000 / (i + 1)}});
    pushRecord(ClientDataType::DRUSKLAIXI_ACTIVEPAIHANG, Json{{"ranks", ranks}});
    settleFrames(5000);
}

// The ranking window and the prize windows.
void storeState(const Json& state) {
    hub().data().save(ClientDataType::DRUSKLAIXI_OPEN, record<worldboss::WorldBossOpenInfo>(state));
}

// Ten fleets, the first with the largest damage a record holds and the longest names.
Json ranking() {
    const char* names[] = {"海上飞龙号的船长大人",
                           "黑胡子",
                           "红发船长",
                           "<b>白鲸号</b>",
                           "独眼杰克",
                           "银鲨",
                           "风暴女王",
                           "铁锚",
                           "金牙老汤",
                           "北海之狼"};
    Json ranks = Json::array();
    for (int i = 0; i < 10; ++i)
        ranks.push_back(Json{{"serverid", i == 3 ? 0 : 1},
                             {"playerid", 1000 + i},
                             {"name", names[i]},
                             {"level", i == 0 ? 100 : 60 - i * 5},
                             {"damage", i == 0 ? 2147483647 : 90000000 / (i + 1)}});
    return ranks;
}

const Json LAST_HIT{{"serverid", 1}, {"playerid", 1004}, {"name", "独眼杰克"}, {"level", 40}, {"damage", 88000}};

GALLERY_SCREEN(DruskPaiHangWindow, lastBattle) {
    captain(30, 0, false);
    storeState({{"sec", 3600}, {"bossLevel", 35}, {"totalSec", 1799}, {"lastHitName", "独眼杰克"}});
    druskData().onPaiHang(record<worldboss::WorldBossPaiHang>({{"lastHit", LAST_HIT}, {"paihang", ranking()}}));
    settleFrames();
}

GALLERY_SCREEN(DruskPaiHangWindow, noKillNobodyRanked) {
    captain(30, 0, false);
    storeState({{"sec", 3600}, {"bossLevel", 35}, {"totalSec", 1800}, {"lastHitName", ""}});
    druskData().onPaiHang(record<worldboss::WorldBossPaiHang>({{"paihang", Json::array()}}));
    settleFrames();
}

GALLERY_SCREEN(DruskPaiHangWindow, summary) {
    captain(30, 0, false);
    storeState({{"sec", -1200}, {"bossLevel", 36}, {"totalSec", 1570}, {"lastHitName", "独眼杰克"}});
    druskData().showSummary(record<worldboss::WorldBossSummary>(
        {{"rank", 13}, {"damage", 5300}, {"count", 4}, {"lastHit", LAST_HIT}, {"paihang", ranking()}}));
    settleFrames();
}

GALLERY_SCREEN(WorldBossPrize, attack) {
    captain(30, 0, false);
    druskData().showFightPrize(record<worldboss::WorldBossFightPrize>({{"quantity", 2}, {"yinbi", 4200}}));
    druskData().showPrizeNow();
    settleFrames();
}

GALLERY_SCREEN(WorldBossPrize, rankingPlace) {
    captain(30, 0, false);
    druskData().showPaihangPrize(record<worldboss::WorldBossPaihangPrize>(
        {{"rank", 1}, {"yinbi", 100000}, {"yuanbao", 150}, {"quantity", 10}, {"hunPoId", 0}, {"hunPoCount", 0}}));
    settleFrames();
}

}  // namespace
}  // namespace gallery
