#include "client/idea/fb/protocol/FBProcessor.h"

#include "client/idea/fb/protocol/FBData.h"
#include "client/idea/fb/protocol/FBSubData.h"
#include "client/idea/fb/protocol/FBSubMission.h"
#include "client/idea/fb/protocol/IFBListener.h"
#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "engine/core/Trace.h"

namespace client::idea::fb::protocol {

using net::client::handlers::decode;

FBProcessor::FBProcessor() : AbstractProcessor(net::client::ModuleCodes::MOD_FB) {}

void FBProcessor::onInit() {
    registerAction(ACT_OPEN, [this](int a, const Json& d) { handleOpen(a, d); });
    registerAction(ACT_QUERY, [this](int a, const Json& d) { handleQuery(a, d); });
    registerAction(ACT_UPDATE_MISSION, [this](int a, const Json& d) { handleUpdateMission(a, d); });
    // The reset's outcome reaches the screens through other packets; its own reply only leaves a trace.
    registerAction(ACT_RESET, [](int, const Json&) { engine::core::Trace::write(RESET_TRACE); });
}

void FBProcessor::requestOpen() { sendRequest(ACT_OPEN, Json::object()); }

void FBProcessor::requestQuery(int fbId) {
    Json payload = Json::object();
    payload["id"] = fbId;
    sendRequest(ACT_QUERY, payload);
}

void FBProcessor::requestFight(int chapter, int mission) {
    Json payload = Json::object();
    payload["chapter"] = chapter;
    payload["mission"] = mission;
    sendRequest(ACT_FIGHT, payload);
}

void FBProcessor::requestReset(int fbId) {
    Json payload = Json::object();
    payload["id"] = fbId;
    sendRequest(ACT_RESET, payload);
}

void FBProcessor::handleOpen(int, const Json& data) {
    auto record = decode<FBData>(data);
    if (listenerSet(listener, "onUpdateAll")) listener->onUpdateAll(std::move(record));
}

void FBProcessor::handleQuery(int, const Json& data) {
    auto record = decode<FBSubData>(data);
    if (listenerSet(listener, "onQuerySubFBResult")) listener->onQuerySubFBResult(std::move(record));
}

void FBProcessor::handleUpdateMission(int, const Json& data) {
    auto record = decode<FBSubMission>(data);
    if (listenerSet(listener, "onUpdateMission")) listener->onUpdateMission(std::move(record));
}

}  // namespace client::idea::fb::protocol
