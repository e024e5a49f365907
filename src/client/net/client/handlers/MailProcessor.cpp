#include "client/net/client/handlers/MailProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IMailListener.h"
#include "client/net/data/mail/MailItem.h"
#include "client/net/data/mail/MailLen.h"
#include "client/net/data/mail/MailList.h"

namespace client::net::client::handlers {

MailProcessor::MailProcessor() : AbstractProcessor(ModuleCodes::MOD_MAIL) {}

void MailProcessor::onInit() {
    registerAction(ACT_QUERY_MAILS, [this](int a, const Json& d) { handleQueryMails(a, d); });
    registerAction(ACT_SEND_MAIL, [this](int a, const Json& d) { handleSendMail(a, d); });
    registerAction(ACT_UPDATE_MAIL_LEN, [this](int a, const Json& d) { handleUpdateMailLen(a, d); });
}

void MailProcessor::requestQueryMails() { sendRequest(ACT_QUERY_MAILS, Json::object()); }

void MailProcessor::requestSendMail(int serverId, int playerId, const std::string& content) {
    Json payload = Json::object();
    payload["serverid"] = serverId;
    payload["playerid"] = playerId;
    payload["content"] = content;
    sendRequest(ACT_SEND_MAIL, payload);
}

void MailProcessor::requestQueryPrize(int serverId, int playerId) {
    Json payload = Json::object();
    payload["serverid"] = serverId;
    payload["playerid"] = playerId;
    sendRequest(ACT_GAIN_PRIZE, payload);
}

void MailProcessor::handleQueryMails(int, const Json& data) {
    auto record = decode<data::mail::MailList>(data);
    if (listenerSet(listener, "onMailList")) listener->onMailList(std::move(record));
}

void MailProcessor::handleSendMail(int, const Json& data) {
    auto record = decode<data::mail::MailItem>(data);
    if (listenerSet(listener, "onPushMail")) listener->onPushMail(std::move(record));
}

void MailProcessor::handleUpdateMailLen(int, const Json& data) {
    auto record = decode<data::mail::MailLen>(data);
    if (listenerSet(listener, "onMailLen")) listener->onMailLen(std::move(record));
}

}  // namespace client::net::client::handlers
