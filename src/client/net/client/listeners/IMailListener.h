#pragma once

#include <memory>

namespace client::net::data::mail {
class MailItem;
class MailLen;
class MailList;
}  // namespace client::net::data::mail

namespace client::net::client::listeners {

// The replies of module 15. Records are fresh per packet; a listener may keep them.
class IMailListener {
public:
    virtual ~IMailListener() = default;
    // The mailbox (action 1).
    virtual void onMailList(std::shared_ptr<data::mail::MailList> data) = 0;
    // One new mail (also the reply to sending one) (action 2).
    virtual void onPushMail(std::shared_ptr<data::mail::MailItem> data) = 0;
    // Number of new mails (action 4).
    virtual void onMailLen(std::shared_ptr<data::mail::MailLen> data) = 0;
};

}  // namespace client::net::client::listeners
