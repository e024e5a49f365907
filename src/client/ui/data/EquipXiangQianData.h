#pragma once

#include <vector>

#include "client/ui/data/EquipSubject.h"

namespace client::ui::data {

// The piece whose gems the gem page works on. Without a selected piece it has no slots.
class EquipXiangQianData : public EquipSubject {
public:
    EquipXiangQianData() { stones = std::vector<int>{}; }
};

}  // namespace client::ui::data
