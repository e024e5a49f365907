/*
 * Passes the bag's own soul list to SoulData::applyTo, which edits it in place.
 */
#include "client/net/data/role/RoleBagData.h"

namespace client::net::data::role {

void RoleBagData::applySoul(const SoulData& update) { SoulData::applyTo(souls.value(), update); }

}  // namespace client::net::data::role
