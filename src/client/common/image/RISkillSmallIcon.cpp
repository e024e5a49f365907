/*
 * Adds no state of its own; the SKILL_SMALL_ICON kind steers the base class throughout.
 */
#include "client/common/image/RISkillSmallIcon.h"

#include "client/common/image/IconKinds.h"

namespace client::common::image {

RISkillSmallIcon::RISkillSmallIcon(long long id, int poolId)
    : ResTextureImageBase(id, poolId, IconKinds::SKILL_SMALL_ICON) {}

}  // namespace client::common::image
