#include "client/net/client/handlers/FightProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IFightListener.h"
#include "client/net/data/fight/FightReport.h"

namespace client::net::client::handlers {

FightProcessor::FightProcessor() : AbstractProcessor(ModuleCodes::MOD_FIGHT) {}

void FightProcessor::onInit() {
    registerAction(ACT_FIGHT_RESULT, [this](int a, const Json& d) { handleFightResult(a, d); });
}

void FightProcessor::handleFightResult(int, const Json& data) {
    auto record = decode<data::fight::FightReport>(data);
    if (listenerSet(listener, "onFight")) listener->onFight(std::move(record));
}

}  // namespace client::net::client::handlers
