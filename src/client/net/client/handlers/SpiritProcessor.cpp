/*
 * Sends the shell module's requests and delivers its packets to the spirit listener. Packets are
 * routed directly except for the level-up reply, which passes through handleLevelup because it can
 * come back with nothing to decode. The processor holds no shell data between packets.
 */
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
    ROUTE(ACTION_OPEN, listener, onOpen);
    registerAction(ACTION_LEVELUP, &SpiritProcessor::handleLevelup);
    ROUTE(ACTION_QUERY_SOUL, listener, onQuerySoulRes);
    ROUTE(ACTION_EXCHANGE, listener, onExchangeSpiritRes);
    ROUTE(ACTION_LEARN, listener, onSpiritLearnRes);
    ROUTE(ACTION_UPDATE_SPIRIT_INFO, listener, onUpdateSpiritInfo);
    // ACTION_MULTI_LEARN and ACTION_UPDATE_SPIRIT_INFO are received here but sent by no request
    // method of this class.
    ROUTE(ACTION_MULTI_LEARN, listener, onSpiritMultiLearnRes);
}

// Sends an empty object, {}, which is not the same as the null of a default-built Json.
void SpiritProcessor::requestOpenPanel() { sendRequest(ACTION_OPEN, Json::object()); }

void SpiritProcessor::requestLevelUp(int teamMember, int memberPos, const std::string& uid, const Json& consumes) {
    sendRequest(ACTION_LEVELUP,
                {{"teamMember", teamMember}, {"memberPos", memberPos}, {"uid", uid}, {"consumes", consumes}});
}

void SpiritProcessor::requestQuerySoul() { sendRequest(ACTION_QUERY_SOUL, Json::object()); }

void SpiritProcessor::requestExchangeSpirit(int itemid) { sendRequest(ACTION_EXCHANGE, {{"itemid", itemid}}); }

void SpiritProcessor::requestLearnSpirit(int type) { sendRequest(ACTION_LEARN, {{"type", type}}); }

void SpiritProcessor::handleLevelup(int, const Json& data) {
    // A reply that carries nothing (null, false, 0 or "") means no shell came back.
    auto record = data::EcmaConvert::isEmpty(data) ? nullptr : decode<data::spirit::SpiritData>(data);
    // The listener is told even when the record is null, so onLevelUp has to accept a null
    // pointer. A reply of 0 ends up here as null, where SkillProcessor, which tests for null
    // alone, would try to decode it.
    if (listenerSet(listener, "onLevelUp")) listener->onLevelUp(std::move(record));
}

}  // namespace client::net::client::handlers
