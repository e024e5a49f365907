/*
 * Runs the client's side of the stakes game: it holds the current offer, checks that the player
 * owns the stake, sends the throw and passes the results on. A round starts with an offer, goes on
 * with openThrowWindow, which fixes the pair's index, and then throwAt, which copies the offer
 * before sending. The copy matters because a new offer can replace the current one while the
 * result still has to be matched with the pair that was staked. The time of the throw is kept with
 * it and delays the showing of an offer that follows closely.
 */
#include "client/ui/data/CaiQuanDataManager.h"

#include <utility>

#include "client/common/dat/Sheet.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/common/enum/ItemType.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/CaiQuanProcessor.h"
#include "client/net/data/ArrivalClock.h"
#include "client/net/data/equip/EquipBagData.h"
#include "client/net/data/equip/EquipData.h"
#include "client/net/data/huodong/CaiQuanDoResult.h"
#include "client/net/data/huodong/CaiQuanPairData.h"
#include "client/net/data/huodong/CaiQuanQueryReuslt.h"
#include "client/net/data/item/ItemBagData.h"
#include "client/net/data/item/ItemData.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/skill/SkillBagData.h"
#include "client/net/data/skill/SkillData.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/CommandClient.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/OpenWindow.h"
#include "client/ui/data/SkillDataManager.h"

