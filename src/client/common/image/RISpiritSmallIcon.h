#pragma once

#include "client/common/image/ResTextureImageBase.h"

namespace client::common::image {

// The small icon of a shell; reported as 183 x 183 whatever the screen's scale.
class RISpiritSmallIcon final : public ResTextureImageBase {
public:
    RISpiritSmallIcon(long long id, int poolId);

    std::string filePath() override;
    // The entry of the id in the table's sheet "items".
    Row datobj() override;
    float cWidth() const override;
    float cHeight() const override;

protected:
    std::string createDatType() override;
    std::string textureStrPath() override;
};

}  // namespace client::common::image
