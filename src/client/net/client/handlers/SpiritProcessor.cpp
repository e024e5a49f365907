#include "client/net/client/handlers/SpiritProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/ISpiritListener.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/spirit/SpiritData.h"
#include "client/net/data/spirit/SpiritExchangeRes.h"
#include "client/net/data/spirit/SpiritLearnRes.h"
#include "client/net/data/spirit/SpiritMultiLearnRes.h"
#include "client/net/data/spirit/SpiritPanelData.h"
#include "client/net/data/spirit/SpiritSoulRes.h"

namespace client::net::client::handlers {

SpiritProcessor::SpiritProcessor() : AbstractProcessor(ModuleCodes::MOD_SPIRIT) {}

void SpiritProcessor::onInit() {
    registerAction(ACTION_OPEN, [this](int a, const Json& d) { handleOpen(a, d); });
    registerAction(ACTION_LEVELUP, [this](int a, const Json& d) { handleLevelup(a, d); });
    registerAction(ACTION_QUERY_SOUL, [this](int a, const Json& d) { handleQuerySoul(a, d); });
    registerAction(ACTION_EXCHANGE, [this](int a, const Json& d) { handleExchange(a, d); });
    registerAction(ACTION_LEARN, [this](int a, const Json& d) { handleLearn(a, d); });
    registerAction(ACTION_UPDATE_SPIRIT_INFO, [this](int a, const Json& d) { handleUpdateSpiritInfo(a, d); });
    registerAction(ACTION_MULTI_LEARN, [this](int a, const Json& d) { handleMultiLearn(a, d); });
}

void SpiritProcessor::requestOpenPanel() { sendRequest(ACTION_OPEN, Json::object()); }

void SpiritProcessor::requestLevelUp(int teamMember, int memberPos, const std::string& uid, const Json& consumes) {
    Json payload = Json::object();
    payload["teamMember"] = teamMember;
    payload["memberPos"] = memberPos;
    payload["uid"] = uid;
    payload["consumes"] = consumes;
    sendRequest(ACTION_LEVELUP, payload);
}

void SpiritProcessor::requestQuerySoul() { sendRequest(ACTION_QUERY_SOUL, Json::object()); }

void SpiritProcessor::requestExchangeSpirit(int itemid) {
    Json payload = Json::object();
    payload["itemid"] = itemid;
    sendRequest(ACTION_EXCHANGE, payload);
}

void SpiritProcessor::requestLearnSpirit(int type) {
    Json payload = Json::object();
    payload["type"] = type;
    sendRequest(ACTION_LEARN, payload);
}

void SpiritProcessor::handleOpen(int, const Json& data) {
    auto record = decode<data::spirit::SpiritPanelData>(data);
    if (listenerSet(listener, "onOpen")) listener->onOpen(std::move(record));
}

void SpiritProcessor::handleLevelup(int, const Json& data) {
    // A reply that carries nothing (null, false, 0 or "") means no shell came back.
    auto record = data::EcmaConvert::isEmpty(data) ? nullptr : decode<data::spirit::SpiritData>(data);
    if (listenerSet(listener, "onLevelUp")) listener->onLevelUp(std::move(record));
}

void SpiritProcessor::handleQuerySoul(int, const Json& data) {
    auto record = decode<data::spirit::SpiritSoulRes>(data);
    if (listenerSet(listener, "onQuerySoulRes")) listener->onQuerySoulRes(std::move(record));
}

void SpiritProcessor::handleExchange(int, const Json& data) {
    auto record = decode<data::spirit::SpiritExchangeRes>(data);
    if (listenerSet(listener, "onExchangeSpiritRes")) listener->onExchangeSpiritRes(std::move(record));
}

void SpiritProcessor::handleLearn(int, const Json& data) {
    auto record = decode<data::spirit::SpiritLearnRes>(data);
    if (listenerSet(listener, "onSpiritLearnRes")) listener->onSpiritLearnRes(std::move(record));
}

void SpiritProcessor::handleUpdateSpiritInfo(int, const Json& data) {
    auto record = decode<data::spirit::SpiritData>(data);
    if (listenerSet(listener, "onUpdateSpiritInfo")) listener->onUpdateSpiritInfo(std::move(record));
}

void SpiritProcessor::handleMultiLearn(int, const Json& data) {
    auto record = decode<data::spirit::SpiritMultiLearnRes>(data);
    if (listenerSet(listener, "onSpiritMultiLearnRes")) listener->onSpiritMultiLearnRes(std::move(record));
}

}  // namespace client::net::client::handlers
