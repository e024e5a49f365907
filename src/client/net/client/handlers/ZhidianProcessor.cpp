#include "client/net/client/handlers/ZhidianProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IZhidianListener.h"
#include "client/net/data/huodong/ZhidianGainResult.h"
#include "client/net/data/huodong/ZhidianQueryResult.h"

namespace client::net::client::handlers {

ZhidianProcessor::ZhidianProcessor() : AbstractProcessor(ModuleCodes::MOD_ZHIDIAN) {}

void ZhidianProcessor::onInit() {
    registerAction(ACT_QUERY, [this](int a, const Json& d) { handleQuery(a, d); });
    registerAction(ACT_GAIN, [this](int a, const Json& d) { handleGain(a, d); });
}

void ZhidianProcessor::requestQuery() { sendRequest(ACT_QUERY, Json::object()); }

void ZhidianProcessor::requestGain(int index, int doubling) {
    Json payload = Json::object();
    payload["index"] = index;
    payload["doubling"] = doubling;
    sendRequest(ACT_GAIN, payload);
}

void ZhidianProcessor::handleQuery(int, const Json& data) {
    auto record = decode<data::huodong::ZhidianQueryResult>(data);
    if (listenerSet(listener, "onQueryResult")) listener->onQueryResult(std::move(record));
}

void ZhidianProcessor::handleGain(int, const Json& data) {
    auto record = decode<data::huodong::ZhidianGainResult>(data);
    if (listenerSet(listener, "onGainResult")) listener->onGainResult(std::move(record));
}

}  // namespace client::net::client::handlers
