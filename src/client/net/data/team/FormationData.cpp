#include "client/net/data/team/FormationData.h"

#include "client/net/data/RecordField.h"
#include "client/net/data/EcmaConvert.h"

namespace client::net::data::team {

const FieldTable& FormationData::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FormationData, open),
        RECORD_FIELD(FormationData, attr),
        RECORD_FIELD(FormationData, formStates),
    };
    return TABLE;
}

int FormationData::slotState(int slot) const {
    const Json* entry = formStates.at(slot);
    return entry == nullptr ? 0 : EcmaConvert::toInt32(*entry);
}

}  // namespace client::net::data::team
