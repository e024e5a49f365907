// The guild's daily war: its replay page.
#include "client/game/Feature.h"
#include "client/ui/data/KLWindowType.h"
#include "client/ui/data/PageKeys.h"
#include "client/ui/displays/family/familyFight/FFFightPage.h"
#include "client/ui/kit/PageSpec.h"

namespace client::compose {

void registerGuildWar(game::Feature& feature) {
    using ui::data::KLWindowType;
    using ui::data::PageKeys;
    // Full screen, a new page for every replay.
    feature.page(ui::kit::PageSpec::of<ui::displays::family::familyFight::FFFightPage>(
        PageKeys::FAMILY_FIGHT, {.isCache = false, .type = KLWindowType::FULL_SCREEN}));
}

}  // namespace client::compose
