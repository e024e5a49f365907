// The battle activities: page "09" with its cells, the fragment holder list "0401" under the
// shared top bar, the robbery's card pick, the listeners of the world boss and of the blood
// battle, whose managers take their replies through the data centre's hooks, and the two
// managers.
#include "client/game/Feature.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/mod/ModBattle.h"
#include "client/game/mod/ModWorldBoss.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/BattleProcessor.h"
#include "client/net/client/handlers/WorldBossProcessor.h"
#include "client/net/data/fight/FightReport.h"
#include "client/ui/data/CanJuanDataManager.h"
#include "client/ui/data/DruskManager.h"
#include "client/ui/data/FightDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/KLWindowType.h"
#include "client/ui/data/XueZhanDataManager.h"
#include "client/ui/displays/fire/FirePage.h"
#include "client/ui/displays/pop/CanJuanSuccessPopWindow2.h"
#include "client/ui/displays/pop/XueZhanRankPrizeWindow.h"
#include "client/ui/displays/pop/XueZhanRankWindow.h"
#include "client/ui/displays/pop/XueZhanResultCell.h"
#include "client/ui/displays/qiyu/CanjuanOwnerListView.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/displays/qiyu/drusk/DruskFightPage.h"
#include "client/ui/displays/qiyu/drusk/DruskPaiHangWindow.h"
#include "client/ui/kit/PageSpec.h"

