#include "client/net/data/role/RoleBagData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::role {

const FieldTable& RoleBagData::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(RoleBagData, roles),
        RECORD_FIELD(RoleBagData, souls),
    };
    return TABLE;
}

void RoleBagData::applySoul(const SoulData& update) { SoulData::applyTo(souls.value(), update); }

}  // namespace client::net::data::role
