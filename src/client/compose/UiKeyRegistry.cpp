/*
 * Builds the table that pairs each data key with a screen that takes its pushes, as one flat list
 * of rows. The rows for the older screens are a compile-time array, and those of the features are
 * appended to it the first time the table is asked for. A row made with row<key, screen>(name)
 * ties the key to a screen class, while pending(key, name) carries a name without a class. A key
 * may stand in several rows and a screen may take several keys, so a reader of the table has to go
 * through all matches instead of stopping at the first. Callers get a read-only view of the joined
 * list.
 */
#include "client/game/dataCenter/UiKeyRegistry.h"

#include <array>
#include <vector>

#include "client/game/Feature.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/idea/fb/FBPage.h"
#include "client/net/data/player/FuseRes.h"
#include "client/idea/fb/FBSubPage.h"
#include "client/ui/displays/bag/BagPanel.h"
#include "client/ui/displays/bottom/BottomView.h"
#include "client/ui/displays/bottom/IndexBottomView.h"
#include "client/ui/displays/baoshi/GemstonePage.h"
#include "client/ui/displays/chongzhu/ChongZhuPage.h"
#include "client/ui/displays/equip/EquipPage.h"
#include "client/ui/displays/equip/EquipSelectPage.h"
#include "client/ui/displays/equip/EquipSellPage.h"
#include "client/ui/displays/equip/EquipStrengthResultPage.h"
#include "client/ui/displays/equip/EquipStrengthenWindow.h"
#include "client/ui/displays/equip/jinglian/EquipJingLianWindow.h"
#include "client/ui/displays/index/FirstPage.h"
#include "client/ui/displays/team/DiscipleBreakPage.h"
#include "client/ui/displays/team/DiscipleFostePager.h"
#include "client/ui/displays/team/FosterResultView.h"
#include "client/ui/displays/team/DisciplePage.h"
#include "client/ui/displays/team/RoleSelectPage.h"
#include "client/ui/displays/team/RonghePopWindow.h"
#include "client/ui/displays/team/TransformSelectPage.h"
#include "client/ui/displays/team/TeamPage.h"
#include "client/ui/displays/pk/PkPage.h"
#include "client/ui/displays/qiyu/QiYuPage.h"
#include "client/ui/displays/skill/SkillInfoPanel.h"
#include "client/ui/displays/skill/SkillPage.h"
#include "client/ui/displays/skill/SkillSelectPage.h"
#include "client/ui/displays/skill/SkillThinkPage.h"
#include "client/ui/displays/skill/SkillThinkResultPage.h"
#include "client/ui/displays/skill/SkillThinkSelectPage2.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/displays/pop/ChongZhiPopWindow.h"
#include "client/ui/displays/store/StorePage.h"
#include "client/ui/displays/war/WarPage.h"
#include "client/ui/displays/war/WarSubPage.h"
#include "client/ui/displays/warbook/WarBookPage.h"
#include "client/ui/displays/xinfa/XinFaUpWindow.h"
#include "client/ui/displays/xinfa/XinFaWindow.h"

