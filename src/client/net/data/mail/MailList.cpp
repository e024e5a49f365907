/*
 * Gives the mailbox's field table, whose only row is the list of mails.
 */
#include "client/net/data/mail/MailList.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::mail {

const FieldTable& MailList::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(MailList, mails),
    };
    return TABLE;
}

}  // namespace client::net::data::mail
