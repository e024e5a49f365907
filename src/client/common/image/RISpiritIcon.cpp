/*
 * Supplies the SPIRIT_ICON kind, from which the base takes table, path and size.
 */
#include "client/common/image/RISpiritIcon.h"

#include "client/common/image/IconKinds.h"

namespace client::common::image {

RISpiritIcon::RISpiritIcon(long long id, int poolId) : ResTextureImageBase(id, poolId, IconKinds::SPIRIT_ICON) {}

}  // namespace client::common::image
