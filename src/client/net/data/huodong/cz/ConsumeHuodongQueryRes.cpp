#include "client/net/data/huodong/cz/ConsumeHuodongQueryRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong::cz {

const FieldTable& ConsumeHuodongQueryRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ConsumeHuodongQueryRes, remain),
        RECORD_FIELD(ConsumeHuodongQueryRes, consume),
        RECORD_FIELD(ConsumeHuodongQueryRes, nodes),
    };
    return TABLE;
}

bool ConsumeHuodongQueryRes::markFetched(int amount) {
    for (ConsumeHuodongItem& node : nodes) {
        if (node.amount == amount) {
            node.fetched = 1;
            return true;
        }
    }
    return false;
}

}  // namespace client::net::data::huodong::cz
