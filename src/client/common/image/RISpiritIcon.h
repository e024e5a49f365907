#pragma once

#include "client/common/image/ResTextureImageBase.h"

namespace client::common::image {

// The large icon of a shell; reported as a 178-pixel square.
class RISpiritIcon final : public ResTextureImageBase {
public:
    RISpiritIcon(long long id, int poolId);
};

}  // namespace client::common::image
