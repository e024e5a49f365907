#include "client/net/data/huodong/ZhidianQueryResult.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

const FieldTable& ZhidianQueryResult::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ZhidianQueryResult, now),
        RECORD_FIELD(ZhidianQueryResult, zhidians),
    };
    return TABLE;
}

bool ZhidianQueryResult::removeAt(int index) {
    if (zhidians.at(index) == nullptr) return false;
    zhidians.value().erase(zhidians.value().begin() + index);
    return true;
}

}  // namespace client::net::data::huodong
