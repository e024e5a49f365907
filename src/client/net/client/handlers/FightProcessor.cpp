/*
 * Receives fight reports and passes them to the listener; it sends nothing itself, so the single
 * route in onInit is its whole job.
 */
#include "client/net/client/handlers/FightProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IFightListener.h"
#include "client/net/data/fight/FightReport.h"

namespace client::net::client::handlers {

FightProcessor::FightProcessor() : AbstractProcessor(ModuleCodes::MOD_FIGHT) {}

void FightProcessor::onInit() { ROUTE(ACT_FIGHT_RESULT, listener, onFight); }

}  // namespace client::net::client::handlers
