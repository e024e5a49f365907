/*
 * Supplies the table with result and err_msg, which LoginRes also takes as the start of its own.
 */
#include "client/net/data/account/ErrorCode.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::account {

const FieldTable& ErrorCode::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ErrorCode, result),
        RECORD_FIELD(ErrorCode, err_msg),
    };
    return TABLE;
}

}  // namespace client::net::data::account
