#pragma once

#include <vector>

#include "client/ui/data/EquipSubject.h"
#include "client/ui/data/JingLianCaiLiaoData.h"

namespace client::ui::data {

// What the refining window shows of the piece being refined.
struct EquipJingLianData : EquipSubject {
    int curStage = 0;
    int nextStage = 1;
    // Progress within the stage, and the progress the next stage needs (0 when unknown).
    int curJindu = 0;
    int maxJindu = 0;
    // The materials of the piece's type, in the material list's order.
    std::vector<JingLianCaiLiaoData> items;
};

}  // namespace client::ui::data
