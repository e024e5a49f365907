#include "client/game/mod/ModMail.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/game/mod/ModSupport.h"
#include "client/net/data/mail/MailItem.h"
#include "client/net/data/mail/MailLen.h"
#include "client/net/data/mail/MailList.h"

namespace client::game::mod {

using dataCenter::ClientDataType;
using net::data::mail::MailItem;
using net::data::mail::MailList;

void ModMail::onMailList(std::shared_ptr<MailList> data) {
    support::trace("onMailList", *data);
    support::hub().sendDataToUI(ClientDataType::MAIL_DATA, data);
}

void ModMail::onPushMail(std::shared_ptr<MailItem> data) {
    support::trace("onPushMail", *data);
    auto& store = support::data();
    if (auto box = store.getDataByType<MailList>(ClientDataType::MAIL_DATA)) {
        auto& mails = box->mails.value();
        mails.insert(mails.begin(), *data);
    }
    const auto unread = store.getDataByType<int>(ClientDataType::MAIL_NEW_MESSEGE);
    support::hub().sendDataToUI(ClientDataType::MAIL_NEW_MESSEGE, std::make_shared<int>((unread ? *unread : 0) + 1));
}

void ModMail::onMailLen(std::shared_ptr<net::data::mail::MailLen> data) {
    support::hub().sendDataToUI(ClientDataType::MAIL_NEW_MESSEGE, std::make_shared<int>(data->count));
}

}  // namespace client::game::mod
