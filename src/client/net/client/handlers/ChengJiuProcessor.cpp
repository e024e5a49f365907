#include "client/net/client/handlers/ChengJiuProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IChengJiuListener.h"
#include "client/net/data/chengjiu/ChengJiuInfo.h"

namespace client::net::client::handlers {

ChengJiuProcessor::ChengJiuProcessor() : AbstractProcessor(ModuleCodes::MOD_CHENGJIU) {}

void ChengJiuProcessor::onInit() {
    registerAction(ACTION_UPDATE, [this](int a, const Json& d) { handleUpdate(a, d); });
}

void ChengJiuProcessor::handleUpdate(int, const Json& data) {
    auto record = decode<data::chengjiu::ChengJiuInfo>(data);
    if (listenerSet(listener, "onUpdateOne")) listener->onUpdateOne(std::move(record));
}

}  // namespace client::net::client::handlers
