/*
 * Lists the two fields of a played game; the prize count is computed from rand and the offer, not
 * listed.
 */
#include "client/net/data/huodong/CaiQuanDoResult.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

const FieldTable& CaiQuanDoResult::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(CaiQuanDoResult, rand),
        RECORD_FIELD(CaiQuanDoResult, success),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong
