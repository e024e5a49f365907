/*
 * Lists the single field behind the home page's mark, in a table built once for the class.
 */
#include "client/net/data/huodong/ContinuousLoginState.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

const FieldTable& ContinuousLoginState::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ContinuousLoginState, available),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong
