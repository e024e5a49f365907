#include "client/net/client/handlers/CaiQuanProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/ICaiQuanListener.h"
#include "client/net/data/huodong/CaiQuanDoResult.h"
#include "client/net/data/huodong/CaiQuanQueryReuslt.h"

namespace client::net::client::handlers {

CaiQuanProcessor::CaiQuanProcessor() : AbstractProcessor(ModuleCodes::MOD_CAIQUAN) {}

void CaiQuanProcessor::onInit() {
    registerAction(ACT_QUERY, [this](int a, const Json& d) { handleQuery(a, d); });
    registerAction(ACT_DO, [this](int a, const Json& d) { handleDo(a, d); });
}

void CaiQuanProcessor::requestQueryItems() { sendRequest(ACT_QUERY, Json::object()); }

void CaiQuanProcessor::requestCaiQuanAtIndex(int itemPos, const std::string& uid) {
    Json payload = Json::object();
    payload["itemPos"] = itemPos;
    payload["uid"] = uid;
    sendRequest(ACT_DO, payload);
}

void CaiQuanProcessor::handleQuery(int, const Json& data) {
    auto record = decode<data::huodong::CaiQuanQueryReuslt>(data);
    if (listenerSet(listener, "onQueryResult")) listener->onQueryResult(std::move(record));
}

void CaiQuanProcessor::handleDo(int, const Json& data) {
    auto record = decode<data::huodong::CaiQuanDoResult>(data);
    if (listenerSet(listener, "onDoResult")) listener->onDoResult(std::move(record));
}

}  // namespace client::net::client::handlers
