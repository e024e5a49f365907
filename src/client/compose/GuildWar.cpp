// The guild's daily war: the war page with its keys, and its replay page.
#include "client/game/dataCenter/UiKeyRegistry.h"
#include "client/game/Feature.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/KLWindowType.h"
#include "client/ui/data/PageKeys.h"
#include "client/ui/displays/family/chuangguan/FamilyChuangGuanPage.h"
#include "client/ui/displays/family/familyFight/FFFightPage.h"
#include "client/ui/kit/PageSpec.h"

namespace client::compose {

void registerGuildWar(game::Feature& feature) {
    using game::dataCenter::ClientDataType;
    using game::dataCenter::UiKeyRegistry;
    using ui::data::KLUiType;
    using ui::data::KLWindowType;
    using ui::data::PageKeys;
    using ui::displays::family::chuangguan::FamilyChuangGuanPage;
    using ui::kit::PageSpec;
    // No title bar; a new page on every visit.
    feature.page(PageSpec::of<FamilyChuangGuanPage>(KLUiType::FAMILY_CHUANGGUAN_PAGE, {.index = 0, .isCache = false}));
    feature.key(
        UiKeyRegistry::row<ClientDataType::FAMILY_CHUANGGUAN_OPEN, FamilyChuangGuanPage>("FamilyChuangGuanPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::FAMILY_ADDBUFF_VIEW, FamilyChuangGuanPage>("FamilyChuangGuanPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::FAMILY_GUANZHAN_LINGJIANG_VIEW, FamilyChuangGuanPage>(
        "FamilyChuangGuanPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::FAMILY_GUANZHAN_RES, FamilyChuangGuanPage>("FamilyChuangGuanPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::FAMILY_GUANZHAN_AND_LINGJIANG, FamilyChuangGuanPage>(
        "FamilyChuangGuanPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::FAMILY_ZHANKONG_RES, FamilyChuangGuanPage>("FamilyChuangGuanPage"));
    // Full screen, a new page for every replay.
    feature.page(ui::kit::PageSpec::of<ui::displays::family::familyFight::FFFightPage>(
        PageKeys::FAMILY_FIGHT, {.isCache = false, .type = KLWindowType::FULL_SCREEN}));
}

}  // namespace client::compose
