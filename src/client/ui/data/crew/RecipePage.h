#pragma once

#include <memory>
#include <vector>

#include "client/net/data/role/RoleData.h"
#include "client/net/data/skill/SkillData.h"
#include "client/ui/data/crew/FuseConfirmData.h"
#include "client/ui/data/crew/FuseMaterial.h"

namespace client::net::data::role {
class RoleBagData;
}

namespace client::ui::data::crew {

// One fusion recipe as its page shows it: the target, its materials padded with locked slots to
// at least eight, what the confirm window needs, and the target's record for its information
// window (owned, or a made-up level-1 one).
struct RecipePage {
    static constexpr int SLOTS = 8;

    int targetId = 0;
    std::vector<FuseMaterial> cailiaoDataArr;
    FuseConfirmData popData;
    std::shared_ptr<const net::data::role::RoleData> targetRoleData;
    std::shared_ptr<const net::data::skill::SkillData> targetSkillData;
    // Added by the panel that shows the page.
    std::shared_ptr<const net::data::role::RoleBagData> roleBagData;
    int poolId = -1;
};

}  // namespace client::ui::data::crew
