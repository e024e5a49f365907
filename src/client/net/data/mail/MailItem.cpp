/*
 * Turns a mail's age in seconds into text, using the largest unit that fits and rounding down.
 */
#include "client/net/data/mail/MailItem.h"

namespace client::net::data::mail {

std::string MailItem::ageText() const {
    const int seconds = time < 1 ? 1 : time;
    if (seconds < 60) return std::to_string(seconds) + "秒前";
    if (seconds < 3600) return std::to_string(seconds / 60) + "分钟前";
    if (seconds < 86400) return std::to_string(seconds / 3600) + "小时前";
    // Integer division drops the remainder: 7199 seconds reads as 1 hour, 86400 as 1 day.
    return std::to_string(seconds / 86400) + "天前";
}

}  // namespace client::net::data::mail
