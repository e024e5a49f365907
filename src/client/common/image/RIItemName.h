#pragma once

#include "client/common/image/ResTextureImageBase.h"

namespace client::common::image {

// The name picture of an item, from the atlas of its large picture.
class RIItemName final : public ResTextureImageBase {
public:
    RIItemName(long long id, int poolId);
};

}  // namespace client::common::image
