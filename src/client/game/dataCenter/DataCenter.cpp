/*
 * Keeps one player's record in step with the server and tells the screens and the channel platform
 * about changes. A loaded record arrives through initPlayerData; later stat pushes patch that same
 * object in updatePlayerState and go out through the game handle. The static level row follows the
 * level, so both paths refresh it. Logout drops the record, after which stat pushes are ignored
 * until the next one is loaded.
 */
#include "client/game/dataCenter/DataCenter.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "client/GlobalVars.h"
#include "client/common/dat/Sheet.h"
#include "client/croe/GameHandle.h"
#include "client/game/IPlayerCreateFlow.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/UiKeyRegistry.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/player/PlayerStat.h"
#include "client/net/data/quest/BuyTiliRes.h"
#include "client/platforms/IPlatform.h"
#include "client/platforms/PlatformConfig.h"
#include "client/platforms/PlatformConstants.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/CzylDataManager.h"
#include "client/ui/data/DruskManager.h"
#include "client/ui/data/FBDataManager.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/data/MessageDataManager.h"
#include "client/ui/data/OpenWindow.h"
#include "client/ui/data/VipDataManager.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/data/XueZhanDataManager.h"
#include "client/utils/Constants.h"

namespace client::game::dataCenter {

namespace {

using net::data::player::PlayerStat;

bool isChannelBuild() { return platforms::PlatformConstants::platformFlag > 0; }

// A stat id written as decimal text; none for any other key.
std::optional<int> statIdOf(std::string_view key) {
    // Nine digits at most keep the value within 999999999, so the int below cannot overflow. "12"
    // gives 1, then 1 * 10 + 2 = 12; "-1" and "1a" give none.
    if (key.empty() || key.size() > 9) return std::nullopt;
    int id = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return std::nullopt;
        id = id * 10 + (c - '0');
    }
    return id;
}

}  // namespace

// The two managers fetched at the end must be registered, since manager() aborts otherwise;
// warData, fbDataM and playerCreateData may be null. serverId and the stored UI values are left
// alone.
void DataCenter::clearLogin() {
    player.reset();
    playerDat.reset();
    playerId = 0;
    familyId = 0;
    tili.reset();
    curSelectPlayerNamePk.clear();
    curSelectPlayerNameCanquan.clear();
    if (warData) warData->currentChapter = 0;
    if (fbDataM) {
        fbDataM->fbData.reset();
        fbDataM->fbSubData.reset();
    }
    if (playerCreateData) playerCreateData->reset();
    manager<ui::data::FamilyDataManager>().clearLogin();
    manager<ui::data::MessageDataManager>().clearLogin();
}

void DataCenter::initClientData(croe::GameHandle& gameHandle) {
    // Only the address is kept, so the handle must outlive its use here. Until this runs, the
    // pushes fall back to GameHandle::getInstance().
    _handle = &gameHandle;
    for (const UiKeyRegistry::Row& row : UiKeyRegistry::rows())
        if (row.cla) gameHandle.registerUiWithData(row.key, row.cla());
}

const croe::UiData& DataCenter::getDataByType(const std::string& key) const {
    // One shared empty value lets a miss return a reference without inserting the key.
    static const croe::UiData nothing;
    auto it = _dataDict.find(key);
    return it == _dataDict.end() ? nothing : it->second;
}

void DataCenter::initPlayerData(std::shared_ptr<net::data::player::PlayerData> value) {
    player = std::move(value);
    // The steps below dereference the record, so a null one ends here.
    if (!player) return;
    refreshPlayerDat();
    if (isChannelBuild()) {
        auto& platform = platforms::PlatformConfig::platform();
        const Json info = userInfo("init");
        platform.sendChannelInfo(info);
        platform.sendUserInfo(info);
    }
    if (hooks.openNoticePopWindow) hooks.openNoticePopWindow(false, player->level);
}

