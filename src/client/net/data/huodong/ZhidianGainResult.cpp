/*
 * Lists the four fields of a guidance taken. index is a position and npc a table row, so index is
 * the one that fits ZhidianQueryResult::removeAt.
 */
#include "client/net/data/huodong/ZhidianGainResult.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

const FieldTable& ZhidianGainResult::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ZhidianGainResult, index),
        RECORD_FIELD(ZhidianGainResult, npc),
        RECORD_FIELD(ZhidianGainResult, succ),
        RECORD_FIELD(ZhidianGainResult, expGains),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong
