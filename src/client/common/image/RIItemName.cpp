/*
 * Differs from the other item pictures only by the ITEM_NAME kind passed on.
 */
#include "client/common/image/RIItemName.h"

#include "client/common/image/IconKinds.h"

namespace client::common::image {

RIItemName::RIItemName(long long id, int poolId) : ResTextureImageBase(id, poolId, IconKinds::ITEM_NAME) {}

}  // namespace client::common::image
