#pragma once

#include "client/common/image/ResTextureImageBase.h"

namespace client::common::image {

// The name picture shown with a body; reported 30 design pixels high.
class RIFaceBodyName final : public ResTextureImageBase {
public:
    RIFaceBodyName(long long id, int poolId);

    std::string filePath() override;
    float cWidth() const override;
    float cHeight() const override;

protected:
    std::string createDatType() override;
    std::string textureStrPath() override;
};

}  // namespace client::common::image
