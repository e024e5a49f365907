#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/mail/MailItem.h"

namespace client::net::data::mail {

// The mailbox (module 15, action 1).
class MailList : public ProtoObj {
public:
    // The mails in the order shown.
    ArrayObj<MailItem> mails;

    // A new mail goes to the front of the list.
    void pushNew(const MailItem& mail) { mails.value().insert(mails.value().begin(), mail); }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::mail
