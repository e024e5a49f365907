/*
 * Selects SKILL_NAME for the base, whose constructor starts the atlas request.
 */
#include "client/common/image/RISkillName.h"

#include "client/common/image/IconKinds.h"

namespace client::common::image {

RISkillName::RISkillName(long long id, int poolId) : ResTextureImageBase(id, poolId, IconKinds::SKILL_NAME) {}

}  // namespace client::common::image
