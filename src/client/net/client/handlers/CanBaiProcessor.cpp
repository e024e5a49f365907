#include "client/net/client/handlers/CanBaiProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/ICanBaiListener.h"
#include "client/net/data/huodong/CanBaiQueryResult.h"
#include "client/net/data/huodong/CanBaiSignResult.h"

namespace client::net::client::handlers {

CanBaiProcessor::CanBaiProcessor() : AbstractProcessor(ModuleCodes::MOD_CANBAI) {}

void CanBaiProcessor::onInit() {
    registerAction(ACT_QUERY, [this](int a, const Json& d) { handleQuery(a, d); });
    registerAction(ACT_SIGN, [this](int a, const Json& d) { handleSign(a, d); });
}

void CanBaiProcessor::requestQuery() { sendRequest(ACT_QUERY, Json::object()); }

void CanBaiProcessor::requestSign() { sendRequest(ACT_SIGN, Json::object()); }

void CanBaiProcessor::handleQuery(int, const Json& data) {
    auto record = decode<data::huodong::CanBaiQueryResult>(data);
    if (listenerSet(listener, "onQueryResult")) listener->onQueryResult(std::move(record));
}

void CanBaiProcessor::handleSign(int, const Json& data) {
    auto record = decode<data::huodong::CanBaiSignResult>(data);
    if (listenerSet(listener, "onSignResult")) listener->onSignResult(std::move(record));
}

}  // namespace client::net::client::handlers
