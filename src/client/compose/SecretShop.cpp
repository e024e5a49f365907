// The secret shop: its manager, its page "0902" under the shared top bar (from level 20, new on
// every visit) and the offers it takes. Its replies come through the cash-shop module's Mod.
#include "client/game/Feature.h"
#include "client/net/data/mystery/MysteryData.h"
#include "client/ui/data/CorvasseDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/displays/secretshop/CorvassePage.h"
#include "client/ui/displays/title/TitleInfoUI.h"

namespace client::compose {

void registerSecretShop(game::Feature& feature) {
    using game::dataCenter::UiKeyRegistry;
    using ui::data::CorvasseDataManager;
    using ui::data::KLUiType;
    using ui::displays::secretshop::CorvassePage;
    using ui::kit::PageSpec;

    feature.manager<CorvasseDataManager>();
    feature.page(PageSpec::of<CorvassePage>(KLUiType::CORVASSE_PAGE,
                                            {.isCache = false, .level = 20, .name = KLUiType::CORVASSE_PAGE_NAME}));
    feature.page(PageSpec::of<ui::displays::title::TitleInfoUI>(
        KLUiType::CORVASSE_PAGE, {.isCache = true, .level = 20, .name = KLUiType::CORVASSE_PAGE_NAME}));
    feature.key(UiKeyRegistry::row<CorvasseDataManager::MYSTERY_DATA, CorvassePage>("CorvassePage"));
}

}  // namespace client::compose
