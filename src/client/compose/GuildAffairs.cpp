// The guild hub's own affairs: the applications page "0508", the ranking "0509", the
// construction "0511" and the rock-paper-scissors page "0512" with its hand, result and record
// windows (opened by the page itself). Each comes back to the guild page "0506"; their
// requests go through the guild manager and their replies through ModBanghui's keys.
#include "client/game/Feature.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/displays/family/FamilyCaiQuanPage.h"
#include "client/ui/displays/family/FamilyJianShePage.h"
#include "client/ui/displays/family/FamilyRankPage.h"
#include "client/ui/displays/family/FamilyShenQingPage.h"
#include "client/ui/displays/title/TitleInfoUI.h"

namespace client::compose {

// Works in four blocks, one per page id: the page itself, not cached and so new on every visit,
// the cached TitleInfoUI under the same id, then the data keys that the page takes. A page added
// here needs both PageSpec rows to appear with the bar.
void registerGuildAffairs(game::Feature& feature) {
    using game::dataCenter::ClientDataType;
    using game::dataCenter::UiKeyRegistry;
    using ui::data::KLUiType;
    using ui::displays::title::TitleInfoUI;
    using ui::kit::PageSpec;
    using namespace ui::displays::family;

    // Here the bar is registered ahead of its page; the three blocks below put the page first.
    feature.page(PageSpec::of<TitleInfoUI>(KLUiType::FAMILY_GUANLI_PAGE, {.isCache = true}));
    feature.page(PageSpec::of<FamilyShenQingPage>(KLUiType::FAMILY_GUANLI_PAGE, {.isCache = false}));
    feature.key(UiKeyRegistry::row<ClientDataType::FAMILY_SHENGQING, FamilyShenQingPage>("FamilyShenQingPage"));

    feature.page(PageSpec::of<FamilyRankPage>(KLUiType::FAMILY_RANK_PAGE, {.isCache = false}));
    feature.page(PageSpec::of<TitleInfoUI>(KLUiType::FAMILY_RANK_PAGE, {.isCache = true}));
    // FamilyJoinPage has rows for this key and for FAMILY_DETAIL too, in registerGuild, so a
    // change to either key's data touches both pages.
    feature.key(UiKeyRegistry::row<ClientDataType::FAMILY_RANK_LIST, FamilyRankPage>("FamilyRankPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::FAMILY_DETAIL, FamilyRankPage>("FamilyRankPage"));

    // Index 0 lays the page at the bottom of the board, below the bar, as for the guild page.
    feature.page(PageSpec::of<FamilyJianShePage>(KLUiType::FAMILY_JIANSHE_PAGE, {.index = 0, .isCache = false}));
    feature.page(PageSpec::of<TitleInfoUI>(KLUiType::FAMILY_JIANSHE_PAGE, {.isCache = true}));
    feature.key(UiKeyRegistry::row<ClientDataType::FAMILY_JIANSHE, FamilyJianShePage>("FamilyJianShePage"));
    feature.key(UiKeyRegistry::row<ClientDataType::FAMILY_JIANSHE_RES, FamilyJianShePage>("FamilyJianShePage"));

    feature.page(PageSpec::of<FamilyCaiQuanPage>(KLUiType::FAMILY_CAIQUAN_PAGE, {.index = 0, .isCache = false}));
    feature.page(PageSpec::of<TitleInfoUI>(KLUiType::FAMILY_CAIQUAN_PAGE, {.isCache = true}));
    // The class stands in each row twice, as a type and as a string. The compiler does not compare
    // the two, so a rename must change both.
    feature.key(UiKeyRegistry::row<ClientDataType::FAMILY_CAIQUAN_OPEN, FamilyCaiQuanPage>("FamilyCaiQuanPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::FAMILY_START_CAIQUAN, FamilyCaiQuanPage>("FamilyCaiQuanPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::FAMILY_CAIQUAN_PRIZE, FamilyCaiQuanPage>("FamilyCaiQuanPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::FAMILY_CAIQUAN_ZHANJI, FamilyCaiQuanPage>("FamilyCaiQuanPage"));
}

}  // namespace client::compose
