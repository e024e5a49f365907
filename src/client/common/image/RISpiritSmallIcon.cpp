/*
 * Supplies the SPIRIT_SMALL_ICON kind; the base constructor does the lookup and joins the pool.
 */
#include "client/common/image/RISpiritSmallIcon.h"

#include "client/common/image/IconKinds.h"

namespace client::common::image {

RISpiritSmallIcon::RISpiritSmallIcon(long long id, int poolId)
    : ResTextureImageBase(id, poolId, IconKinds::SPIRIT_SMALL_ICON) {}

}  // namespace client::common::image
