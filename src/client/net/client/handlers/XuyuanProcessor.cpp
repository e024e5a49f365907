#include "client/net/client/handlers/XuyuanProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IXuyuanListener.h"
#include "client/net/data/huodong/XuyuanData.h"
#include "client/net/data/huodong/XuyuanRes.h"

namespace client::net::client::handlers {

XuyuanProcessor::XuyuanProcessor() : AbstractProcessor(ModuleCodes::MOD_XUYUAN) {}

void XuyuanProcessor::onInit() {
    registerAction(ACT_QUERY, [this](int a, const Json& d) { handleQuery(a, d); });
    registerAction(ACT_XUYUAN, [this](int a, const Json& d) { handleXuyuan(a, d); });
}

void XuyuanProcessor::requestQuery() { sendRequest(ACT_QUERY, Json::object()); }

void XuyuanProcessor::requestChangeRole(int role) {
    Json payload = Json::object();
    payload["role"] = role;
    sendRequest(ACT_CHANGE, payload);
}

void XuyuanProcessor::requestXuyuan() { sendRequest(ACT_XUYUAN, Json::object()); }

void XuyuanProcessor::handleQuery(int, const Json& data) {
    auto record = decode<data::huodong::XuyuanData>(data);
    if (listenerSet(listener, "onQueryResult")) listener->onQueryResult(std::move(record));
}

void XuyuanProcessor::handleXuyuan(int, const Json& data) {
    auto record = decode<data::huodong::XuyuanRes>(data);
    if (listenerSet(listener, "onXuyuanResult")) listener->onXuyuanResult(std::move(record));
}

}  // namespace client::net::client::handlers
