#pragma once

#include "client/common/image/ResTextureImageBase.h"

namespace client::common::image {

// The small icon of a skill, from one of the three skill small-icon atlases.
class RISkillSmallIcon final : public ResTextureImageBase {
public:
    RISkillSmallIcon(long long id, int poolId);
};

}  // namespace client::common::image
