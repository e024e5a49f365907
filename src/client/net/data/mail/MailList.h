#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/mail/MailItem.h"

namespace client::net::data::mail {

// The mailbox (module 15, action 1).
class MailList : public ProtoObj {
public:
    RECORD(MailList);
    // The mails in the order shown.
    FIELD(ArrayObj<MailItem>, mails);

    // A new mail goes to the front of the list.
    void pushNew(const MailItem& mail) { mails.value().insert(mails.value().begin(), mail); }
};

}  // namespace client::net::data::mail
