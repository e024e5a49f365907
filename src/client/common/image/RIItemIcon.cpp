/*
 * Hands id and poolId to the base constructor with ITEM_ICON as kind.
 */
#include "client/common/image/RIItemIcon.h"

#include "client/common/image/IconKinds.h"

namespace client::common::image {

RIItemIcon::RIItemIcon(long long id, int poolId) : ResTextureImageBase(id, poolId, IconKinds::ITEM_ICON) {}

}  // namespace client::common::image
