#include "client/net/data/equip/FragmentBagData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::equip {

const FieldTable& FragmentBagData::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FragmentBagData, fragments),
    };
    return TABLE;
}

void FragmentBagData::applyFragment(const role::SoulData& update) {
    role::SoulData::applyTo(fragments.value(), update);
}

}  // namespace client::net::data::equip
