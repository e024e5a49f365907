#include "client/ui/data/PageTable.h"

#include <vector>

#include "client/fight/FightPage2.h"
#include "client/game/Feature.h"
#include "client/idea/fb/FBPage.h"
#include "client/idea/fb/FBSubPage.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/KLWindowType.h"
#include "client/ui/data/PageKeys.h"
#include "client/ui/displays/baoshi/GemstonePage.h"
#include "client/ui/displays/chongzhu/ChongZhuPage.h"
#include "client/ui/displays/equip/EquipPage.h"
#include "client/ui/displays/equip/EquipSelectPage.h"
#include "client/ui/displays/bag/BagPanel.h"
#include "client/ui/displays/equip/EquipSellPage.h"
#include "client/ui/displays/equip/EquipStrengthResultPage.h"
#include "client/ui/displays/equip/EquipStrengthenWindow.h"
#include "client/ui/displays/equip/jinglian/EquipJingLianWindow.h"
#include "client/ui/displays/skill/SkillPage.h"
#include "client/ui/displays/store/StorePage.h"
#include "client/ui/displays/skill/SkillSelectPage.h"
#include "client/ui/displays/skill/SkillThinkPage.h"
#include "client/ui/displays/skill/SkillThinkResultPage.h"
#include "client/ui/displays/skill/SkillThinkSelectPage2.h"
#include "client/ui/displays/fight/FightResultPage.h"
#include "client/ui/displays/index/FirstPage.h"
#include "client/ui/displays/login/LoginGamePage.h"
#include "client/ui/displays/login/LoginPage.h"
#include "client/ui/displays/login/ModifyPasswardPage.h"
#include "client/ui/displays/login/RegisterPage.h"
#include "client/ui/displays/login/SelectPlayerPage.h"
#include "client/ui/displays/pk/PkPage.h"
#include "client/ui/displays/setting/SettingPage.h"
#include "client/ui/displays/fight/StoryFightPage.h"
#include "client/ui/displays/team/DiscipleBreakPage.h"
#include "client/ui/displays/team/DiscipleFostePager.h"
#include "client/ui/displays/team/FosterResultView.h"
#include "client/ui/displays/team/DisciplePage.h"
#include "client/ui/displays/team/DiscipleTransPage.h"
#include "client/ui/displays/team/RoleSelectPage.h"
#include "client/ui/displays/team/RoleGetView.h"
#include "client/ui/displays/team/TransformSelectPage.h"
#include "client/ui/displays/team/TeamPage.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/displays/war/WarPage.h"
#include "client/ui/displays/war/WarSubPage.h"
#include "client/ui/displays/warbook/WarBookPage.h"
#include "client/ui/displays/xinfa/XinFaUpWindow.h"
#include "client/ui/displays/xinfa/XinFaWindow.h"

