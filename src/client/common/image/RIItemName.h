#pragma once

#include "client/common/image/ResTextureImageBase.h"

namespace client::common::image {

// The name picture of an item, from the atlas of its large picture.
class RIItemName final : public ResTextureImageBase {
public:
    RIItemName(long long id, int poolId);

    std::string filePath() override;

protected:
    std::string createDatType() override;
    std::string textureStrPath() override;
};

}  // namespace client::common::image
