/*
 * Supplies the STONE_ICON kind and lets the base constructor request the atlas.
 */
#include "client/common/image/RIStoneIcon.h"

#include "client/common/image/IconKinds.h"

namespace client::common::image {

RIStoneIcon::RIStoneIcon(long long id, int poolId) : ResTextureImageBase(id, poolId, IconKinds::STONE_ICON) {}

}  // namespace client::common::image
