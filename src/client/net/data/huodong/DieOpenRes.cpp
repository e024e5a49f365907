/*
 * Gives the board-opening record a table with one entry, free, built on the first call and shared
 * by later ones.
 */
#include "client/net/data/huodong/DieOpenRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

const FieldTable& DieOpenRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(DieOpenRes, free),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong
