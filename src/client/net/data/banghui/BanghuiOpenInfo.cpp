/*
 * Picks the text the hub displays for the guild's notice.
 */
#include "client/net/data/banghui/BanghuiOpenInfo.h"

namespace client::net::data::banghui {

std::string BanghuiOpenInfo::noticeText() const {
    // An unset notice and an empty one get the same text; past this line the dereference has a
    // value.
    if (!notice || notice->empty()) return "盟主看起来很懒，什么公告也没有发！";
    return "联盟公告：" + *notice;
}

}  // namespace client::net::data::banghui
