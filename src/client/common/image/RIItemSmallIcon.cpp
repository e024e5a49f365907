/*
 * Joins its pool inside the base constructor, with ITEM_SMALL_ICON choosing atlas and region.
 */
#include "client/common/image/RIItemSmallIcon.h"

#include "client/common/image/IconKinds.h"

namespace client::common::image {

RIItemSmallIcon::RIItemSmallIcon(long long id, int poolId)
    : ResTextureImageBase(id, poolId, IconKinds::ITEM_SMALL_ICON) {}

}  // namespace client::common::image
