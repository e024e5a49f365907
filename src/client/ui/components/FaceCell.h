#pragma once

#include "client/ui/components/KLCell.h"

namespace client::ui::components {

// A bare face on the frame "chengBian". No part of it takes touches: they reach what lies
// beneath.
class FaceCell : public KLCell {
public:
    FaceCell(long long faceId, int poolId);
};

}  // namespace client::ui::components
