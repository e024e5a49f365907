/*
 * Lists msg, a single line of text here; in ZhaoCaiRes the same name holds a list of lines.
 */
#include "client/net/data/huodong/ZhaoCaiMessege.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

const FieldTable& ZhaoCaiMessege::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ZhaoCaiMessege, msg),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong
