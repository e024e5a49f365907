#pragma once

#include "client/common/image/ResTextureImageBase.h"

namespace client::common::image {

// The icon of a gem; reported as a 100-pixel square.
class RIStoneIcon final : public ResTextureImageBase {
public:
    RIStoneIcon(long long id, int poolId);
};

}  // namespace client::common::image
