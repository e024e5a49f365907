#pragma once

#include "client/common/image/ResTextureImageBase.h"

namespace client::common::image {

// The large icon of a shell; reported as a 178-pixel square.
class RISpiritIcon final : public ResTextureImageBase {
public:
    RISpiritIcon(long long id, int poolId);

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
