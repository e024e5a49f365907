#pragma once

#include "client/common/image/ResTextureImageBase.h"

namespace client::common::image {

// The head icon of a face, from one of the ten face-icon atlases.
class RIFaceIcon final : public ResTextureImageBase {
public:
    RIFaceIcon(long long id, int poolId);
};

}  // namespace client::common::image
