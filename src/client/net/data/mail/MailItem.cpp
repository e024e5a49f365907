#include "client/net/data/mail/MailItem.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::mail {

const FieldTable& MailItem::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(MailItem, type),   RECORD_FIELD(MailItem, serverid), RECORD_FIELD(MailItem, playerid),
        RECORD_FIELD(MailItem, name),   RECORD_FIELD(MailItem, content),  RECORD_FIELD(MailItem, time),
        RECORD_FIELD(MailItem, status),
    };
    return TABLE;
}

std::string MailItem::ageText() const {
    const int seconds = time < 1 ? 1 : time;
    if (seconds < 60) return std::to_string(seconds) + "秒前";
    if (seconds < 3600) return std::to_string(seconds / 60) + "分钟前";
    if (seconds < 86400) return std::to_string(seconds / 3600) + "小时前";
    return std::to_string(seconds / 86400) + "天前";
}

}  // namespace client::net::data::mail
