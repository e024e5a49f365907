/*
 * Spreads the player-module replies over the client. The player record and the line-up are set up
 * and pushed, stat changes update shared state, and history, charge, stamina, sign-in and fuse
 * replies go to their feature managers. The helpers below handle the replies that need more than
 * one call or a check first: the follow-up to a line-up, stat updates, renaming and the stored
 * user data. Only the line-up, the two sign-in rows and the two XIULIAN rows write a trace.
 */
#include "client/game/mod/ModPlayer.h"

#include "client/croe/GameHandle.h"
#include "client/game/IPlayerCreateFlow.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/game/mod/ModRow.h"
#include "client/ui/data/CzylDataManager.h"
#include "client/net/data/account/ErrorCode.h"
#include "client/net/data/player/ChargeResult.h"
#include "client/net/data/player/DailyLoginRes.h"
#include "client/net/data/player/FirstChargeRes.h"
#include "client/net/data/player/FirstChargeYuanbaoRes.h"
#include "client/net/data/player/FuseRes.h"
#include "client/net/data/player/HistoryItem.h"
#include "client/net/data/player/HistoryRes.h"
#include "client/net/data/player/LoginGainRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/player/RoleBiguanRes.h"
#include "client/net/data/player/TiliRecoverRes.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/common/DataPersistenceServer.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/InfoPopDataManager.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/VipDataManager.h"
#include "client/ui/data/PkDataManager.h"
#include "client/ui/data/QianDaoManager.h"
#include "client/ui/data/WarDataManager.h"

namespace client::game::mod {

using dataCenter::ClientDataType;
using dataCenter::DataCenter;
using ui::data::InfoPopDataManager;
using ui::data::QianDaoManager;
using ui::data::VipDataManager;
using ui::data::WarDataManager;
namespace player = net::data::player;
using engine::codec::Json;

namespace {

// Uses the line-up reply only as a signal and ignores its content: it asks for the bag and for the
// recharge-rebate data, so every line-up reply sends both requests again.
void afterTeam(const std::shared_ptr<net::data::team::TeamRes>&) {
    support::data().bagData->requestOpenBag();
    support::data().manager<ui::data::CzylDataManager>().requestOpenCZYLWindow(false);
}

// Both receivers get a pointer to the row's own Json, which does not keep it alive; one that needs
// the data after the call must copy it. The general player state is updated before the PK data.
void updateStats(const Json& data) {
    support::data().updatePlayerState(&data);
    support::data().pkData->updatePlayerData(&data);
}

void rename(const std::shared_ptr<net::data::account::ErrorCode>& data) {
    // The new-player flow may be absent; the reply is then reported as skipped and the rename has
    // no further effect here.
    auto& flow = support::data().playerCreateData;
    if (!flow) return support::skipped("onPlayerRename", "new-player flow");
    flow->onPlayerRename(*data);
}

// A JSON null becomes an empty pointer, while any other value is copied to the heap so that the
// store and the persistence layer can share it.
void keepUserData(const Json& data) {
    // Stored first: the tutorial reads the stored reply when it starts.
    auto stored = data.is_null() ? std::shared_ptr<Json>() : std::make_shared<Json>(data);
    support::data().save(ClientDataType::USER_DATA, stored);
    // Goes on only for an object with a non-null "config". A reply of [] or {"config": null} has
    // been saved by now but stops here, while {"config": {}} passes and starts both steps below.
    if (!stored || !stored->is_object() || !stored->contains("config") || (*stored)["config"].is_null()) return;
    // Persistence is set up from the stored reply before the tutorial hook runs, so the hook can
    // rely on both.
    ui::common::DataPersistenceServer::onInit(stored);
    if (const auto& onGuide = support::data().hooks.onGuideUserData) onGuide();
}

}  // namespace

// The manager form points at DataCenter itself here, not at a feature manager, and its step is
// listed ahead of the push.
MOD_ROW(ModPlayer, onLoadPlayerRes, manager(&DataCenter::initPlayerData), push(ClientDataType::PLAYER_DATA));
MOD_ROW(ModPlayer, onLoadTeamRes, trace(), push(ClientDataType::TEAM_RES), call(&afterTeam));
MOD_ROW(ModPlayer, onUpdateStat, call(&updateStats));
MOD_ROW(ModPlayer, onPlayerRename, call(&rename));
MOD_ROW(ModPlayer, onUserData, call(&keepUserData));
MOD_ROW(ModPlayer, onHistoryData, manager(&DataCenter::warData, &WarDataManager::onHistoryData));
MOD_ROW(ModPlayer, onHistoryItemUpdate, manager(&DataCenter::warData, &WarDataManager::onHistoryItemUpdate));
MOD_ROW(ModPlayer, onUserChargeResult, manager(&DataCenter::vipData, &VipDataManager::onUserChargeResult));
MOD_ROW(ModPlayer, onFirstChargeResult, manager(&DataCenter::vipData, &VipDataManager::onFirstChargeResult));
MOD_ROW(ModPlayer, onFirstChargeYuanbao, manager(&DataCenter::vipData, &VipDataManager::onFirstChargeYuanbao));
MOD_ROW(ModPlayer, onTiliRecoverRes, manager(&DataCenter::infoPopData, &InfoPopDataManager::onTiliRecoverRes));
MOD_ROW(ModPlayer, onDailyLoginRes, trace(), manager(&QianDaoManager::onQianDaoResult));
MOD_ROW(ModPlayer, onLoginGainRes, trace(), manager(&QianDaoManager::onLoginGainRes));
MOD_ROW(ModPlayer, onFuseRes, manager(&DataCenter::roleData, &ui::data::RoleDataManger::onFuseRes));
// Opening and finishing share RoleBiguanRes, so the XIULIAN key is what tells a screen which of
// the two happened.
MOD_ROW(ModPlayer, onOpenBiguanRes, trace(), push(ClientDataType::XIULIAN_OPEN));
MOD_ROW(ModPlayer, onRoleChuguanRes, trace(), push(ClientDataType::XIULIAN_RESULT));

// Has no payload to deliver, so it is a plain method and not a row; its one effect is to take the
// loading overlay down.
void ModPlayer::onEnterGame() { ui::components::Loading::hideLoading(); }

}  // namespace client::game::mod
