/*
 * Routes the dungeon module's packets to its listener and turns the screens' requests into
 * commands. Handlers are registered in onInit, which the base class's init calls, so no action is
 * handled before the processor has been registered with its client.
 */
#include "client/idea/fb/protocol/FBProcessor.h"

#include "client/idea/fb/protocol/FBData.h"
#include "client/idea/fb/protocol/FBSubData.h"
#include "client/idea/fb/protocol/FBSubMission.h"
#include "client/idea/fb/protocol/IFBListener.h"
#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "engine/core/Trace.h"

namespace client::idea::fb::protocol {

FBProcessor::FBProcessor() : AbstractProcessor(net::client::ModuleCodes::MOD_FB) {}

void FBProcessor::onInit() {
    ROUTE(ACT_OPEN, listener, onUpdateAll);
    ROUTE(ACT_QUERY, listener, onQuerySubFBResult);
    ROUTE(ACT_UPDATE_MISSION, listener, onUpdateMission);
    // The reset's outcome reaches the screens through other packets; its own reply only leaves a trace.
    registerAction(ACT_RESET, [](int, const Json&) { engine::core::Trace::write(RESET_TRACE); });
}

void FBProcessor::requestOpen() { sendRequest(ACT_OPEN, Json::object()); }

void FBProcessor::requestQuery(int fbId) { sendRequest(ACT_QUERY, {{"id", fbId}}); }

// Sends only the command: onInit registers no handler for ACT_FIGHT, so a packet of this module
// with that action would just be traced as unknown.
void FBProcessor::requestFight(int chapter, int mission) {
    sendRequest(ACT_FIGHT, {{"chapter", chapter}, {"mission", mission}});
}

void FBProcessor::requestReset(int fbId) { sendRequest(ACT_RESET, {{"id", fbId}}); }

}  // namespace client::idea::fb::protocol
