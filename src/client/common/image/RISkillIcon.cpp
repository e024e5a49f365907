/*
 * Leaves all loading to the base, which gets SKILL_ICON as its kind.
 */
#include "client/common/image/RISkillIcon.h"

#include "client/common/image/IconKinds.h"

namespace client::common::image {

RISkillIcon::RISkillIcon(long long id, int poolId) : ResTextureImageBase(id, poolId, IconKinds::SKILL_ICON) {}

}  // namespace client::common::image
