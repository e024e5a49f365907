#include "client/net/client/handlers/ChijiProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IChiJiListener.h"
#include "client/net/data/huodong/ChiJiRes.h"

namespace client::net::client::handlers {

ChijiProcessor::ChijiProcessor() : AbstractProcessor(ModuleCodes::MOD_CHIJI) {}

void ChijiProcessor::onInit() {
    registerAction(ACT_QUERY, [this](int a, const Json& d) { handleQuery(a, d); });
    registerAction(ACT_EAT, [this](int a, const Json& d) { handleEat(a, d); });
}

void ChijiProcessor::requestQuery() { sendRequest(ACT_QUERY, Json::object()); }

void ChijiProcessor::requestEat() { sendRequest(ACT_EAT, Json::object()); }

void ChijiProcessor::handleQuery(int, const Json& data) {
    auto record = decode<data::huodong::ChiJiRes>(data);
    if (listenerSet(listener, "onQueryResult")) listener->onQueryResult(std::move(record));
}

void ChijiProcessor::handleEat(int, const Json& data) {
    auto record = decode<data::huodong::ChiJiRes>(data);
    if (listenerSet(listener, "onEatResult")) listener->onEatResult(std::move(record));
}

}  // namespace client::net::client::handlers
