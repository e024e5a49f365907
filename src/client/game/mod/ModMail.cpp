/*
 * Keeps the mailbox and the unread count in step with the server. A full list is pushed as it
 * comes, a single new mail is merged into the stored state, and a length reply sets the count
 * directly.
 */
#include "client/game/mod/ModMail.h"

#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/mod/ModRow.h"
#include "client/net/data/mail/MailItem.h"
#include "client/net/data/mail/MailLen.h"
#include "client/net/data/mail/MailList.h"

namespace client::game::mod {

using dataCenter::ClientDataType;
using net::data::mail::MailItem;
using net::data::mail::MailList;

namespace {

void addToMailbox(const std::shared_ptr<MailItem>& mail) {
    auto& store = support::data();
    // Without a stored mailbox the mail is not kept here, but the unread count below still goes
    // up.
    if (auto box = store.get(ClientDataType::MAIL_DATA)) {
        auto& mails = box->mails.value();
        mails.insert(mails.begin(), *mail);
    }
    // A missing count is taken as 0, so the first mail gives 1 and a stored 4 becomes 5.
    const auto unread = store.get(ClientDataType::MAIL_NEW_MESSEGE);
    support::hub().sendDataToUI(ClientDataType::MAIL_NEW_MESSEGE, std::make_shared<int>((unread ? *unread : 0) + 1));
}

// Sends the server's count as it is, adding nothing to the stored one.
void pushUnread(const std::shared_ptr<net::data::mail::MailLen>& len) {
    support::hub().sendDataToUI(ClientDataType::MAIL_NEW_MESSEGE, std::make_shared<int>(len->count));
}

}  // namespace

MOD_ROW(ModMail, onMailList, trace(), push(ClientDataType::MAIL_DATA));
MOD_ROW(ModMail, onPushMail, trace(), call(&addToMailbox));
MOD_ROW(ModMail, onMailLen, call(&pushUnread));

}  // namespace client::game::mod
