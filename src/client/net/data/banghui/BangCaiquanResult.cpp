#include "client/net/data/banghui/BangCaiquanResult.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

const FieldTable& BangCaiquanResult::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BangCaiquanResult, win),           RECORD_FIELD(BangCaiquanResult, attacker),
        RECORD_FIELD(BangCaiquanResult, prizeType),     RECORD_FIELD(BangCaiquanResult, my_chuquan),
        RECORD_FIELD(BangCaiquanResult, other_chuquan),
    };
    return TABLE;
}

std::string_view BangCaiquanResult::throwName(int chuquan) {
    switch (chuquan) {
        case ROCK:
            return "石头";
        case SCISSORS:
            return "剪刀";
        case PAPER:
            return "布";
        default:
            return "";
    }
}

}  // namespace client::net::data::banghui
