#pragma once

#include "client/common/image/ResTextureImageBase.h"

namespace client::common::image {

// The head icon of a face, from one of the ten face-icon atlases.
class RIFaceIcon final : public ResTextureImageBase {
public:
    RIFaceIcon(long long id, int poolId);

    std::string filePath() override;

protected:
    std::string createDatType() override;
    std::string textureStrPath() override;
};

}  // namespace client::common::image
