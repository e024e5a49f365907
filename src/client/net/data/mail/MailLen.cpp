/*
 * Gives the single-row field table of the unread count, built on the first call.
 */
#include "client/net/data/mail/MailLen.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::mail {

const FieldTable& MailLen::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(MailLen, count),
    };
    return TABLE;
}

}  // namespace client::net::data::mail
