/*
 * Merges the rebate replies into one kept record and turns that record into the window's rows. A
 * query reply updates the record, decides whether the rebate is open to this player and, if the
 * home button was pressed, opens the window. A claim reply shows the gained items, takes over the
 * claim states and refreshes the open window. The flags gameUIClickbtn and _erciUpdate carry a
 * decision from a request to the reply that follows it.
 */
#include "client/ui/data/CzylDataManager.h"

#include <algorithm>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/CzHuodongProcessor.h"
#include "client/net/data/JsonMember.h"
#include "client/net/data/huodong/cz/CzHuodongGainRes.h"
#include "client/net/data/huodong/cz/CzHuodongQueryRes.h"
#include "client/net/data/item/SimpleItemData.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/CommandClient.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/OpenWindow.h"

namespace client::ui::data {

namespace {

using engine::codec::Json;
using net::data::intOf;
using net::data::memberOf;
using net::data::textOf;

// Counts a missing player as level 0, which is below LV, so the rebate stays closed until the
// player's data is there.
int playerLevel() {
    const auto& player = croe::GameHandle::getInstance().data().player;
    return player ? player->level : 0;
}

std::vector<CzylDataManager::CZYLItemInfo> rewardsOf(const Json& tier) {
    std::vector<CzylDataManager::CZYLItemInfo> items;
    const Json& list = memberOf(tier, "items");
    // A tier without a list of items still gets its row, with no rewards.
    if (!list.is_array()) return items;
    for (const Json& entry : list)
        items.push_back({intOf(entry, "count"), intOf(entry, "id"), intOf(entry, "level"), textOf(entry, "type")});
    return items;
}

// The tiers of one kind keyed by index, ascending, whether they come as an object or a list.
std::vector<std::pair<int, Json>> tiersOf(const Json& actions, const char* kind) {
    std::vector<std::pair<int, Json>> tiers;
    const Json& all = memberOf(actions, kind);
    if (all.is_object()) {
        // Object keys are text, so each is converted to the number that claimValue later compares
        // with.
        for (const auto& [key, tier] : all.items()) tiers.emplace_back(intOf(Json(key)), tier);
        // Sorted as numbers because text order would put "10" before "2".
        std::stable_sort(tiers.begin(), tiers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    } else if (all.is_array()) {
        // In a list the position is the index, starting at 0.
        for (std::size_t i = 0; i < all.size(); ++i) tiers.emplace_back(int(i), all[i]);
    }
    return tiers;
}

}  // namespace

CzylDataManager::CzylDataManager() = default;
CzylDataManager::~CzylDataManager() = default;

void CzylDataManager::requestOpenCZYLWindow(bool isQueryResource) {
    if (auto* client = commandClient("recharge rebate")) client->modCZHuoDong().requestOpenCZHDWindow(isQueryResource);
}

void CzylDataManager::requestCZYLGains(int index, const std::string& type, int huoDongId) {
    if (auto* client = commandClient("recharge rebate claim"))
        client->modCZHuoDong().requestOpenCZHDGain(index, type, huoDongId);
}

void CzylDataManager::requestSetInvId(const std::string& code) {
    if (auto* client = commandClient("invitation code")) client->modCZHuoDong().requestSetInvId(code);
}

// Keeps the first reply as the record and afterwards copies just the changing parts into it, so a
// reply without a description does not wipe the one already held. newRes is the latest reply in
// full.
void CzylDataManager::receiveCZYLResult(std::shared_ptr<net::data::huodong::cz::CzHuodongQueryRes> r) {
    if (!r) return;
    newRes = r;
    if (!res) res = r;
    if (_erciUpdate) {
        _erciUpdate = false;
        res = r;
    }
    // Example: the record has id 7 and a reply brings 8. The description is requested, the flag
    // set and the old record kept; the next reply replaces the record whole, so the ids match and
    // the request is not repeated. A home click stays pending across this return and is served by
    // that second reply.
    if (res->huoDongId != r->huoDongId) {
        // A new activity has begun: its description first.
        requestOpenCZYLWindow(true);
        _erciUpdate = true;
        return;
    }
    // A record without a description has nothing worth keeping, so the whole reply takes its
    // place.
    if (res->resource.is_null() || (res->resource.is_object() && res->resource.empty())) res = r;
    if (res->chargeTotal != r->chargeTotal) {
        res->resultGainInfo = r->resultGainInfo;
        res->chargeTotal = r->chargeTotal;
    }
    if (r->huoDongId > 0 && playerLevel() >= LV) {
        czylOpen = true;
        if (gameUIClickbtn) openCZYLWindow();
    } else {
        czylOpen = false;
        // Forgets the click, so that a later reply does not open the window unasked.
        gameUIClickbtn = false;
    }
}

void CzylDataManager::openFromHome() {
    // Set before the request, as receiveCZYLResult opens the window only if it finds this flag.
    gameUIClickbtn = true;
    requestOpenCZYLWindow(true);
}

void CzylDataManager::openCZYLWindow() {
    if (playerLevel() < LV) return;
    // A window already open is kept; the click then counts as served without a second one.
    if (!_pop.get()) {
        components::Loading::showLoading();
        _pop = openWindow(CZYL_WINDOW);
    }
    gameUIClickbtn = false;
}

void CzylDataManager::removePop() {
    if (auto* window = _pop.get()) window->close();
    _pop = nullptr;
}

ICzylPop* CzylDataManager::pop() const { return _pop.get(); }

// The reply itself is not read for the rewards: they come from currItems, which must hold the
// claimed tier's items by the time the reply arrives.
void CzylDataManager::receiveCZYLGainResult(std::shared_ptr<net::data::huodong::cz::CzHuodongGainRes> r) {
    components::Loading::hideLoading();
    if (!r) return;
    if (r->success && !currItems.empty()) {
        std::vector<net::data::item::SimpleItemData> items;
        for (const CZYLItemInfo& prize : currItems) {
            net::data::item::SimpleItemData item;
            // The two currencies have no item id of their own here; they take -1 and -2, the
            // values DruskManager names GOLD and SILVER.
            item.itemid = prize.type == "yuanBao" ? -1 : prize.type == "yinBi" ? -2 : prize.id;
            item.quantity = prize.count;
            items.push_back(std::move(item));
        }
        components::Loading::showLoading();
        openWindow(BagDataManager::GAINED_ITEMS_WINDOW, items);
        if (res) res->resultGainInfo = r->resultGainInfo;
    }
    // A refused claim drops its rewards, so they cannot be shown for a later one.
    if (!r->success) currItems.clear();
    if (auto* window = _pop.get(); window && res) window->updateListData();
}

// Text shorter than ten characters is used as it is, so an empty time gives an empty date.
std::string CzylDataManager::dateOf(const std::string& time) {
    std::string date = time.substr(0, std::min<std::size_t>(10, time.size()));
    std::replace(date.begin(), date.end(), '-', '.');
    return date;
}

// The first entry with the index decides; a missing record, type or index all read as 0.
int CzylDataManager::claimValue(const std::string& type, int index) const {
    if (!res) return 0;
    const Json& list = memberOf(res->resultGainInfo, type);
    if (!list.is_array()) return 0;
    for (const Json& entry : list)
        if (intOf(entry, "index") == index) return intOf(entry, "value");
    return 0;
}

// The order is fixed: "total" title, time, "total" tiers, "every" title, "every" tiers,
// description. Three "total" and two "every" tiers thus give 1 + 1 + 3 + 1 + 2 + 1 = 9 rows. Each
// row starts as a copy of base, so it carries the dates, activity id and sum itself.
std::vector<CzylDataManager::PrizeDataInfo> CzylDataManager::getCZYLRenderListData() const {
    std::vector<PrizeDataInfo> rows;
    if (!res || !res->resource.is_object() || res->resource.empty()) return rows;
    const Json& info = memberOf(res->resource, "info");
    const Json& actions = memberOf(res->resource, "actions");
    PrizeDataInfo base;
    base.beginTime = dateOf(textOf(info, "beginTime"));
    base.endTime = dateOf(textOf(info, "endTime"));
    base.desc = textOf(info, "desc");
    base.huoDongId = res->huoDongId;
    base.totalCharge = res->chargeTotal;
    auto title = [&](const char* type, bool total) {
        PrizeDataInfo row = base;
        row.type = type;
        row.isTotal = total;
        // Tells the title from a tier of the same type; isTier() relies on it.
        row.isShowTitle = true;
        rows.push_back(std::move(row));
    };
    auto tiers = [&](const char* type, bool total) {
        for (const auto& [index, tier] : tiersOf(actions, type)) {
            PrizeDataInfo row = base;
            row.type = type;
            row.isTotal = total;
            row.index = index;
            row.ybCount = intOf(tier, "cash");
            row.items = rewardsOf(tier);
            row.isLingJiang = claimValue(type, index);
            rows.push_back(std::move(row));
        }
    };
    title("total", true);
    PrizeDataInfo time = base;
    time.type = "time";
    rows.push_back(std::move(time));
    tiers("total", true);
    title("every", false);
    tiers("every", false);
    PrizeDataInfo desc = base;
    desc.type = "desc";
    rows.push_back(std::move(desc));
    return rows;
}

}  // namespace client::ui::data
