/*
 * Reads one bench slot's state out of the untyped formStates list.
 */
#include "client/net/data/team/FormationData.h"

#include "client/net/data/EcmaConvert.h"

namespace client::net::data::team {

int FormationData::slotState(int slot) const {
    const Json* entry = formStates.at(slot);
    // A missing entry comes back as null and must be caught before the dereference.
    return entry == nullptr ? 0 : EcmaConvert::toInt32(*entry);
}

}  // namespace client::net::data::team
