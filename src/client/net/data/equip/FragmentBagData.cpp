#include "client/net/data/equip/FragmentBagData.h"

namespace client::net::data::equip {

void FragmentBagData::applyFragment(const role::SoulData& update) {
    role::SoulData::applyTo(fragments.value(), update);
}

}  // namespace client::net::data::equip