namespace client::ui::data {

namespace {

using common::enum_::ItemType;
using game::dataCenter::ClientDataType;
namespace huodong = net::data::huodong;

croe::GameHandle& hub() { return croe::GameHandle::getInstance(); }
game::dataCenter::DataCenter& centre() { return hub().data(); }

// The bag a stake of this id is taken from.
enum class Bag { NONE, EQUIP, ITEM, SKILL };

// Maps an item id to its bag by the item's kind; two kinds share the item bag. An id without a
// kind, or of a kind that cannot be staked, gives NONE, which the callers treat as nothing owned
// and nothing to request.
Bag bagOf(int itemId) {
    const auto kind = ItemType::getItemTypeByItemid(itemId);
    if (!kind) return Bag::NONE;
    if (*kind == ItemType::ZhuangBei()) return Bag::EQUIP;
    if (*kind == ItemType::Skill()) return Bag::SKILL;
    if (*kind == ItemType::FuZhu() || *kind == ItemType::TeShu()) return Bag::ITEM;
    return Bag::NONE;
}

// The stake piece: the first unworn piece of that id of strength at most 1.
std::shared_ptr<net::data::equip::EquipData> stakeEquip(int itemId) {
    // Gives null both when the equipment manager is not there and when no piece fits, so callers
    // need only one test.
    return centre().equipData ? centre().equipData->getEquipDataByItemId(itemId, 1, -1) : nullptr;
}
// The stake skill: an unused copy of level at most 1.
std::shared_ptr<net::data::skill::SkillData> stakeSkill(int itemId) {
    return centre().skillData ? centre().skillData->getSkillData(itemId, 1, -1) : nullptr;
}

// Asks for the bag to be sent again; the answer comes later, so the stored bag is unchanged on
// return.
void requestBag(Bag bag) {
    switch (bag) {
        case Bag::EQUIP:
            if (centre().equipData) centre().equipData->requestOpenBag();
            break;
        case Bag::ITEM:
            centre().bagData->requestOpenBag();
            break;
        case Bag::SKILL:
            if (centre().skillData) centre().skillData->requestOpenBag();
            break;
        case Bag::NONE:
            break;
    }
}

}  // namespace

CaiQuanDataManager& caiQuanData() { return hub().data().manager<CaiQuanDataManager>(); }

CaiQuanDataManager::CaiQuanDataManager() = default;
CaiQuanDataManager::~CaiQuanDataManager() = default;

// The two currencies are named first, as they have no bag. Other ids take their name from the item
// table, and an id without a bag or a table row comes back as its digits, so there is always
// something to show.
std::string CaiQuanDataManager::getItemName(int itemId) {
    if (itemId == SILVER) return "银币";
    if (itemId == GOLD) return "元宝";
    if (bagOf(itemId) != Bag::NONE) {
        if (const auto* row = common::dat::itemRow(itemId)) {
            if (bagOf(itemId) == Bag::ITEM) return row->infoName();
            return row->name.value_or("");
        }
    }
    return std::to_string(itemId);
}

bool CaiQuanDataManager::hasItemWithLevel1(int itemId, int count) {
    const auto& player = centre().player;
    // Before the player record exists, either currency counts as not owned. The comparison
    // includes equality: holding 100 is enough for a stake of 100.
    if (itemId == SILVER) return player && player->yinbi >= count;
    if (itemId == GOLD) return player && player->yuanbao >= count;
    switch (bagOf(itemId)) {
        case Bag::EQUIP: {
            const auto equip = stakeEquip(itemId);
            return equip && equip->quantity >= count;
        }
        case Bag::ITEM:
            return centre().bagData->getItemCount(itemId) >= count;
        case Bag::SKILL:
            return stakeSkill(itemId) != nullptr;
        case Bag::NONE:
            break;
    }
    return false;
}

// A value means that the stake can be thrown; nullopt means that there is no fitting piece or that
// it carries no uid. Money has no piece to look up and is answered at once.
std::optional<std::string> CaiQuanDataManager::getItemUid(int itemId) {
    if (isItemMoney(itemId)) return std::string();
    switch (bagOf(itemId)) {
        case Bag::EQUIP:
            if (const auto equip = stakeEquip(itemId); equip && equip->uid) return *equip->uid;
            break;
        case Bag::ITEM:
            // Asking for the item also requests the bag when none is stored, so a first try may
            // give nullopt and a later one succeed.
            if (const auto* item = centre().bagData->getItemInBag(itemId); item && item->uid) return *item->uid;
            break;
        case Bag::SKILL:
            if (const auto skill = stakeSkill(itemId); skill && skill->uid) return *skill->uid;
            break;
        case Bag::NONE:
            break;
    }
    return std::nullopt;
}

// Works back from the result to the throw the host must have made. Any outcome other than WON or
// EVEN counts as a loss for the player.
int CaiQuanDataManager::hostThrow(int playerThrow, int outcome) {
    if (outcome == WON) return beatenBy(playerThrow);
    if (outcome == EVEN) return playerThrow;
    return beats(playerThrow);
}

// Looks up the chosen index in the current offer, so the answer changes when a new offer arrives
// or another pair is opened; null before the first offer.
const huodong::CaiQuanPairData* CaiQuanDataManager::getCurrentCaiQuanData() const {
    return _itemsData ? _itemsData->pair(caiQuanItemIndex) : nullptr;
}

// The same index in the copy made at the last throw; null when no offer has been copied.
const huodong::CaiQuanPairData* CaiQuanDataManager::getCachedCaiQuanData() const {
    return _itemsDataCache ? _itemsDataCache->pair(caiQuanItemIndex) : nullptr;
}

// Copies the offer's object instead of sharing it, so the copy is a separate object from the one
// the UI was given. The time noted here is what onUpdateQueryResult measures against.
void CaiQuanDataManager::cacheCaiQuanData() {
    _lastCaiQuanTimer = net::data::ArrivalClock::nowMs();
    _itemsDataCache = _itemsData ? std::make_shared<huodong::CaiQuanQueryReuslt>(*_itemsData) : nullptr;
}

// The third row needs both a filled pair2 and VIP level 4: with the pair filled, level 3 gives 2
// rows and level 4 gives 3.
int CaiQuanDataManager::filledRows(const huodong::CaiQuanQueryReuslt& offer, int vipLevel) {
    return offer.pair2.fromId != 0 && vipLevel >= 4 ? 3 : 2;
}

void CaiQuanDataManager::requestQueryItems() {
    if (auto* client = commandClient("stakes offer")) client->modCaiquan().requestQueryItems();
}

// Each bag is tested by itself, so one that is already stored is not requested again.
void CaiQuanDataManager::requestMissingBags() {
    if (!centre().get(ClientDataType::EQUIP_BAG_DATA)) requestBag(Bag::EQUIP);
    if (!centre().get(ClientDataType::BAG_DATA)) requestBag(Bag::ITEM);
    if (!centre().get(ClientDataType::SKILL_BAG_DATA)) requestBag(Bag::SKILL);
}

void CaiQuanDataManager::openThrowWindow(int index) {
    // The index is set before the window opens, so that the window can already read the chosen
    // pair.
    caiQuanItemIndex = index;
    _throwWindow = openWindow(THROW_WINDOW);
}

// Gives true once the stake has been found and the throw handed on. When it is refused, the player
// gets a notice, the window stays open and the cached offer is left as it was, but the throw's
// code has already been noted.
bool CaiQuanDataManager::throwAt(int code) {
    lastCaiQuan = code;
    const auto* pair = getCurrentCaiQuanData();
    const auto uid = pair ? getItemUid(pair->fromId) : std::nullopt;
    if (!uid) {
        hub().addSystemNotice(NO_ITEM_NOTICE);
        return false;
    }
    // The copy has to be made before the request goes out, because onCaiQuanResult reads the
    // staked pair from it.
    cacheCaiQuanData();
    // The handle gives null when there is no window to close; clearing it afterwards keeps a later
    // offer from closing the window again.
    if (auto* window = _throwWindow.get()) window->closeWindow();
    _throwWindow = {};
    if (auto* client = commandClient("stakes throw"))
        client->modCaiquan().requestCaiQuanAtIndex(caiQuanItemIndex, *uid);
    return true;
}

void CaiQuanDataManager::onUpdateQueryResult(std::shared_ptr<huodong::CaiQuanQueryReuslt> result) {
    // Compares the pointers, not the contents: the same object again is ignored, while a new one
    // with equal values is taken.
    if (!result || result == _itemsData) return;
    // An open throw window belongs to the offer being replaced, so it is closed before the new one
    // is stored.
    if (auto* window = _throwWindow.get()) window->closeWindow();
    _throwWindow = {};
    _itemsData = std::move(result);
    // Without an earlier throw there is no time to compare, and the offer is sent on with a delay
    // of 0. An offer exactly OFFER_AFTER_THROW_MS after the throw is no longer held back.
    const bool justThrown =
        _lastCaiQuanTimer && net::data::ArrivalClock::nowMs() - *_lastCaiQuanTimer < OFFER_AFTER_THROW_MS;
    hub().sendDataToUI(ClientDataType::CAI_QUAN_DATA, _itemsData, justThrown ? OFFER_DELAY_MS : 0);
}

void CaiQuanDataManager::onCaiQuanResult(std::shared_ptr<huodong::CaiQuanDoResult> result) {
    if (!result || !result->success) return;
    // The staked pair is read from the copy, since the current offer may already be the next one.
    // Only the bag the stake came from is requested, and a money stake requests none.
    if (const auto* staked = getCachedCaiQuanData()) requestBag(bagOf(staked->fromId));
    // Stored before the result is sent on, so that a receiver can already read it, and before the
    // pointer is moved away.
    lastResult = result->rand;
    hub().sendDataToUI(ClientDataType::CAI_QUAN_RESULT, std::move(result));
}

}  // namespace client::ui::data
