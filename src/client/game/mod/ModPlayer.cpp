#include "client/game/mod/ModPlayer.h"

#include "client/croe/GameHandle.h"
#include "client/game/IPlayerCreateFlow.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/game/mod/ModSupport.h"
#include "client/ui/data/WarDataManager.h"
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
#include "client/ui/data/InfoPopDataManager.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/common/DataPersistenceServer.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/InfoPopDataManager.h"

namespace client::game::mod {

using dataCenter::ClientDataType;
namespace player = net::data::player;

void ModPlayer::onLoadPlayerRes(std::shared_ptr<player::PlayerData> data) {
    support::data().initPlayerData(data);
    support::hub().sendDataToUI(ClientDataType::PLAYER_DATA, data);
}

void ModPlayer::onLoadTeamRes(std::shared_ptr<net::data::team::TeamRes> data) {
    support::trace("onLoadTeamRes", *data);
    support::hub().sendDataToUI(ClientDataType::TEAM_RES, data);
    support::skipped("onLoadTeamRes: requestOpenBag", "bag manager");
    if (const auto& requestOpenCZYL = support::data().hooks.requestOpenCZYLWindow) requestOpenCZYL();
}

void ModPlayer::onUpdateStat(const Json& data) {
    support::data().updatePlayerState(&data);
    support::skipped("onUpdateStat: updatePlayerData", "arena manager");
}

void ModPlayer::onPlayerRename(std::shared_ptr<net::data::account::ErrorCode> data) {
    auto& flow = support::data().playerCreateData;
    if (!flow) return support::skipped("onPlayerRename", "new-player flow");
    flow->onPlayerRename(*data);
}

void ModPlayer::onUserData(const Json& data) {
    // Stored first: the tutorial reads the stored reply when it starts.
    auto stored = data.is_null() ? std::shared_ptr<Json>() : std::make_shared<Json>(data);
    support::data().saveClintData(ClientDataType::USER_DATA, stored);
    if (!stored || !stored->is_object() || !stored->contains("config") || (*stored)["config"].is_null()) return;
    ui::common::DataPersistenceServer::onInit(stored);
    if (const auto& onGuide = support::data().hooks.onGuideUserData) onGuide();
}

void ModPlayer::onHistoryData(std::shared_ptr<player::HistoryRes> data) { support::data().warData->onHistoryData(data); }

void ModPlayer::onHistoryItemUpdate(std::shared_ptr<player::HistoryItem> data) {
    support::data().warData->onHistoryItemUpdate(data);
}

void ModPlayer::onEnterGame() { ui::components::Loading::hideLoading(); }

void ModPlayer::onUserChargeResult(std::shared_ptr<player::ChargeResult>) {
    support::skipped("onUserChargeResult", "VIP manager");
}

void ModPlayer::onFirstChargeResult(std::shared_ptr<player::FirstChargeRes>) {
    support::skipped("onFirstChargeResult", "VIP manager");
}

void ModPlayer::onFirstChargeYuanbao(std::shared_ptr<player::FirstChargeYuanbaoRes>) {
    support::skipped("onFirstChargeYuanbao", "VIP manager");
}

void ModPlayer::onTiliRecoverRes(std::shared_ptr<player::TiliRecoverRes> data) {
    support::data().infoPopData->onTiliRecoverRes(std::move(data));
}

void ModPlayer::onDailyLoginRes(std::shared_ptr<player::DailyLoginRes>) {
    support::skipped("onDailyLoginRes", "sign-in manager");
}

void ModPlayer::onLoginGainRes(std::shared_ptr<player::LoginGainRes>) {
    support::skipped("onLoginGainRes", "sign-in manager");
}

void ModPlayer::onFuseRes(std::shared_ptr<player::FuseRes>) { support::skipped("onFuseRes", "crew manager"); }

void ModPlayer::onOpenBiguanRes(std::shared_ptr<player::RoleBiguanRes> data) {
    support::trace("onOpenBiguanRes", *data);
    support::hub().sendDataToUI(ClientDataType::XIULIAN_OPEN, data);
}

void ModPlayer::onRoleChuguanRes(std::shared_ptr<player::RoleBiguanRes> data) {
    support::trace("onRoleChuguanRes", *data);
    support::hub().sendDataToUI(ClientDataType::XIULIAN_RESULT, data);
}

}  // namespace client::game::mod