namespace client::compose {

namespace {

using ui::displays::pop::CanJuanSuccessPopWindow2;

// The card pick after a robbery fight, and after an arena fight while card turning is on.
std::unique_ptr<CanJuanSuccessPopWindow2> robberyResult(const ui::data::CanJuanDataManager::RobberyFight& fight) {
    // A fight may come without a robbery result; the window then gets an empty one, so its
    // constructor always has a value to take. The closing true marks a robbery and is the flag in
    // which this differs from the arena's call.
    return std::make_unique<CanJuanSuccessPopWindow2>(fight.res ? *fight.res : net::data::canjuan::CanjuanRobRes{},
                                                      fight.report, fight.won, true);
}
// An arena fight has no robbery result to pass on, so an empty one fills the first argument and
// the closing false tells the window which kind of fight it shows.
std::unique_ptr<CanJuanSuccessPopWindow2> arenaResult(const ui::data::FightDataManager::ArenaFightEnd& fight) {
    return std::make_unique<CanJuanSuccessPopWindow2>(net::data::canjuan::CanjuanRobRes{}, fight.report, fight.won,
                                                      false);
}

}  // namespace

// Enters the pages, keys, managers, windows and mods of the battle activities into the feature
// passed in. The rows are grouped by activity, with a page followed by the data keys it takes.
void registerBattleActivities(game::Feature& feature) {
    using game::dataCenter::ClientDataType;
    using game::dataCenter::UiKeyRegistry;
    using game::dataCenter::WindowTable;
    using net::client::KLClient;
    using ui::data::DruskManager;
    using ui::displays::fire::FirePage;

    // Page "09", alone on the board; the page cache keeps it once the tutorial is done.
    feature.page(ui::kit::PageSpec::of<FirePage>(ui::data::KLUiType::FIRE_PAGE));
    // FirePage takes keys of three activities: the fragments, the opening of the world boss and
    // the blood battle. A data type without a row here is not tied to the page.
    feature.key(UiKeyRegistry::row<ClientDataType::CAN_JUAN_BAG_DATA, FirePage>("FirePage"));
    feature.key(UiKeyRegistry::row<ClientDataType::CAN_JUAN_SINGLE_DATA, FirePage>("FirePage"));
    feature.key(UiKeyRegistry::row<ClientDataType::DRUSKLAIXI_OPEN, FirePage>("FirePage"));
    feature.key(UiKeyRegistry::row<ClientDataType::XUE_ZHAN_INDEX, FirePage>("FirePage"));
    feature.key(UiKeyRegistry::row<ClientDataType::XUE_ZHAN_GATE_INFO, FirePage>("FirePage"));
    feature.key(UiKeyRegistry::row<ClientDataType::XUE_ZHAN_YESTERDAY_BUFFER, FirePage>("FirePage"));
    feature.key(UiKeyRegistry::row<ClientDataType::XUE_ZHAN_NODE_BUFFER, FirePage>("FirePage"));
    feature.key(UiKeyRegistry::row<ClientDataType::XUE_ZHAN_NODE_PRIZE, FirePage>("FirePage"));
    // The world boss's fight page "0502", full screen.
    using ui::displays::qiyu::drusk::DruskFightPage;
    // The designated initialiser sets the window type alone; the other options of the page keep
    // their defaults.
    feature.page(ui::kit::PageSpec::of<DruskFightPage>(ui::data::KLUiType::DRUSK_FIGHT_PAGE,
                                                       {.type = ui::data::KLWindowType::FULL_SCREEN}));
    // These boss keys belong to the fight page, while DRUSKLAIXI_OPEN above goes to FirePage, so
    // the boss's data is split between two pages.
    feature.key(UiKeyRegistry::row<ClientDataType::DRUSKLAIXI_ENTERFIGHT, DruskFightPage>("DruskFightPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::DRUSKLAIXI_ACTIVEPAIHANG, DruskFightPage>("DruskFightPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::DRUSKLAIXI_PLAYERINFO, DruskFightPage>("DruskFightPage"));

    feature.manager<DruskManager>();
    // The ids of this window and of the blood battle's windows below are constants of their
    // managers, used as template arguments, so manager and table cannot drift apart.
    feature.window(WindowTable::row<DruskManager::PAIHANG_WINDOW, ui::displays::qiyu::drusk::DruskPaiHangWindow>(
        "DruskPaiHangWindow"));
    using ui::data::XueZhanDataManager;
    feature.manager<XueZhanDataManager>();
    // The result, the rank prizes and the ranking are three windows with an id each, all owned by
    // XueZhanDataManager.
    feature.window(WindowTable::row<XueZhanDataManager::XUEZHAN_RESULT_WINDOW, ui::displays::pop::XueZhanResultCell>(
        "XueZhanResultCell"));
    feature.window(
        WindowTable::row<XueZhanDataManager::XUEZHAN_RANK_PRIZE_WINDOW, ui::displays::pop::XueZhanRankPrizeWindow>(
            "XueZhanRankPrizeWindow"));
    feature.window(WindowTable::row<XueZhanDataManager::XUEZHAN_RANK_WINDOW, ui::displays::pop::XueZhanRankWindow>(
        "XueZhanRankWindow"));
    using ui::data::KLUiType;
    using ui::displays::qiyu::CanjuanOwnerListView;
    // Two specs share the page type CANJUAN_OWNER_LIST_VIEW: this one for the list and the next
    // for the top bar. The list is marked as not cached and the bar as cached, so the two flags
    // have to be kept apart when either row changes.
    feature.page(ui::kit::PageSpec::of<CanjuanOwnerListView>(KLUiType::CANJUAN_OWNER_LIST_VIEW, {.isCache = false}));
    feature.page(
        ui::kit::PageSpec::of<ui::displays::title::TitleInfoUI>(KLUiType::CANJUAN_OWNER_LIST_VIEW, {.isCache = true}));
    feature.key(UiKeyRegistry::row<ClientDataType::CAN_JUAN_OWNER_LIST, CanjuanOwnerListView>("CanjuanOwnerListView"));
    // A function stands here in place of a window class, because the window's constructor takes
    // several arguments that robberyResult first draws from the fight data. Its parameter type
    // states what data must come with this id.
    feature.window(WindowTable::row<ui::data::CanJuanDataManager::ROBBERY_FIGHT_WINDOW, &robberyResult>(
        "CanJuanSuccessPopWindow2"));
    // The same window class and name as in the row above, under another id and with another maker
    // function. A change to the constructor of CanJuanSuccessPopWindow2 therefore touches both
    // makers.
    feature.window(
        WindowTable::row<ui::data::FightDataManager::ARENA_RESULT_WINDOW, &arenaResult>("CanJuanSuccessPopWindow2"));
    // Both mods are bound to their KLClient members by pointer, so a renamed member shows up when
    // compiling.
    feature.mod<game::mod::ModWorldBoss, &KLClient::modWorldBoss>();
    feature.mod<game::mod::ModBattle, &KLClient::modBattle>();
}

}  // namespace client::compose
