#pragma once

#include "client/common/image/ResTextureImageBase.h"

namespace client::common::image {

// The name picture of a skill, from the atlas of its large picture.
class RISkillName final : public ResTextureImageBase {
public:
    RISkillName(long long id, int poolId);
};

}  // namespace client::common::image
