/*
 * Only listens: it has no request methods, and its single route passes one changed title to the
 * listener, which therefore has to cope with an update it did not ask for.
 */
#include "client/net/client/handlers/ChengJiuProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IChengJiuListener.h"
#include "client/net/data/chengjiu/ChengJiuInfo.h"

namespace client::net::client::handlers {

ChengJiuProcessor::ChengJiuProcessor() : AbstractProcessor(ModuleCodes::MOD_CHENGJIU) {}

void ChengJiuProcessor::onInit() { ROUTE(ACTION_UPDATE, listener, onUpdateOne); }

}  // namespace client::net::client::handlers