void DataCenter::updatePlayerState(const Json* stats) {
    if (!stats || !player) return;
    // The flags delay the special pushes until the whole batch is applied, so the screens receive
    // the record with all its new stats.
    bool vipNeedChanged = false;
    bool firstPay = false;
    // A value that is not an object changes no stat, yet the delayed PLAYER_DATA push still goes
    // out.
    if (stats->is_object()) {
        for (const auto& [key, value] : stats->items()) {
            const std::optional<int> id = statIdOf(key);
            if (!id) continue;
            switch (*id) {
                case PlayerStat::LEVEL:
                    applyLevel(net::data::EcmaConvert::toInt32(value));
                    break;
                case PlayerStat::YUANBAO_CHARGE:
                    // Must read the old charge before applyStat can overwrite it. A charge of 0
                    // with 60 pushed counts as the first payment; 60 with 120 pushed does not.
                    firstPay = firstPay || (player->yuanbao_charge == 0 && net::data::EcmaConvert::toInt32(value) > 0);
                    player->applyStat(*id, value);
                    break;
                case PlayerStat::VIP_LEVEL_UP:
                    vipNeedChanged = true;
                    player->applyStat(*id, value);
                    break;
                default:
                    // Ids the record does not map (potential, gold bookkeeping, team size) are ignored.
                    player->applyStat(*id, value);
                    break;
            }
        }
    }
    croe::GameHandle& hub = _handle ? *_handle : croe::GameHandle::getInstance();
    if (firstPay) hub.sendDataToUI(ClientDataType::FIRST_PAY_DATA, player);
    if (vipNeedChanged) hub.sendDataToUI(ClientDataType::VIP_CHANGED_DATA, player);
    hub.sendDataToUI(ClientDataType::PLAYER_DATA, player, PLAYER_DATA_DELAY_MS);
}

void DataCenter::applyLevel(int level) {
    // Compared before the assignment below, so a repeated level opens no window. Going from 4 to 5
    // opens the level window and also makes the CZYL request; 2 to 3 opens only the first.
    if (level != player->level) {
        ui::data::openWindow(LEVEL_UP_WINDOW, level, ui::data::Show::QUEUED);
        if (level >= CZYL_QUERY_LEVEL) manager<ui::data::CzylDataManager>().requestOpenCZYLWindow(true);
    }
    player->level = level;
    refreshPlayerDat();
    if (isChannelBuild()) {
        auto& platform = platforms::PlatformConfig::platform();
        const Json info = userInfo("update");
        platform.sendUserInfo(info);
        platform.setValidUser(info);
    }
}

void DataCenter::refreshPlayerDat() {
    // Cleared first, so a level without a row never keeps the previous level's row.
    playerDat.reset();
    if (const auto* row = common::dat::row(common::dat::PLAYER_LEVEL_SHEET, player->level)) playerDat = *row;
}

// Needs a player record; a missing name is sent as a default Json value.
DataCenter::Json DataCenter::userInfo(const char* type) const {
    Json info;
    info["type"] = type;
    info["name"] = player->name ? Json(*player->name) : Json();
    info["level"] = player->level;
    info["channel"] = utils::Constants::Config_Channel;
    return info;
}

// Only checks, deducting nothing. With 80 owned and 100 asked, a player who has charged before
// gets the notice window, another the confirm window; without a record it is the latter.
bool DataCenter::checkYuanBaoEnough(int amount) {
    if (player && player->yuanbao >= amount) return true;
    const bool boughtBefore = player && player->yuanbao_charge > 0;
    if (boughtBefore)
        ui::data::openWindow(YUANBAO_NOTICE_WINDOW);
    else
        ui::data::openWindow(CHONGZHI_CONFIRM_WINDOW);
    return false;
}

void DataCenter::openChongZhiWindow() {
    const auto& setting = GlobalVars::setting();
    // Settings not yet present count as payment closed.
    if (setting && setting->openPay) {
        ui::data::openWindow(CHONGZHI_WINDOW);
        return;
    }
    croe::GameHandle& hub = _handle ? *_handle : croe::GameHandle::getInstance();
    hub.addSystemNotice(PAY_CLOSED_NOTICE);
}

void* DataCenter::featureManager(const std::type_info& type) const {
    // Matches the exact type, because manager<M>() casts the untyped pointer straight back to M.
    for (const auto& [made, manager] : _managers)
        if (made == std::type_index(type)) return manager.get();
    std::fprintf(stderr, "data centre: no feature registers the manager %s\n", type.name());
    // Flushed by hand because std::abort need not flush streams.
    std::fflush(stderr);
    std::abort();
}

// The pointers lead into live members, so they hold only while those managers exist. Call it after
// the features have registered, or manager() aborts.
std::vector<const HookList*> DataCenter::hookLists() const {
    return {&hooks.list, &bagData->hooks.list, &vipData->windows.list, &manager<ui::data::DruskManager>().hooks.list,
            &manager<ui::data::XueZhanDataManager>().hooks.list};
}

}  // namespace client::game::dataCenter
