/*
 * Turns equipment, fragment and stone operations into packets and passes the replies to one
 * listener. The request methods keep no state: each packs its arguments into a JSON object and
 * sends it under an action number. Replies come back through the table built in onInit, mostly
 * decoded straight into the record type that the listener method takes. The fragment merge is the
 * exception and goes through handleMerge.
 */
#include "client/net/client/handlers/EquipProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IEquipListener.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/equip/EquipBagData.h"
#include "client/net/data/equip/EquipData.h"
#include "client/net/data/equip/EquipSellRes.h"
#include "client/net/data/equip/EquipSmeltRes.h"
#include "client/net/data/equip/FragmentBagData.h"
#include "client/net/data/equip/MergeStoneRes.h"
#include "client/net/data/equip/StoneBagData.h"
#include "client/net/data/role/SoulData.h"

namespace client::net::client::handlers {

EquipProcessor::EquipProcessor() : AbstractProcessor(ModuleCodes::MOD_EQUIP) {}

void EquipProcessor::onInit() {
    ROUTE(ACTION_OPEN, listener, onOpenBag);
    ROUTE(ACTION_STRENGTH, listener, onStrengthResult);
    // No request method here sends ACTION_UPDATE or ACTION_UPDATE_FRAGMENT; they are only
    // received.
    ROUTE(ACTION_UPDATE, listener, onUpdateEquipInfo);
    ROUTE(ACTION_SELL, listener, onSellEquip);
    // ROUTE can serve listener methods that take a record, a Json or nothing. onShowMerge takes a
    // bare number, so this reply needs its own handler.
    registerAction(ACTION_MERGE, &EquipProcessor::handleMerge);
    ROUTE(ACTION_OPEN_FRAGMENT_BAG, listener, onOpenFragmentBag);
    ROUTE(ACTION_UPDATE_FRAGMENT, listener, onUpdateFragmentInfo);
    // The listener method's spelling must match the interface exactly, because ROUTE uses it both
    // to form the member pointer and as the name passed to listenerSet.
    ROUTE(ACTION_JINGLIAN, listener, onReslutJingLIian);
    ROUTE(ACTION_OPEN_STONE_BAG, listener, onOpenStoneBag);
    ROUTE(ACTION_MERGE_STONE, listener, onMergeStoneRes);
    ROUTE(ACTION_INLAY_STONE, listener, onInlayStoneRes);
    ROUTE(ACTION_UNLAY_STONE, listener, onUnlayStoneRes);
    ROUTE(ACTION_SMELT_EQUIP, listener, onSmeltEquip);
    ROUTE(ACTION_RECART, listener, onReslutRecart);
}

void EquipProcessor::requestOpenBag() { sendRequest(ACTION_OPEN, Json::object()); }

void EquipProcessor::requestStrength(int teamMember, int memberPos, const std::string& uid) {
    sendRequest(ACTION_STRENGTH, {{"teamMember", teamMember}, {"memberPos", memberPos}, {"uid", uid}});
}

void EquipProcessor::requestSellEquip(const Json& equips) { sendRequest(ACTION_SELL, {{"equips", equips}}); }

void EquipProcessor::requestMergeFragment(int fragmentId) { sendRequest(ACTION_MERGE, {{"fragmentId", fragmentId}}); }

void EquipProcessor::requestOpenFragmentBag() { sendRequest(ACTION_OPEN_FRAGMENT_BAG, Json::object()); }

// Unlike the sell and smelt requests, nothing is wrapped here, so the payload must already be the
// complete body with its own keys.
void EquipProcessor::requestEquipJingLian(const Json& payload) { sendRequest(ACTION_JINGLIAN, payload); }

void EquipProcessor::requestOpenStoneBag() { sendRequest(ACTION_OPEN_STONE_BAG, Json::object()); }

void EquipProcessor::requestMergeStone(int itemid, int quantity) {
    sendRequest(ACTION_MERGE_STONE, {{"itemid", itemid}, {"quantity", quantity}});
}

void EquipProcessor::requestInlayStone(int stoneid, const std::string& uid, int pos) {
    sendRequest(ACTION_INLAY_STONE, {{"stoneid", stoneid}, {"uid", uid}, {"pos", pos}});
}

// No stoneid is sent, so uid and pos alone have to point out the stone to take off.
void EquipProcessor::requestUnlayStone(const std::string& uid, int pos) {
    sendRequest(ACTION_UNLAY_STONE, {{"uid", uid}, {"pos", pos}});
}

// The body has the same shape as in requestSellEquip; the action number alone, 15 instead of 4,
// separates smelting from selling.
void EquipProcessor::requestSmeltEquip(const Json& equips) { sendRequest(ACTION_SMELT_EQUIP, {{"equips", equips}}); }

void EquipProcessor::requestRecast(int teamMember, int memberPos, const std::string& uid, int type) {
    sendRequest(ACTION_RECART, {{"teamMember", teamMember}, {"memberPos", memberPos}, {"uid", uid}, {"type", type}});
}

void EquipProcessor::handleMerge(int, const Json& data) {
    // A reply of {"ret": 5} calls onShowMerge(5). If ret is absent, member yields null and the
    // conversion still runs on it.
    if (listenerSet(listener, "onShowMerge")) listener->onShowMerge(data::EcmaConvert::toInt32(member(data, "ret")));
}

}  // namespace client::net::client::handlers
