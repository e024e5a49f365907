#pragma once

#include "client/common/image/ResTextureImageBase.h"

namespace client::common::image {

// The small icon of a shell; reported as 183 x 183 whatever the screen's scale.
class RISpiritSmallIcon final : public ResTextureImageBase {
public:
    RISpiritSmallIcon(long long id, int poolId);
};

}  // namespace client::common::image
