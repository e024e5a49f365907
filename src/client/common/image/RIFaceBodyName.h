#pragma once

#include "client/common/image/ResTextureImageBase.h"

namespace client::common::image {

// The name picture shown with a body; reported 30 design pixels high.
class RIFaceBodyName final : public ResTextureImageBase {
public:
    RIFaceBodyName(long long id, int poolId);
};

}  // namespace client::common::image
