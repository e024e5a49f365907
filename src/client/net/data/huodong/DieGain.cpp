/*
 * Builds the field table of a dice-board gains record; its single entry is gains.
 */
#include "client/net/data/huodong/DieGain.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

const FieldTable& DieGain::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(DieGain, gains),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong
