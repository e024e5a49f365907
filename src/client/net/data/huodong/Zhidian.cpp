/*
 * Lists a guidance's three fields. id is the master's row, not the list position that
 * ZhidianQueryResult::removeAt takes.
 */
#include "client/net/data/huodong/Zhidian.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

const FieldTable& Zhidian::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(Zhidian, id),
        RECORD_FIELD(Zhidian, exp),
        RECORD_FIELD(Zhidian, time),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong
