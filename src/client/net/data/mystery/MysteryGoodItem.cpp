/*
 * Gives the field table of one good, with the id and count of both what is offered and what is
 * paid. canExchange() is worked out from state, so it has no row.
 */
#include "client/net/data/mystery/MysteryGoodItem.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::mystery {

const FieldTable& MysteryGoodItem::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(MysteryGoodItem, id),     RECORD_FIELD(MysteryGoodItem, state),
        RECORD_FIELD(MysteryGoodItem, itemId), RECORD_FIELD(MysteryGoodItem, num),
        RECORD_FIELD(MysteryGoodItem, costId), RECORD_FIELD(MysteryGoodItem, costNum),
        RECORD_FIELD(MysteryGoodItem, extra),
    };
    return TABLE;
}

}  // namespace client::net::data::mystery