namespace client::ui::data {

namespace {

// The older pages' rows, then each feature's own.
std::vector<kit::PageSpec> withFeatures(std::vector<kit::PageSpec> rows) {
    for (const game::Feature& feature : game::features())
        rows.insert(rows.end(), feature.pages().begin(), feature.pages().end());
    return rows;
}

}  // namespace

std::span<const kit::PageSpec> PageTable::rows() {
    // Rows join as the pages' classes arrive; a page opened with a record registers through
    // its key in PageKeys.
    using kit::PageSpec;
    namespace login = displays::login;
    const UiTypeRegistration fullScreen{.type = KLWindowType::FULL_SCREEN};
    static const std::vector<kit::PageSpec> table = withFeatures({
        // The home page under every other page control, with the shared top bar.
        kit::PageSpec::of<displays::index::FirstPage>(KLUiType::INDEX_PAGE, {.index = 0}),
        kit::PageSpec::of<displays::title::TitleInfoUI>(KLUiType::INDEX_PAGE, {.isCache = true}),
        // The fight and its result: full screen, a new page for every fight.
        kit::PageSpec::of<fight::FightPage2>(PageKeys::FIGHT, {.type = KLWindowType::FULL_SCREEN}),
        kit::PageSpec::of<displays::fight::FightResultPage>(PageKeys::FIGHT_RESULT,
                                                            {.type = KLWindowType::FULL_SCREEN}),
        // The line-up, kept by the page cache once the tutorial is done, and its crew picker,
        // new on every visit, under the shared top bar.
        kit::PageSpec::of<displays::team::TeamPage>(KLUiType::TEAM_PAGE),
        kit::PageSpec::of<displays::team::RoleSelectPage>(KLUiType::ROLE_SELECT_LIST_PAGE, {.isCache = false}),
        kit::PageSpec::of<displays::title::TitleInfoUI>(KLUiType::ROLE_SELECT_LIST_PAGE, {.isCache = true}),
        // The crew-obtained view after every recruit: full screen, new each time.
        kit::PageSpec::of<displays::team::RoleGetView>(data::PageKeys::RECRUIT,
                                                       {.isCache = false, .type = KLWindowType::FULL_SCREEN}),
        // The crew roster under the shared top bar (the page cache may keep it), and its
        // breakthrough page, new on every visit.
        PageSpec::of<displays::team::DisciplePage>(KLUiType::DISCIPLE_PAGE),
        PageSpec::of<displays::title::TitleInfoUI>(KLUiType::DISCIPLE_PAGE, {.isCache = true}),
        PageSpec::of<displays::team::DiscipleBreakPage>(KLUiType::DISCIPLE_BREAK_PAGE),
        PageSpec::of<displays::title::TitleInfoUI>(KLUiType::DISCIPLE_BREAK_PAGE, {.isCache = true}),
        // The experience transfer and its donor picker, new on every visit.
        PageSpec::of<displays::team::DiscipleTransPage>(KLUiType::DISCIPLE_TRANFORM_PAGE),
        PageSpec::of<displays::title::TitleInfoUI>(KLUiType::DISCIPLE_TRANFORM_PAGE, {.isCache = true}),
        PageSpec::of<displays::team::TransformSelectPage>(KLUiType::DISCIPLE_TRANSFORM_SELECT_PAGE),
        PageSpec::of<displays::title::TitleInfoUI>(KLUiType::DISCIPLE_TRANSFORM_SELECT_PAGE, {.isCache = true}),
        // The aura list from level 5 and an attribute's upgrade page, new on every visit.
        PageSpec::of<displays::xinfa::XinFaWindow>(KLUiType::XINFA_PAGE, {.level = displays::xinfa::XinFaWindow::LEVEL,
                                                                          .name = displays::xinfa::XinFaWindow::NAME}),
        PageSpec::of<displays::title::TitleInfoUI>(KLUiType::XINFA_PAGE, {.isCache = true,
                                                                          .level = displays::xinfa::XinFaWindow::LEVEL,
                                                                          .name = displays::xinfa::XinFaWindow::NAME}),
        PageSpec::of<displays::xinfa::XinFaUpWindow>(KLUiType::XINFA_UP_PAGE),
        PageSpec::of<displays::title::TitleInfoUI>(KLUiType::XINFA_UP_PAGE, {.isCache = true}),
        // Training and its result, new on every visit.
        PageSpec::of<displays::team::DiscipleFostePager>(KLUiType::DISCIPLE_FOSTER_PAGE),
        PageSpec::of<displays::title::TitleInfoUI>(KLUiType::DISCIPLE_FOSTER_PAGE, {.isCache = true}),
        PageSpec::of<displays::team::FosterResultView>(KLUiType::DISCIPLE_FOSTER_RESULT_PAGE),
        PageSpec::of<displays::title::TitleInfoUI>(KLUiType::DISCIPLE_FOSTER_RESULT_PAGE, {.isCache = true}),
        // The equipment page under the shared top bar; the page cache may keep it.
        PageSpec::of<displays::equip::EquipPage>(KLUiType::EQUIP_PAGE),
        PageSpec::of<displays::title::TitleInfoUI>(KLUiType::EQUIP_PAGE, {.isCache = true}),
        // The change list of a line-up member's slot, under the top bar; never cached.
        PageSpec::of<displays::equip::EquipSelectPage>(KLUiType::EQUIP_SELECT_LIST_PAGE),
        PageSpec::of<displays::title::TitleInfoUI>(KLUiType::EQUIP_SELECT_LIST_PAGE, {.isCache = true}),
        // Strengthening and its result, under the top bar; new on every visit.
        PageSpec::of<displays::equip::EquipStrengthenWindow>(KLUiType::EQUIP_STRENGTH_PAGE),
        PageSpec::of<displays::title::TitleInfoUI>(KLUiType::EQUIP_STRENGTH_PAGE, {.isCache = true}),
        PageSpec::of<displays::equip::EquipStrengthResultPage>(KLUiType::EQUIP_STRENGTH_RESULT_PAGE),
        PageSpec::of<displays::title::TitleInfoUI>(KLUiType::EQUIP_STRENGTH_RESULT_PAGE, {.isCache = true}),
        // The refining window, under the top bar; new on every visit.
        PageSpec::of<displays::equip::jinglian::EquipJingLianWindow>(KLUiType::EQUIP_JINGLIAN_PAGE),
        PageSpec::of<displays::title::TitleInfoUI>(KLUiType::EQUIP_JINGLIAN_PAGE, {.isCache = true}),
        // The reforging page, under the top bar; new on every visit.
        PageSpec::of<displays::chongzhu::ChongZhuPage>(KLUiType::CHONGZHU_EQUIP),
        PageSpec::of<displays::title::TitleInfoUI>(KLUiType::CHONGZHU_EQUIP, {.isCache = true}),
        // The selling page, under the top bar; new on every visit.
        PageSpec::of<displays::equip::EquipSellPage>(KLUiType::EQUIP_SELL_PAGE),
        PageSpec::of<displays::title::TitleInfoUI>(KLUiType::EQUIP_SELL_PAGE, {.isCache = true}),
        // The skill bag, kept in the page cache, and the skill pages it and the line-up lead
        // to, each new on every visit; all under the shared top bar.
        PageSpec::of<displays::skill::SkillPage>(KLUiType::SKILL_PAGE),
        PageSpec::of<displays::title::TitleInfoUI>(KLUiType::SKILL_PAGE, {.isCache = true}),
        PageSpec::of<displays::skill::SkillSelectPage>(KLUiType::SKILL_SELELCT_LIST_PAGE),
        PageSpec::of<displays::title::TitleInfoUI>(KLUiType::SKILL_SELELCT_LIST_PAGE, {.isCache = true}),
        PageSpec::of<displays::skill::SkillThinkPage>(KLUiType::SKILL_THINK_PAGE),
        PageSpec::of<displays::title::TitleInfoUI>(KLUiType::SKILL_THINK_PAGE, {.isCache = true}),
        PageSpec::of<displays::skill::SkillThinkSelectPage2>(KLUiType::SKILL_THINK_SELECT_PAGE),
        PageSpec::of<displays::title::TitleInfoUI>(KLUiType::SKILL_THINK_SELECT_PAGE, {.isCache = true}),
        PageSpec::of<displays::skill::SkillThinkResultPage>(KLUiType::SKILL_THINK_RESULT_PAGE),
        PageSpec::of<displays::title::TitleInfoUI>(KLUiType::SKILL_THINK_RESULT_PAGE, {.isCache = true}),
        // The gem page, on the default background without the top bar.
        PageSpec::of<displays::baoshi::GemstonePage>(KLUiType::GEMSTONE_XIANGQIAN),
        // The story map and a chapter's missions, with the shared top bar.
        kit::PageSpec::of<displays::war::WarPage>(KLUiType::WAR_PAGE, {.index = 0}),
        kit::PageSpec::of<displays::title::TitleInfoUI>(KLUiType::WAR_PAGE, {.isCache = true}),
        kit::PageSpec::of<displays::title::TitleInfoUI>(KLUiType::WARSUB_PAGE, {.isCache = true}),
        kit::PageSpec::of<displays::war::WarSubPage>(KLUiType::WARSUB_PAGE, {.name = "冒险"}),
        // The handbook, with the shared top bar.
        kit::PageSpec::of<displays::title::TitleInfoUI>(KLUiType::WARBOOK_PAGE, {.isCache = true}),
        kit::PageSpec::of<displays::warbook::WarBookPage>(KLUiType::WARBOOK_PAGE),
        // The dungeons (from level 10) and one dungeon's missions, with the shared top bar.
        kit::PageSpec::of<idea::fb::FBPage>(KLUiType::FB_PAGE, {.level = 10, .name = "宝藏巡航"}),
        kit::PageSpec::of<displays::title::TitleInfoUI>(KLUiType::FB_PAGE, {.isCache = true}),
        kit::PageSpec::of<displays::title::TitleInfoUI>(KLUiType::FBSUB_PAGE, {.isCache = true}),
        kit::PageSpec::of<idea::fb::FBSubPage>(KLUiType::FBSUB_PAGE, {.name = "副本"}),
        // The arena, with the shared top bar, from level 5.
        kit::PageSpec::of<displays::title::TitleInfoUI>(KLUiType::PK_PAGE,
                                                        {.isCache = true, .level = 5, .name = "竞技"}),
        kit::PageSpec::of<displays::pk::PkPage>(KLUiType::PK_PAGE, {.level = 5, .name = "竞技"}),
        // The item bag, under the shared top bar.
        kit::PageSpec::of<displays::bag::BagPanel>(KLUiType::BAG_PAGE),
        kit::PageSpec::of<displays::title::TitleInfoUI>(KLUiType::BAG_PAGE, {.isCache = true}),
        // The cash shop under the shared top bar; the page cache may keep it.
        kit::PageSpec::of<displays::store::StorePage>(KLUiType::STORE_PAGE),
        kit::PageSpec::of<displays::title::TitleInfoUI>(KLUiType::STORE_PAGE, {.isCache = true}),
        // Settings, with the about and help views, under the shared top bar.
        kit::PageSpec::of<displays::setting::SettingPage>(KLUiType::SETTING_PAGE),
        kit::PageSpec::of<displays::title::TitleInfoUI>(KLUiType::SETTING_PAGE, {.isCache = true}),
        // The story fight: nothing in the game opens it; it is switched to and handed {"id": n}.
        kit::PageSpec::of<displays::fight::StoryFightPage>(KLUiType::FIGHT_START_STORY,
                                                           {.type = KLWindowType::FULL_SCREEN}),
        // The login road.
        PageSpec::of<login::LoginPage>(KLUiType::LOGIN_PAGE, fullScreen),
        PageSpec::of<login::ModifyPasswardPage>(KLUiType::MODIFY_PASSWORD_PAGE, fullScreen),
        PageSpec::of<login::RegisterPage>(KLUiType::REGISTER_PAGE, fullScreen),
        PageSpec::of<login::LoginGamePage>(KLUiType::LOGIN_GAME_PAGE, fullScreen),
        PageSpec::of<login::SelectPlayerPage>(KLUiType::SELECT_PLAYER_PAGE, fullScreen),
    });
    return table;
}

}  // namespace client::ui::data