namespace client::game::dataCenter {

namespace {

using Row = UiKeyRegistry::Row;

// The bottom bars' keys and the home page's daily-login state are pending: those screens take
// none of their pushes yet. Keys without a screen are only stored: "UserData", "kaorouFirstPage", "kaorouDianCan",
// "kaorouDuiHuan" and "xiulianSelectRole".
constexpr auto ROWS = std::to_array<Row>({
    UiKeyRegistry::row<ClientDataType::PLAYER_DATA, ui::displays::title::TitleInfoUI>("TitleInfoUI"),
    UiKeyRegistry::row<ClientDataType::PLAYER_DATA, ui::displays::qiyu::QiYuPage>("QiYuPage"),
    UiKeyRegistry::pending(ClientDataType::PLAYER_DATA, "BottomView"),
    UiKeyRegistry::row<ClientDataType::TEAM_RES, ui::displays::index::FirstPage>("FirstPage"),
    UiKeyRegistry::row<ClientDataType::TEAM_RES, ui::displays::team::TeamPage>("TeamPage"),
    UiKeyRegistry::row<ClientDataType::CHAPTER_DATA, ui::displays::war::WarPage>("WarPage"),
    UiKeyRegistry::row<ClientDataType::CHAPTER_DATA, ui::displays::war::WarSubPage>("WarSubPage"),
    UiKeyRegistry::row<ClientDataType::WARSUB_DATA, ui::displays::war::WarSubPage>("WarSubPage"),
    UiKeyRegistry::row<ClientDataType::ROLE_BAG_DATA, ui::displays::team::DisciplePage>("DisciplePage"),
    UiKeyRegistry::row<ClientDataType::ROLE_BAG_DATA, ui::displays::team::RoleSelectPage>("RoleSelectPage"),
    UiKeyRegistry::row<ClientDataType::ROLE_BAG_DATA, ui::displays::team::TransformSelectPage>("TransformSelectPage"),
    UiKeyRegistry::row<ClientDataType::ROLE_BAG_DATA, ui::displays::xinfa::XinFaUpWindow>("XinFaUpWindow"),
    UiKeyRegistry::row<ClientDataType::SKILL_BAG_DATA, ui::displays::skill::SkillPage>("SkillPage"),
    UiKeyRegistry::row<ui::data::RoleDataManger::FUSION_CHANGED, ui::displays::skill::SkillPage>("SkillPage"),
    UiKeyRegistry::row<ui::data::RoleDataManger::FUSE_DONE, ui::displays::team::RonghePopWindow>("RonghePopWindow"),
    UiKeyRegistry::row<ClientDataType::SKILL_BAG_DATA, ui::displays::skill::SkillSelectPage>("SkillSelectPage"),
    UiKeyRegistry::row<ClientDataType::SKILL_BAG_DATA, ui::displays::skill::SkillThinkSelectPage2>(
        "SkillThinkSelectPage2"),
    UiKeyRegistry::row<ClientDataType::SKILL_BAG_DATA, ui::displays::skill::SkillInfoPanel>("SkillInfoPanel"),
    UiKeyRegistry::row<ClientDataType::EQUIP_BAG_DATA, ui::displays::equip::EquipPage>("EquipPage"),
    UiKeyRegistry::row<ClientDataType::EQUIP_BAG_DATA, ui::displays::equip::EquipSelectPage>("EquipSelectPage"),
    UiKeyRegistry::row<ClientDataType::EQUIP_BAG_DATA, ui::displays::equip::EquipSellPage>("EquipSellPage"),
    UiKeyRegistry::row<ClientDataType::TEAM_MEMBER_DATA, ui::displays::team::TeamPage>("TeamPage"),
    UiKeyRegistry::row<ClientDataType::TEAM_MEMBER_DATA, ui::displays::skill::SkillInfoPanel>("SkillInfoPanel"),
    UiKeyRegistry::row<ClientDataType::ARENA_PANEL_DATA, ui::displays::pk::PkPage>("PkPage"),
    UiKeyRegistry::row<ClientDataType::SKILL_DATA, ui::displays::skill::SkillThinkPage>("SkillThinkPage"),
    UiKeyRegistry::row<ClientDataType::BAG_DATA, ui::displays::bag::BagPanel>("BagPanel"),
    UiKeyRegistry::row<ClientDataType::EQUIP_STRENGTH_DATA, ui::displays::equip::EquipStrengthenWindow>(
        "EquipStrengthenWindow"),
    UiKeyRegistry::row<ClientDataType::EQUIP_STRENGTH_DATA, ui::displays::equip::EquipStrengthResultPage>(
        "EquipStrengthResultPage"),
    UiKeyRegistry::row<ClientDataType::SKILL_LEVEL_UP_DATA, ui::displays::skill::SkillThinkResultPage>(
        "SkillThinkResultPage"),
    UiKeyRegistry::row<ClientDataType::ROLE_TRAN_RESULT_DATA, ui::displays::team::FosterResultView>("FosterResultView"),
    UiKeyRegistry::row<ClientDataType::SOUL_BREAK_DATA, ui::displays::team::DiscipleBreakPage>("DiscipleBreakPage"),
    UiKeyRegistry::row<ClientDataType::XIN_FA_LIST_DATA, ui::displays::xinfa::XinFaWindow>("XinFaWindow"),
    UiKeyRegistry::row<ClientDataType::RECRUIT_INFO, ui::displays::store::StorePage>("StorePage"),
    UiKeyRegistry::row<ClientDataType::ARENA_SCORE, ui::displays::pk::PkPage>("PkPage"),
    UiKeyRegistry::row<ClientDataType::ARENA_JINJI_COUNT, ui::displays::pk::PkPage>("PkPage"),
    UiKeyRegistry::row<ClientDataType::HISTORY_RES_ROLE, ui::displays::warbook::WarBookPage>("WarBookPage"),
    UiKeyRegistry::row<ClientDataType::HISTORY_RES_EQUIP, ui::displays::warbook::WarBookPage>("WarBookPage"),
    UiKeyRegistry::row<ClientDataType::HISTORY_RES_SKILL, ui::displays::warbook::WarBookPage>("WarBookPage"),
    UiKeyRegistry::row<ClientDataType::SKILL_THINK_PRO_DATA, ui::displays::skill::SkillThinkPage>("SkillThinkPage"),
    UiKeyRegistry::row<ClientDataType::ROLE_SINGLE_DATA, ui::displays::team::DiscipleFostePager>("DiscipleFostePager"),
    UiKeyRegistry::row<ClientDataType::LIBAO_LIST_DATA, ui::displays::store::StorePage>("StorePage"),
    UiKeyRegistry::row<ClientDataType::FIRST_PAY_DATA, ui::displays::store::StorePage>("StorePage"),
    UiKeyRegistry::row<ClientDataType::VIP_CHANGED_DATA, ui::displays::pop::ChongZhiPopWindow>("ChongZhiPopWindow"),
    UiKeyRegistry::row<ClientDataType::MAIL_NEW_MESSEGE, ui::displays::bottom::IndexBottomView>("IndexBottomView"),
    UiKeyRegistry::row<ClientDataType::EQUIP_FRAGMENT_BAG_DATA, ui::displays::equip::EquipPage>("EquipPage"),
    UiKeyRegistry::row<ClientDataType::EQUIP_JINGLIAN, ui::displays::equip::jinglian::EquipJingLianWindow>(
        "EquipJingLianWindow"),
    UiKeyRegistry::row<ClientDataType::KUAFU_PK_PLAYER, ui::displays::pk::PkPage>("PkPage"),
    UiKeyRegistry::row<ClientDataType::KUAFU_PK_ZHANBAO, ui::displays::pk::PkPage>("PkPage"),
    UiKeyRegistry::pending(ClientDataType::CONTINUOUS_LANDING_STATE, "FirstPage"),
    UiKeyRegistry::row<ClientDataType::BAOSHI_OPEN_RES, ui::displays::baoshi::GemstonePage>("GemstonePage"),
    UiKeyRegistry::row<ClientDataType::BAOSHI_XIANGQIAN_RES, ui::displays::baoshi::GemstonePage>("GemstonePage"),
    UiKeyRegistry::row<ClientDataType::BAOSHI_CHAIQU_RES, ui::displays::baoshi::GemstonePage>("GemstonePage"),
    UiKeyRegistry::row<ClientDataType::CHONGZHU_PAGE_RES, ui::displays::chongzhu::ChongZhuPage>("ChongZhuPage"),
    UiKeyRegistry::row<ClientDataType::EQUIP_FENJIE_RES, ui::displays::equip::EquipPage>("EquipPage"),
    UiKeyRegistry::row<ClientDataType::FB_DATA, idea::fb::FBPage>("FBPage"),
    UiKeyRegistry::row<ClientDataType::FBSUB_DATA, idea::fb::FBSubPage>("FBSubPage"),
    UiKeyRegistry::pending(ClientDataType::CAN_JUAN_NUM, "BottomView"),
});

}  // namespace

// The older screens' rows, then each feature's own.
std::span<const UiKeyRegistry::Row> UiKeyRegistry::rows() {
    // The lambda runs once, on the first call, and the language makes threads that call at the
    // same time wait for it. The table is therefore a snapshot: a key added to a feature after
    // that first call never shows up here, so features have to be filled before anyone reads the
    // rows. Nothing that features() or keys() runs may call rows() again, because re-entering the
    // initialisation of a static local is undefined behaviour. If the lambda throws, for instance
    // when memory runs out, the static stays uninitialised and the next call tries again.
    static const std::vector<Row> rows = [] {
        // ROWS has a fixed size, so its rows are copied into a vector that can grow. They go in
        // first and keep their written order: PLAYER_DATA starts the table with TitleInfoUI, then
        // QiYuPage, then the pending BottomView, and TEAM_RES follows with FirstPage and TeamPage.
        // A new row for an older screen belongs in ROWS, while a feature's row comes in through
        // its key() calls.
        std::vector<Row> all(ROWS.begin(), ROWS.end());
        // Rows are appended feature by feature, in the order features() gives them, and a feature
        // without keys adds nothing. The two keys() calls must refer to the same storage, since
        // insert needs both iterators from one range; a keys() that returned a fresh container
        // each time would break this line. Duplicates are neither merged nor rejected, so
        // registering a row twice leaves it in the table twice. One key for two screens is normal:
        // registerShells hands over seven rows, and OPEN_RENDAO_PAGE is in two of them, once for
        // RenDaoPage and once for RenDaoSelectPage.
        for (const Feature& feature : features()) all.insert(all.end(), feature.keys().begin(), feature.keys().end());
        // The finished vector becomes the static itself, moved or built in place, so the joined
        // rows are not copied again. From here on it is const, which means its storage no longer
        // reallocates.
        return all;
    }();
    // The span returned owns nothing and just points into the static vector. It stays valid after
    // the call because that vector lives until the program shuts down and never changes; a span
    // over a local vector would dangle as soon as the function returned. Callers may keep it, but
    // not use it from code that runs after static objects are destroyed.
    return rows;
}

}  // namespace client::game::dataCenter
