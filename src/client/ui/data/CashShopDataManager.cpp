/*
 * Sends the recruit, purchase and VIP gift box requests, handles their replies, and builds the
 * shop's article lists from the cash item sheets. Lists are read afresh from the sheets on each
 * call, then filtered by sale flag, gem switch or VIP level. Two pieces of state link requests to
 * replies: the per-sn flag that decides whether a purchase shows its result window, and the stored
 * gift box list, which a successful purchase extends and getLiBaoItems filters by.
 */
#include "client/ui/data/CashShopDataManager.h"

#include <algorithm>

#include "client/GlobalVars.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/common/dat/rows/StoneRow.h"
#include "client/common/enum/ItemType.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/CashshopProcessor.h"
#include "client/net/client/handlers/LevelPrizeProcessor.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/cashshop/BuyItemRes.h"
#include "client/net/data/cashshop/RecruitInfoRes.h"
#include "client/net/data/cashshop/RecruitRes.h"
#include "client/net/data/huodong/LevelPrizeGainRes.h"
#include "client/net/data/huodong/LevelPrizeQueryRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/data/CommandClient.h"
#include "client/ui/data/OpenWindow.h"
#include "client/ui/data/RoleDataManger.h"

namespace client::ui::data {

namespace {

namespace dat = ::client::common::dat;
using common::enum_::ItemType;
using game::dataCenter::ClientDataType;

croe::GameHandle& hub() { return croe::GameHandle::getInstance(); }

bool onSale(const dat::CashItemRow& row) { return row.onsale == 1; }

bool isStone(long long itemid) { return ItemType::getDatTypeByItemid(itemid) == ItemType::Stone(); }

// Gems count as switched off while no setting is loaded.
bool gemsOn() {
    const auto& setting = GlobalVars::setting();
    return setting && setting->openBaoShi;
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
    // Recorded before sending because onBuyItem looks it up by sn. A later request for the same sn
    // overwrites it, so the newest choice applies to any reply still on its way.
    _showResultOf[sn] = showResult;
    if (auto* client = commandClient("buy item")) client->modCashShop().requestBuyItem(sn, count);
}

// True means the article was found, has a positive sn and passed the balance check, so the request
// was handed on; whether the purchase went through is known only in onBuyItem.
bool CashShopDataManager::buyArticle(long long itemid, int count, bool showResult) {
    const auto article = getCashItem(itemid);
    if (!article) return false;
    const int sn = article->row.sn;
    if (sn <= 0 || !hub().data().checkYuanBaoEnough(article->row.origPrice)) return false;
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
    // Only an explicit false suppresses the window; a reply for an sn with no recorded request
    // still shows it.
    if (asked != _showResultOf.end() && !asked->second) return;
    openWindow(BUY_RESULT_WINDOW, {res->itemid, 0, ""});
}

void CashShopDataManager::onQueryVipLibaoResult(std::shared_ptr<net::data::huodong::LevelPrizeQueryRes> res) {
    if (!res) return;
    hub().sendDataToUI(ClientDataType::LIBAO_LIST_DATA, std::move(res));
}

void CashShopDataManager::onBuyVipLibaoResult(std::shared_ptr<net::data::huodong::LevelPrizeGainRes> res) {
    if (!res) return;
    // A refused box stays unbought and says so, rather than reporting a purchase.
    if (!res->suc) return hub().addSystemNotice(LIBAO_FAILED_NOTICE);
    // Adds the box to the stored list without a new query and pushes it again, so getLiBaoItems
    // leaves the box out from then on. If no list has been stored yet, only the result window
    // opens.
    if (auto bought = hub().data().get(ClientDataType::LIBAO_LIST_DATA)) {
        bought->add(res->level);
        hub().sendDataToUI(ClientDataType::LIBAO_LIST_DATA, std::move(bought));
    }
    // A gift box is identified by its level and the LIBAO kind, with item id 0; onBuyItem fills
    // the same record the other way round.
    openWindow(BUY_RESULT_WINDOW, {0, res->level, LIBAO});
}

std::vector<dat::CashItemRow> CashShopDataManager::sheetRows(const std::string& kind) {
    std::vector<dat::CashItemRow> rows;
    const auto sheet = dat::sheet(dat::cashItemSheet(kind));
    // Keys must run from 0 without a gap, because the first missing key ends the read: with keys
    // 0, 1 and 3, row 3 would never be seen.
    for (int key = 0;; ++key) {
        const dat::CashItemRow* row = sheet.find(key);
        if (!row) break;
        rows.push_back(*row);
    }
    return rows;
}

CashArticle CashShopDataManager::article(const dat::CashItemRow& row) {
    CashArticle article;
    article.row = row;
    // Gems have a sheet of their own, so they are told apart before the item lookup. An item
    // without a row or bag info keeps an empty name and description and a reqVip of 0.
    if (isStone(row.itemid)) {
        const auto* stone = dat::row(dat::STONE_SHEET, row.itemid);
        article.name = dat::text(stone, &dat::StoneRow::name);
        article.desc = dat::text(stone, &dat::StoneRow::desc);
    } else if (const auto* item = dat::itemRow(row.itemid); item && item->info) {
        article.name = item->infoName();
        article.desc = item->infoDesc();
        article.reqVip = item->info->reqVip;
    }
    return article;
}

// Returns the first match in sheet order. Neither the sale flag nor the gem switch is consulted,
// so it can find an article that getCashItems leaves out.
std::optional<CashArticle> CashShopDataManager::getCashItem(long long itemid, const std::string& kind) {
    for (const dat::CashItemRow& row : sheetRows(kind))
        if (row.itemid == itemid) return article(row);
    return std::nullopt;
}

std::vector<CashArticle> CashShopDataManager::getCashItems(const std::string& kind) {
    std::vector<CashArticle> articles;
    const bool gems = gemsOn();
    for (const dat::CashItemRow& row : sheetRows(kind)) {
        if (!onSale(row) || (isStone(row.itemid) && !gems)) continue;
        articles.push_back(article(row));
    }
    return articles;
}

std::vector<CashArticle> CashShopDataManager::getLiBaoItems() {
    const auto bought = hub().data().get(ClientDataType::LIBAO_LIST_DATA);
    const auto& player = hub().data().player;
    // Without a player the VIP level is taken as 0, which lists boxes up to level 3.
    const int vip = player ? player->vip : 0;
    std::vector<CashArticle> boxes;
    for (const dat::CashItemRow& row : sheetRows(LIBAO)) {
        if (!onSale(row)) continue;
        // Built before the filter because the box's level comes from the item's info, not from the
        // shelf row.
        CashArticle box = article(row);
        // Shows boxes up to three levels above the player's own: at VIP 2 the limit is 6, so level
        // 5 is listed and level 6 is not. Until a bought list is stored, no box is dropped as
        // already bought.
        if ((bought && bought->has(box.reqVip)) || box.reqVip >= vip + 4) continue;
        boxes.push_back(std::move(box));
    }
    return boxes;
}

}  // namespace client::ui::data
