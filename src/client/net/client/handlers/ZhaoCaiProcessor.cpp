#include "client/net/client/handlers/ZhaoCaiProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IZhaoCaiListener.h"
#include "client/net/data/huodong/ZhaoCaiMessege.h"
#include "client/net/data/huodong/ZhaoCaiRes.h"
#include "client/net/data/huodong/ZhaoCaiResult.h"

namespace client::net::client::handlers {

ZhaoCaiProcessor::ZhaoCaiProcessor() : AbstractProcessor(ModuleCodes::MOD_ZHAOCAI) {}

void ZhaoCaiProcessor::onInit() {
    registerAction(ACT_REQUEST_QUERY, [this](int a, const Json& d) { handleRequestQuery(a, d); });
    registerAction(ACT_REQUEST_YBRESULT, [this](int a, const Json& d) { handleRequestYbresult(a, d); });
    registerAction(ACT_NOTICE_ROLLMESSAGE, [this](int a, const Json& d) { handleNoticeRollmessage(a, d); });
}

void ZhaoCaiProcessor::requestQuery() { sendRequest(ACT_REQUEST_QUERY, Json::object()); }

void ZhaoCaiProcessor::requestZhaoCai() { sendRequest(ACT_REQUEST_YBRESULT, Json::object()); }

void ZhaoCaiProcessor::handleRequestQuery(int, const Json& data) {
    auto record = decode<data::huodong::ZhaoCaiRes>(data);
    if (listenerSet(listener, "onQueryResult")) listener->onQueryResult(std::move(record));
}

void ZhaoCaiProcessor::handleRequestYbresult(int, const Json& data) {
    auto record = decode<data::huodong::ZhaoCaiResult>(data);
    if (listenerSet(listener, "onZhaoCaiResult")) listener->onZhaoCaiResult(std::move(record));
}

void ZhaoCaiProcessor::handleNoticeRollmessage(int, const Json& data) {
    auto record = decode<data::huodong::ZhaoCaiMessege>(data);
    if (listenerSet(listener, "onZhaoCaiMessege")) listener->onZhaoCaiMessege(std::move(record));
}

}  // namespace client::net::client::handlers
