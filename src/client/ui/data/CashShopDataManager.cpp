#include "client/ui/data/CashShopDataManager.h"

#include <algorithm>

#include "client/GlobalVars.h"
#include "client/common/dat/DatTool.h"
#include "client/common/dat/DatType.h"
#include "client/common/enum/ItemType.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/CashshopProcessor.h"
#include "client/net/client/handlers/LevelPrizeProcessor.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/cashshop/BuyItemRes.h"
#include "client/net/data/cashshop/RecruitInfoRes.h"
#include "client/net/data/cashshop/RecruitRes.h"
#include "client/net/data/huodong/LevelPrizeGainRes.h"
#include "client/net/data/huodong/LevelPrizeQueryRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/CommandClient.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/store/CashShopBuyResult.h"

namespace client::ui::data {

namespace {

using common::dat::DatTool;
using common::enum_::ItemType;
using game::dataCenter::ClientDataType;
using net::data::EcmaConvert;

croe::GameHandle& hub() { return croe::GameHandle::getInstance(); }

long long itemIdOf(const engine::codec::Json& row) {
    const auto it = row.is_object() ? row.find("itemid") : row.end();
    return row.is_object() && it != row.end() ? static_cast<long long>(EcmaConvert::toNumber(*it)) : 0;
}

int intOf(const engine::codec::Json& row, const char* key) {
    const auto it = row.is_object() ? row.find(key) : row.end();
    return row.is_object() && it != row.end() ? EcmaConvert::toInt32(*it) : 0;
}

bool onSale(const engine::codec::Json& row) { return intOf(row, "onsale") == 1; }

bool isStone(long long itemid) { return ItemType::getDatTypeByItemid(itemid) == ItemType::Stone(); }

bool gemsOn() {
    const auto& setting = GlobalVars::setting();
    return setting && setting->openBaoShi;
}

// The row with its item row attached as `data`.
engine::codec::Json withData(engine::codec::Json row) {
    const auto item = CashShopDataManager::itemRow(itemIdOf(row));
    row["data"] = item ? *item : engine::codec::Json::object();
    return row;
}

}  // namespace

CashShopDataManager::CashShopDataManager() = default;

void CashShopDataManager::requestRoleRecruit(int type) {
    if (auto* client = commandClient("recruit")) client->modCashShop().requestRoleRecruit(type);
}

void CashShopDataManager::requestRecruitCooldown() {
    if (auto* client = commandClient("recruit cool-downs")) client->modCashShop().requestRecruitCooldown();
}

void CashShopDataManager::requestBuyItem(int sn, int count, bool showResult) {
    if (count <= 0) return;
    _showResultOf[sn] = showResult;
    if (auto* client = commandClient("buy item")) client->modCashShop().requestBuyItem(sn, count);
}

bool CashShopDataManager::buyArticle(long long itemid, int count, bool showResult) {
    const auto article = getCashItem(itemid);
    if (!article) return false;
    const int sn = intOf(*article, "sn");
    if (sn <= 0 || !hub().data().checkYuanBaoEnough(intOf(*article, "origPrice"))) return false;
    requestBuyItem(sn, count, showResult);
    return true;
}

void CashShopDataManager::requestVipLibaoQuery() {
    if (auto* client = commandClient("VIP gift boxes")) client->modLevelPrize().requestVipLibaoQuery();
}

void CashShopDataManager::requestBuyVipLibao(int level) {
    if (auto* client = commandClient("buy VIP gift box")) client->modLevelPrize().requestBuyVipLibao(level);
}

void CashShopDataManager::onRecruitCooldown(std::shared_ptr<net::data::cashshop::RecruitInfoRes> res) {
    if (!res) return;
    hub().sendDataToUI(ClientDataType::RECRUIT_INFO, std::move(res));
}

void CashShopDataManager::onRoleRecruit(std::shared_ptr<net::data::cashshop::RecruitRes> res) {
    if (!res) return;
    // The recruit effect over the current screen, then the crew-obtained view with its bonus
    // roulette, whose continue button leads back to the shop.
    if (const auto& roles = hub().data().roleData) roles->showRecruit(std::move(res), STORE_PAGE, true);
}

void CashShopDataManager::onBuyItem(std::shared_ptr<net::data::cashshop::BuyItemRes> res) {
    if (!res) return;
    const auto asked = _showResultOf.find(res->sn);
    if (asked != _showResultOf.end() && !asked->second) return;
    components::KLPopUpManager::addPopUp(std::make_unique<displays::store::CashShopBuyResult>(res->itemid, 0, ""));
}

void CashShopDataManager::onQueryVipLibaoResult(std::shared_ptr<net::data::huodong::LevelPrizeQueryRes> res) {
    if (!res) return;
    hub().sendDataToUI(ClientDataType::LIBAO_LIST_DATA, std::move(res));
}

void CashShopDataManager::onBuyVipLibaoResult(std::shared_ptr<net::data::huodong::LevelPrizeGainRes> res) {
    if (!res) return;
    // A refused box stays unbought and says so, rather than reporting a purchase.
    if (!res->suc) return hub().addSystemNotice(LIBAO_FAILED_NOTICE);
    if (auto bought = hub().data().get(ClientDataType::LIBAO_LIST_DATA)) {
        bought->add(res->level);
        hub().sendDataToUI(ClientDataType::LIBAO_LIST_DATA, std::move(bought));
    }
    components::KLPopUpManager::addPopUp(std::make_unique<displays::store::CashShopBuyResult>(0, res->level, LIBAO));
}

std::vector<engine::codec::Json> CashShopDataManager::sheetRows(const std::string& kind) {
    std::vector<Json> rows;
    const auto sheet = DatTool::getDatObj(common::dat::DatType::CashItems, kind);
    if (!sheet) return rows;
    for (std::size_t key = 0;; ++key) {
        if (sheet->is_array()) {
            if (key >= sheet->size()) break;
            rows.push_back((*sheet)[key]);
        } else if (sheet->is_object()) {
            const auto it = sheet->find(std::to_string(key));
            if (it == sheet->end()) break;
            rows.push_back(*it);
        } else {
            break;
        }
    }
    return rows;
}

std::shared_ptr<engine::codec::Json> CashShopDataManager::itemRow(long long itemid) {
    if (!isStone(itemid)) return DatTool::getItemObj(itemid);
    const auto stones = DatTool::getDatObj(ItemType::Stone(), "items");
    if (!stones || !stones->is_object()) return nullptr;
    const auto it = stones->find(std::to_string(itemid));
    return it == stones->end() ? nullptr : std::shared_ptr<Json>(stones, &*it);
}

int CashShopDataManager::reqVip(const Json& row) {
    const auto data = row.is_object() ? row.find("data") : row.end();
    if (!row.is_object() || data == row.end() || !data->is_object()) return 0;
    const auto info = data->find("info");
    return info == data->end() ? 0 : intOf(*info, "reqVip");
}

std::optional<engine::codec::Json> CashShopDataManager::getCashItem(long long itemid, const std::string& kind) {
    for (Json& row : sheetRows(kind))
        if (itemIdOf(row) == itemid) return std::move(row);
    return std::nullopt;
}

std::vector<engine::codec::Json> CashShopDataManager::getCashItems(const std::string& kind) {
    std::vector<Json> rows;
    const bool gems = gemsOn();
    for (Json& row : sheetRows(kind)) {
        if (!onSale(row) || (isStone(itemIdOf(row)) && !gems)) continue;
        rows.push_back(withData(std::move(row)));
    }
    return rows;
}

std::vector<engine::codec::Json> CashShopDataManager::getLiBaoItems() {
    const auto bought = hub().data().get(ClientDataType::LIBAO_LIST_DATA);
    const auto& player = hub().data().player;
    const int vip = player ? player->vip : 0;
    std::vector<Json> rows;
    for (Json& row : sheetRows(LIBAO)) {
        if (!onSale(row)) continue;
        Json box = withData(std::move(row));
        const int level = reqVip(box);
        if ((bought && bought->has(level)) || level >= vip + 4) continue;
        rows.push_back(std::move(box));
    }
    return rows;
}

}  // namespace client::ui::data
