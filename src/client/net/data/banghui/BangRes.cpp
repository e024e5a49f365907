/*
 * Carries one integer whose meaning depends on the action that was answered.
 */
#include "client/net/data/banghui/BangRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

const FieldTable& BangRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BangRes, value),
    };
    return TABLE;
}

}  // namespace client::net::data::banghui
