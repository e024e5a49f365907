// The guild's daily war: the war page with its keys, the leader's formation page, the
// spoils page with its hand-out windows, and the replay page.
#include "client/game/dataCenter/UiKeyRegistry.h"
#include "client/game/Feature.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/KLWindowType.h"
#include "client/ui/data/PageKeys.h"
#include "client/ui/displays/family/chuangguan/FamilyBuZhenPage.h"
#include "client/ui/displays/family/chuangguan/FamilyChuangGuanPage.h"
#include "client/ui/displays/family/chuangguan/FamilyZhanLiPinPage.h"
#include "client/ui/displays/family/familyFight/FFFightPage.h"
#include "client/ui/displays/title/TitleInfoUI.h"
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
    // No title bar; a new page on every visit, so every visit asks for the teams.
    using ui::displays::family::chuangguan::FamilyBuZhenPage;
    feature.page(PageSpec::of<FamilyBuZhenPage>(KLUiType::FAMILY_BUZHEN_PAGE, {.isCache = false}));
    feature.key(UiKeyRegistry::row<ClientDataType::FAMILY_BUZHEN_OPEN, FamilyBuZhenPage>("FamilyBuZhenPage"));
    // Under the shared top bar; a new page on every visit.
    using ui::displays::family::chuangguan::FamilyZhanLiPinPage;
    feature.page(PageSpec::of<FamilyZhanLiPinPage>(KLUiType::FAMILY_ZHANLIPIN, {.index = 0, .isCache = false}));
    feature.page(PageSpec::of<ui::displays::title::TitleInfoUI>(KLUiType::FAMILY_ZHANLIPIN, {.isCache = true}));
    feature.key(UiKeyRegistry::row<ClientDataType::FAMILY_ZHANLI_PIN_OPEN, FamilyZhanLiPinPage>("FamilyZhanLiPinPage"));
    feature.key(
        UiKeyRegistry::row<ClientDataType::FAMILY_ZHANLI_PIN__FENPEI_JILU, FamilyZhanLiPinPage>("FamilyZhanLiPinPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::FAMILY_MEMBER, FamilyZhanLiPinPage>("FamilyZhanLiPinPage"));
    // Full screen, a new page for every replay.
    feature.page(ui::kit::PageSpec::of<ui::displays::family::familyFight::FFFightPage>(
        PageKeys::FAMILY_FIGHT, {.isCache = false, .type = KLWindowType::FULL_SCREEN}));
}

}  // namespace client::compose
