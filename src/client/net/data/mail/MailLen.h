#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::mail {

// The unread-mail count (module 15, action 4).
class MailLen : public ProtoObj {
public:
    RECORD(MailLen);
    // Unread mails, as the server counts them.
    FIELD(int, count, 0);
};

}  // namespace client::net::data::mail
