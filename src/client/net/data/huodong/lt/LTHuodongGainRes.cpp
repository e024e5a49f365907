/*
 * Hands out a reference to one function-local static table of the claim result's fields, so the
 * rows are built once and the reference outlives the call.
 */
#include "client/net/data/huodong/lt/LTHuodongGainRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong::lt {

const FieldTable& LTHuodongGainRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(LTHuodongGainRes, id),     RECORD_FIELD(LTHuodongGainRes, ret),
        RECORD_FIELD(LTHuodongGainRes, result), RECORD_FIELD(LTHuodongGainRes, index),
        RECORD_FIELD(LTHuodongGainRes, prizes),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong::lt
