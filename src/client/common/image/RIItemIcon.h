#pragma once

#include "client/common/image/ResTextureImageBase.h"

namespace client::common::image {

// The large picture of an item; reported as a 300-pixel square.
class RIItemIcon final : public ResTextureImageBase {
public:
    RIItemIcon(long long id, int poolId);
};

}  // namespace client::common::image
