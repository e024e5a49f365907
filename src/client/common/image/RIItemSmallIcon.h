#pragma once

#include "client/common/image/ResTextureImageBase.h"

namespace client::common::image {

// The small icon of an item, from one of its kind's three small-icon atlases.
class RIItemSmallIcon final : public ResTextureImageBase {
public:
    RIItemSmallIcon(long long id, int poolId);
};

}  // namespace client::common::image
