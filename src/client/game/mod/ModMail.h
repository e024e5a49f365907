#pragma once

#include "client/net/client/listeners/IMailListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the mail module: the mailbox under "MailData" and the unread count under
// "mailNewMessege" (an int). Holds no state.
class ModMail : public engine::core::Trackable, public net::client::listeners::IMailListener {
public:
    void onMailList(std::shared_ptr<net::data::mail::MailList> data) override;
    // A new mail joins the front of the stored mailbox (in place, not pushed again) and adds
    // one to the unread count.
    void onPushMail(std::shared_ptr<net::data::mail::MailItem> data) override;
    void onMailLen(std::shared_ptr<net::data::mail::MailLen> data) override;
};

}  // namespace client::game::mod
