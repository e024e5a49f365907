#pragma once

#include "client/common/image/ResTextureImageBase.h"

namespace client::common::image {

// The full-body picture of a face; its atlas is named by the row's body region.
class RIFaceBody final : public ResTextureImageBase {
public:
    RIFaceBody(long long id, int poolId);

    std::string filePath() override;

protected:
    std::string createDatType() override;
    std::string textureStrPath() override;
};

}  // namespace client::common::image
