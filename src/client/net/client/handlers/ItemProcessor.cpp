/*
 * Sends item requests and delivers bag, gift pack, card and chest replies to the listener.
 * Owned-item updates take a longer path: handleUpdate looks at the item id, picks the matching
 * record type and then passes it on as a general item.
 */
#include "client/net/client/handlers/ItemProcessor.h"

#include "client/common/enum/ItemType.h"
#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IItemListener.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/equip/EquipData.h"
#include "client/net/data/item/ExpCardUseRes.h"
#include "client/net/data/item/ItemBagData.h"
#include "client/net/data/item/ItemData.h"
#include "client/net/data/item/LibaoData.h"
#include "client/net/data/skill/SkillData.h"

namespace client::net::client::handlers {

ItemProcessor::ItemProcessor() : AbstractProcessor(ModuleCodes::MOD_ITEM) {}

void ItemProcessor::onInit() {
    ROUTE(ACTION_OPEN, listener, onOpenBag);
    // ROUTE fixes the record type from the listener's signature at compile time, but here the type
    // depends on the id inside the packet.
    registerAction(ACTION_UPDATE, &ItemProcessor::handleUpdate);
    ROUTE(ACTION_OPEN_LIBAO, listener, onOpenLibao);
    ROUTE(ACTION_USE_EXPCARD, listener, onUseExpCardRes);
    ROUTE(ACTION_OPEN_BOXES, listener, onOpenBoxes);
}

void ItemProcessor::requestOpenBag() { sendRequest(ACTION_OPEN, Json::object()); }

void ItemProcessor::requestUseItem(int itemid, const Json& data) {
    // The "data" key is sent even when the caller leaves the argument out; its value is then null.
    sendRequest(ACTION_USE, {{"itemid", itemid}, {"data", data}});
}

void ItemProcessor::requestUseExpCard(int itemid, int roleid) {
    sendRequest(ACTION_USE_EXPCARD, {{"itemid", itemid}, {"roleid", roleid}});
}

void ItemProcessor::requestOpenBoxes(int itemid, int count) {
    sendRequest(ACTION_OPEN_BOXES, {{"itemid", itemid}, {"count", count}});
}

void ItemProcessor::handleUpdate(int, const Json& data) {
    if (data.is_null()) return;
    // The item id's group says which kind of owned item this is.
    const long long id = data::EcmaConvert::toInt32(member(data, "itemid"));
    // Held as the base type so that one listener method can take all three kinds; the object
    // behind it keeps its skill or equipment fields.
    std::shared_ptr<data::item::ItemData> record;
    // Skills are tested before equipment, and an id in neither group falls through to a plain
    // ItemData, so a new special kind needs its branch ahead of the final else.
    if (common::enum_::ItemType::isItemASkill(id))
        record = decode<data::skill::SkillData>(data);
    else if (common::enum_::ItemType::isItemAEquip(id))
        record = decode<data::equip::EquipData>(data);
    else
        record = decode<data::item::ItemData>(data);
    if (listenerSet(listener, "onItemUpdate")) listener->onItemUpdate(std::move(record));
}

}  // namespace client::net::client::handlers
