#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::mail {

// The unread-mail count (module 15, action 4).
class MailLen : public ProtoObj {
public:
    // Unread mails, as the server counts them.
    int count = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::mail
