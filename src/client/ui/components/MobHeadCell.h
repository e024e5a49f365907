#pragma once

#include "client/ui/components/KLCell.h"

namespace client::ui::components {

// A monster's face on the frame of its grade ("head_" + (4 - grade)). No part of it takes
// touches. Without a monster row it stays empty, of no size.
class MobHeadCell : public KLCell {
public:
    MobHeadCell(unsigned long long mobId, int poolId, int grade);
};

}  // namespace client::ui::components
