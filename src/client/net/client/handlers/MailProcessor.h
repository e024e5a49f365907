#pragma once

#include <functional>
#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class IMailListener;
}

namespace client::net::client::handlers {

// The mail module (15): the mailbox, messages to other players, new-mail pushes and prize claims.
class MailProcessor : public AbstractProcessor {
public:
    static constexpr int ACT_QUERY_MAILS = 1;
    static constexpr int ACT_SEND_MAIL = 2;
    static constexpr int ACT_UPDATE_MAIL_LEN = 4;
    static constexpr int ACT_GAIN_PRIZE = 5;

    MailProcessor();

    Link<listeners::IMailListener> listener{links_, "MailProcessor::listener"};

    void requestQueryMails();
    void requestSendMail(int serverId, int playerId, const std::string& content);
    // A system mail's prize; `onGaveUp` runs when the post is given up.
    void requestQueryPrize(int serverId, int playerId, std::function<void()> onGaveUp = {});

protected:
    void onInit() override;
};

}  // namespace client::net::client::handlers
