/*
 * Provides the field table of the shell page; pos is listed as stored, while shownTrader() clamps
 * it, so 7 reads as 4.
 */
#include "client/net/data/spirit/SpiritPanelData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::spirit {

const FieldTable& SpiritPanelData::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(SpiritPanelData, pos),
        RECORD_FIELD(SpiritPanelData, freeUsed),
        RECORD_FIELD(SpiritPanelData, spirits),
    };
    return TABLE;
}

}  // namespace client::net::data::spirit
