/*
 * Sends the module's query, role change and draw requests, and routes the query and draw replies
 * to the listener.
 */
#include "client/net/client/handlers/XuyuanProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IXuyuanListener.h"
#include "client/net/data/huodong/XuyuanData.h"
#include "client/net/data/huodong/XuyuanRes.h"

namespace client::net::client::handlers {

XuyuanProcessor::XuyuanProcessor() : AbstractProcessor(ModuleCodes::MOD_XUYUAN) {}

void XuyuanProcessor::onInit() {
    ROUTE(ACT_QUERY, listener, onQueryResult);
    ROUTE(ACT_XUYUAN, listener, onXuyuanResult);
}

void XuyuanProcessor::requestQuery() { sendRequest(ACT_QUERY, Json::object()); }

// ACT_CHANGE has no route in onInit, so the listener gets no callback from this class under that
// number.
void XuyuanProcessor::requestChangeRole(int role) { sendRequest(ACT_CHANGE, {{"role", role}}); }

void XuyuanProcessor::requestXuyuan() { sendRequest(ACT_XUYUAN, Json::object()); }

}  // namespace client::net::client::handlers
