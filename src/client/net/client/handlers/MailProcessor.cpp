/*
 * Sends the mail requests as JSON payloads and, through the routes set up in onInit, passes
 * incoming mail packets to the mail listener. The request methods return nothing: what comes back
 * reaches the listener under the packet's action number.
 */
#include "client/net/client/handlers/MailProcessor.h"

#include <utility>

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IMailListener.h"
#include "client/net/data/mail/MailItem.h"
#include "client/net/data/mail/MailLen.h"
#include "client/net/data/mail/MailList.h"

namespace client::net::client::handlers {

MailProcessor::MailProcessor() : AbstractProcessor(ModuleCodes::MOD_MAIL) {}

void MailProcessor::onInit() {
    ROUTE(ACT_QUERY_MAILS, listener, onMailList);
    ROUTE(ACT_SEND_MAIL, listener, onPushMail);
    ROUTE(ACT_UPDATE_MAIL_LEN, listener, onMailLen);
}

void MailProcessor::requestQueryMails() { sendRequest(ACT_QUERY_MAILS, Json::object()); }

void MailProcessor::requestSendMail(int serverId, int playerId, const std::string& content) {
    sendRequest(ACT_SEND_MAIL, {{"serverid", serverId}, {"playerid", playerId}, {"content", content}});
}

// ACT_GAIN_PRIZE (5) has no route in onInit, so no listener method here reports a claim. The
// callback covers the given-up case alone and is moved into the request.
void MailProcessor::requestQueryPrize(int serverId, int playerId, std::function<void()> onGaveUp) {
    sendRequest(ACT_GAIN_PRIZE, {{"serverid", serverId}, {"playerid", playerId}}, std::move(onGaveUp));
}

}  // namespace client::net::client::handlers
