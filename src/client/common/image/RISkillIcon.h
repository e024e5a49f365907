#pragma once

#include "client/common/image/ResTextureImageBase.h"

namespace client::common::image {

// The large picture of a skill; reported as a 230-pixel square.
class RISkillIcon final : public ResTextureImageBase {
public:
    RISkillIcon(long long id, int poolId);
};

}  // namespace client::common::image
