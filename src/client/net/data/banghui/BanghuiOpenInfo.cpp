#include "client/net/data/banghui/BanghuiOpenInfo.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

const FieldTable& BanghuiOpenInfo::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BanghuiOpenInfo, banghui_id),  RECORD_FIELD(BanghuiOpenInfo, level),
        RECORD_FIELD(BanghuiOpenInfo, exp),         RECORD_FIELD(BanghuiOpenInfo, name),
        RECORD_FIELD(BanghuiOpenInfo, memberCount), RECORD_FIELD(BanghuiOpenInfo, notice),
        RECORD_FIELD(BanghuiOpenInfo, myrank),      RECORD_FIELD(BanghuiOpenInfo, events),
    };
    return TABLE;
}

std::string BanghuiOpenInfo::noticeText() const {
    if (!notice || notice->empty()) return "盟主看起来很懒，什么公告也没有发！";
    return "联盟公告：" + *notice;
}

}  // namespace client::net::data::banghui
