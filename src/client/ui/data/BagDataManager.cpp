/*
 * Sends the item requests to the server and applies the replies to the one bag stored in the data
 * centre. Replies and pushes go out through sendDataToUI first and then to whichever hooks are
 * set, so the hooked screens can read the new bag. The count queries read the stored bag on each
 * call and keep no copy. Without a stored bag, some of them ask the server for it, while
 * getItemCount and updateItemCount stay silent.
 */
#include "client/ui/data/BagDataManager.h"

#include "client/common/dat/rows/ItemRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/ItemProcessor.h"
#include "client/net/data/item/ExpCardUseRes.h"
#include "client/net/data/item/ItemBagData.h"
#include "client/net/data/item/LibaoData.h"
#include "client/net/data/message/MessageChatItem.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/ui/data/CommandClient.h"
#include "client/ui/data/OpenWindow.h"

namespace client::ui::data {

namespace {

using game::dataCenter::ClientDataType;

croe::GameHandle& hub() { return croe::GameHandle::getInstance(); }

}  // namespace

std::shared_ptr<net::data::item::ItemBagData> BagDataManager::storedBag() const {
    return hub().data().get(ClientDataType::BAG_DATA);
}

void BagDataManager::requestOpenBag() {
    // The same pattern serves each request here: without a client nothing is sent, and the caller
    // is not told.
    if (auto* client = commandClient("the bag request")) client->modItem().requestOpenBag();
}

void BagDataManager::requestUseItem(int itemid) {
    if (auto* client = commandClient("item use")) client->modItem().requestUseItem(itemid);
}

void BagDataManager::requestOpenBoxes(int itemid, int count) {
    if (auto* client = commandClient("chest opening")) client->modItem().requestOpenBoxes(itemid, count);
}

void BagDataManager::requestUseExpCard(int itemid, int roleid) {
    if (auto* client = commandClient("experience card")) client->modItem().requestUseExpCard(itemid, roleid);
}

void BagDataManager::onOpenBag(std::shared_ptr<ItemBagData> bag) {
    hub().sendDataToUI(ClientDataType::BAG_DATA, bag);
    // The picker reads its stone counts from the stored bag, so it hears of it afterwards.
    if (hooks.stonePickerSetData) hooks.stonePickerSetData(bag);
}

// Patches the stored bag in place, then tells the screens. The order matters: the hooks run after
// the bag has been sent to the UI, and the horn comes last.
void BagDataManager::onItemUpdate(std::shared_ptr<ItemData> item) {
    if (!item) return;
    auto bag = storedBag();
    if (!bag) {
        // A push can come before any bag is stored. The new bag starts with an empty list, which
        // the pushed item can then join.
        bag = std::make_shared<ItemBagData>();
        bag->items.assign({});
    }
    if (ItemData* found = bag->entry(item->itemid)) {
        auto& items = bag->items.value();
        // The found entry points into the list's own storage, so its distance from the start is
        // its index: the third entry gives 2 and erases begin() + 2. After the erase that pointer
        // must not be used.
        if (item->quantity <= 0)
            items.erase(items.begin() + (found - items.data()));
        else
            *found = *item;
    } else if (item->quantity > 0) {
        // A push of 0 or less for an item the bag does not hold adds no entry, though the screens
        // are still told.
        bag->add(*item);
    }
    hub().sendDataToUI(ClientDataType::BAG_DATA, bag);
    if (hooks.stonePickerSetData) hooks.stonePickerSetData(bag);
    if (hooks.useItemWindowUpdate) hooks.useItemWindowUpdate(*item);
    if (hooks.qiYuItemDataChanged) hooks.qiYuItemDataChanged();
    // The world-chat horn's count follows the bag, also down to 0 or below.
    if (auto horn = hub().data().get(ClientDataType::CHAT_ITEM); horn && horn->itemid == item->itemid) {
        // The stored horn item is changed in place and sent again, so that its listeners see the
        // new count.
        horn->quantity = item->quantity;
        hub().sendDataToUI(ClientDataType::CHAT_ITEM, horn);
    }
}

// The loading mark is hidden even when the reply is null, so an empty answer cannot leave it on
// the screen.
void BagDataManager::showResult(const std::shared_ptr<LibaoData>& res, bool tenTimes) {
    if (res) openWindow(OPENED_WINDOW, Opened{res, tenTimes});
    components::Loading::hideLoading();
}

void BagDataManager::onOpenLibao(std::shared_ptr<LibaoData> res) { showResult(res, false); }

void BagDataManager::onOpenBoxes(std::shared_ptr<LibaoData> res) { showResult(res, true); }

void BagDataManager::onUseExpCardRes(std::shared_ptr<ExpCardUseRes> res) {
    components::Loading::showLoading();
    if (res) openWindow(EXP_CARD_RESULT_WINDOW, *res);
}

// A missing bag and a missing entry both give 0; a caller that must tell them apart has to look at
// storedBag.
int BagDataManager::getItemCount(int itemid) const {
    const auto bag = storedBag();
    const ItemData* entry = bag ? bag->entry(itemid) : nullptr;
    return entry ? entry->quantity : 0;
}

// Null has two meanings: the bag holds no such item, or there is no bag yet and a request for it
// has just been sent. The pointer outlives the local handle because the data centre still holds
// the bag.
net::data::item::ItemData* BagDataManager::getItemInBag(int itemid) {
    const auto bag = storedBag();
    if (!bag) {
        requestOpenBag();
        return nullptr;
    }
    return bag->entry(itemid);
}

std::vector<BagDataManager::InheritStone> BagDataManager::getChuanGongJuans() {
    // The request does not hold up the answer: until the bag arrives, the stones are listed with a
    // count of 0.
    if (!storedBag()) requestOpenBag();
    std::vector<InheritStone> stones;
    const auto sheet = common::dat::sheet(common::dat::TESHU_SHEET);
    for (const int id : chuanChengJuanZhous) {
        const common::dat::ItemRow* row = sheet.find(id);
        // A stone without a table row is left out, so the result may be shorter than the list of
        // ids and its positions need not match.
        if (!row) continue;
        const auto bag = storedBag();
        const ItemData* entry = bag ? bag->entry(id) : nullptr;
        stones.push_back({id, row->shownName(), row->shownDesc(), entry ? entry->quantity : 0});
    }
    return stones;
}

// Delta may be negative: an entry of 5 with a delta of -2 becomes 3. An entry that reaches 0 stays
// in the bag, and screens are not told.
void BagDataManager::updateItemCount(int itemid, int delta) {
    const auto bag = storedBag();
    if (ItemData* entry = bag ? bag->entry(itemid) : nullptr) entry->quantity += delta;
}

}  // namespace client::ui::data
