#pragma once

#include "client/common/image/ResTextureImageBase.h"

namespace client::common::image {

// The full-body picture of a face; its atlas is named by the row's body region.
class RIFaceBody final : public ResTextureImageBase {
public:
    RIFaceBody(long long id, int poolId);
};

}  // namespace client::common::image
