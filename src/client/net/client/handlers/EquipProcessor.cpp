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
    registerAction(ACTION_OPEN, [this](int a, const Json& d) { handleOpen(a, d); });
    registerAction(ACTION_STRENGTH, [this](int a, const Json& d) { handleStrength(a, d); });
    registerAction(ACTION_UPDATE, [this](int a, const Json& d) { handleUpdate(a, d); });
    registerAction(ACTION_SELL, [this](int a, const Json& d) { handleSell(a, d); });
    registerAction(ACTION_MERGE, [this](int a, const Json& d) { handleMerge(a, d); });
    registerAction(ACTION_OPEN_FRAGMENT_BAG, [this](int a, const Json& d) { handleOpenFragmentBag(a, d); });
    registerAction(ACTION_UPDATE_FRAGMENT, [this](int a, const Json& d) { handleUpdateFragment(a, d); });
    registerAction(ACTION_JINGLIAN, [this](int a, const Json& d) { handleJinglian(a, d); });
    registerAction(ACTION_OPEN_STONE_BAG, [this](int a, const Json& d) { handleOpenStoneBag(a, d); });
    registerAction(ACTION_MERGE_STONE, [this](int a, const Json& d) { handleMergeStone(a, d); });
    registerAction(ACTION_INLAY_STONE, [this](int a, const Json& d) { handleInlayStone(a, d); });
    registerAction(ACTION_UNLAY_STONE, [this](int a, const Json& d) { handleUnlayStone(a, d); });
    registerAction(ACTION_SMELT_EQUIP, [this](int a, const Json& d) { handleSmeltEquip(a, d); });
    registerAction(ACTION_RECART, [this](int a, const Json& d) { handleRecart(a, d); });
}

void EquipProcessor::requestOpenBag() { sendRequest(ACTION_OPEN, Json::object()); }

void EquipProcessor::requestStrength(int teamMember, int memberPos, const std::string& uid) {
    Json payload = Json::object();
    payload["teamMember"] = teamMember;
    payload["memberPos"] = memberPos;
    payload["uid"] = uid;
    sendRequest(ACTION_STRENGTH, payload);
}

void EquipProcessor::requestSellEquip(const Json& equips) {
    Json payload = Json::object();
    payload["equips"] = equips;
    sendRequest(ACTION_SELL, payload);
}

void EquipProcessor::requestMergeFragment(int fragmentId) {
    Json payload = Json::object();
    payload["fragmentId"] = fragmentId;
    sendRequest(ACTION_MERGE, payload);
}

void EquipProcessor::requestOpenFragmentBag() { sendRequest(ACTION_OPEN_FRAGMENT_BAG, Json::object()); }

void EquipProcessor::requestEquipJingLian(const Json& payload) { sendRequest(ACTION_JINGLIAN, payload); }

void EquipProcessor::requestOpenStoneBag() { sendRequest(ACTION_OPEN_STONE_BAG, Json::object()); }

void EquipProcessor::requestMergeStone(int itemid, int quantity) {
    Json payload = Json::object();
    payload["itemid"] = itemid;
    payload["quantity"] = quantity;
    sendRequest(ACTION_MERGE_STONE, payload);
}

void EquipProcessor::requestInlayStone(int stoneid, const std::string& uid, int pos) {
    Json payload = Json::object();
    payload["stoneid"] = stoneid;
    payload["uid"] = uid;
    payload["pos"] = pos;
    sendRequest(ACTION_INLAY_STONE, payload);
}

void EquipProcessor::requestUnlayStone(const std::string& uid, int pos) {
    Json payload = Json::object();
    payload["uid"] = uid;
    payload["pos"] = pos;
    sendRequest(ACTION_UNLAY_STONE, payload);
}

void EquipProcessor::requestSmeltEquip(const Json& equips) {
    Json payload = Json::object();
    payload["equips"] = equips;
    sendRequest(ACTION_SMELT_EQUIP, payload);
}

void EquipProcessor::requestRecast(int teamMember, int memberPos, const std::string& uid, int type) {
    Json payload = Json::object();
    payload["teamMember"] = teamMember;
    payload["memberPos"] = memberPos;
    payload["uid"] = uid;
    payload["type"] = type;
    sendRequest(ACTION_RECART, payload);
}

void EquipProcessor::handleOpen(int, const Json& data) {
    auto record = decode<data::equip::EquipBagData>(data);
    if (listenerSet(listener, "onOpenBag")) listener->onOpenBag(std::move(record));
}

void EquipProcessor::handleStrength(int, const Json& data) {
    auto record = decode<data::equip::EquipData>(data);
    if (listenerSet(listener, "onStrengthResult")) listener->onStrengthResult(std::move(record));
}

void EquipProcessor::handleUpdate(int, const Json& data) {
    auto record = decode<data::equip::EquipData>(data);
    if (listenerSet(listener, "onUpdateEquipInfo")) listener->onUpdateEquipInfo(std::move(record));
}

void EquipProcessor::handleSell(int, const Json& data) {
    auto record = decode<data::equip::EquipSellRes>(data);
    if (listenerSet(listener, "onSellEquip")) listener->onSellEquip(std::move(record));
}

void EquipProcessor::handleMerge(int, const Json& data) {
    if (listenerSet(listener, "onShowMerge")) listener->onShowMerge(data::EcmaConvert::toInt32(member(data, "ret")));
}

void EquipProcessor::handleOpenFragmentBag(int, const Json& data) {
    auto record = decode<data::equip::FragmentBagData>(data);
    if (listenerSet(listener, "onOpenFragmentBag")) listener->onOpenFragmentBag(std::move(record));
}

void EquipProcessor::handleUpdateFragment(int, const Json& data) {
    auto record = decode<data::role::SoulData>(data);
    if (listenerSet(listener, "onUpdateFragmentInfo")) listener->onUpdateFragmentInfo(std::move(record));
}

void EquipProcessor::handleJinglian(int, const Json& data) {
    if (listenerSet(listener, "onReslutJingLIian")) listener->onReslutJingLIian(data);
}

void EquipProcessor::handleOpenStoneBag(int, const Json& data) {
    auto record = decode<data::equip::StoneBagData>(data);
    if (listenerSet(listener, "onOpenStoneBag")) listener->onOpenStoneBag(std::move(record));
}

void EquipProcessor::handleMergeStone(int, const Json& data) {
    auto record = decode<data::equip::MergeStoneRes>(data);
    if (listenerSet(listener, "onMergeStoneRes")) listener->onMergeStoneRes(std::move(record));
}

void EquipProcessor::handleInlayStone(int, const Json& data) {
    auto record = decode<data::equip::EquipData>(data);
    if (listenerSet(listener, "onInlayStoneRes")) listener->onInlayStoneRes(std::move(record));
}

void EquipProcessor::handleUnlayStone(int, const Json& data) {
    auto record = decode<data::equip::EquipData>(data);
    if (listenerSet(listener, "onUnlayStoneRes")) listener->onUnlayStoneRes(std::move(record));
}

void EquipProcessor::handleSmeltEquip(int, const Json& data) {
    auto record = decode<data::equip::EquipSmeltRes>(data);
    if (listenerSet(listener, "onSmeltEquip")) listener->onSmeltEquip(std::move(record));
}

void EquipProcessor::handleRecart(int, const Json& data) {
    if (listenerSet(listener, "onReslutRecart")) listener->onReslutRecart(data);
}

}  // namespace client::net::client::handlers
