// The shells: the information window in each of its modes, the shells page's tabs (owned with
// holders and empty, the buy tab at each trader, the exchange tab), the picker "0505" with a slot
// to fill, the level-up page "0504" before and after a preview that raises the level and at the
// top level, the exchange and level-up confirms, and the crew page's shell slots sealed, empty
// and filled.
#include "client/croe/GameHandle.h"
#include "client/croe/PopNoticeWindow.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/spirit/SpiritData.h"
#include "client/net/data/spirit/SpiritPanelData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/RenDaoManager.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/renDao/JingQiPanel.h"
#include "client/ui/displays/renDao/RenDaoInfoPopWindow.h"
#include "client/ui/displays/renDao/RenDaoPage.h"
#include "client/ui/displays/renDao/RenDaoShengJiPage.h"
#include "client/ui/displays/renDao/XiuXiPanel.h"
#include "client/net/data/spirit/SpiritSoulRes.h"
#include "client/ui/kit/List.h"
#include "gallery/GalleryFixture.h"
#include "support/StageSearch.h"

namespace gallery {
namespace {

using Json = engine::codec::Json;
using client::ui::displays::renDao::RenDaoInfoPopWindow;

client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }

Json shell(const char* uid, long long itemId, int level, int teamMember = -1, int memberPos = 0) {
    return {{"uid", uid},        {"itemid", itemId},         {"quantity", 1},         {"level", level},
            {"exp", 10 * level}, {"teamMember", teamMember}, {"memberPos", memberPos}};
}

// A member of level 80 (three slots open) holding two shells, and the owned shells: those two,
// a two-attribute one and three more.
void storeShells(int trader = 2) {
    auto player = std::make_shared<client::net::data::player::PlayerData>();
    player->level = 30;
    data().player = player;
    data().playerDat.emplace().team_limit = 3;
    const Json held = Json::array({shell("a", 26000005, 4, 0, 0), shell("b", 26000006, 2, 0, 1)});
    auto team = std::make_shared<client::net::data::team::TeamRes>();
    team->fromObject(
        {{"team",
          {{"members", Json::array({{{"teamMember", 0},
                                     {"total_shenjia", 2600},
                                     {"role",
                                      {{"role_id", 10000005},
                                       {"level", 80},
                                       {"total_attr", {{"hp", 2924}, {"atk", 516}, {"def", 352}, {"mp", 430}}}}},
                                     {"spirits", held}}})}}}});
    data().save(client::game::dataCenter::ClientDataType::TEAM_RES, team);
    auto owned = std::make_shared<client::net::data::spirit::SpiritPanelData>();
    owned->fromObject({{"pos", trader},
                       {"spirits",
                        {held[0], held[1], shell("c", 26000013, 3), shell("d", 26000001, 20), shell("e", 26000003, 1),
                         shell("f", 26000007, 5)}}});
    data().save(client::game::dataCenter::ClientDataType::OPEN_RENDAO_PAGE, owned);
}

client::ui::data::RenDaoItem ownedItem(long long itemId, int level, int teamMember = -1) {
    client::net::data::spirit::SpiritData record;
    record.fromObject(shell("x", itemId, level, teamMember));
    return data().rendaoData->getRenDaoItemBySpiritData(record, 0);
}

GALLERY_SCREEN(RenDaoInfoPopWindow, team) {
    storeShells();
    openWindow(std::make_unique<RenDaoInfoPopWindow>(ownedItem(26000005, 4, 0), RenDaoInfoPopWindow::TEAM));
}

GALLERY_SCREEN(RenDaoInfoPopWindow, owned) {
    storeShells();
    openWindow(std::make_unique<RenDaoInfoPopWindow>(ownedItem(26000013, 3), ""));
}

GALLERY_SCREEN(RenDaoInfoPopWindow, exchange) {
    storeShells();
    auto item = data().rendaoData->getRenDaoItemByItemId(26000007, 0);
    openWindow(std::make_unique<RenDaoInfoPopWindow>(
        *item, RenDaoInfoPopWindow::DUIHUAN,
        RenDaoInfoPopWindow::Other{item->jingqi, item->atlas ? item->atlas : client::ui::GameUI::atlas_icon()}));
}

GALLERY_SCREEN(RenDaoInfoPopWindow, prize) {
    auto item = data().rendaoData->getRenDaoItemByItemId(26000031, 0);
    openWindow(std::make_unique<RenDaoInfoPopWindow>(*item, RenDaoInfoPopWindow::WEIHUODE));
}

using client::ui::displays::renDao::RenDaoPage;
using client::ui::displays::renDao::RenDaoShengJiPage;

// The shells page on a tab, and the level-up page for a shell, each once the shells are stored.
// The confirm open on the game root, over the page: the layer the player looks at.
client::croe::PopNoticeWindow* openNotice(engine::display::DisplayObject& stage) {
    const auto open = testsupport::allOn<client::croe::PopNoticeWindow>(stage);
    return open.empty() ? nullptr : open.back();
}

void onTab(int tab) { data().rendaoData->tabSelect = tab; }
void raise(long long itemId, int level, const char* uid) {
    auto item = ownedItem(itemId, level);
    item.uid = uid;
    data().rendaoData->startLevelUp(item, "0503");
}
std::shared_ptr<client::net::data::spirit::SpiritPanelData> stored() {
    return data().get(client::game::dataCenter::ClientDataType::OPEN_RENDAO_PAGE);
}

GALLERY_SCREEN(RenDaoPage, owned) {
    storeShells();
    onTab(RenDaoPage::TAB_OWNED);
    showPage("0503");
}

GALLERY_SCREEN(RenDaoPage, ownedEmpty) {
    auto player = std::make_shared<client::net::data::player::PlayerData>();
    player->level = 30;
    data().player = player;
    onTab(RenDaoPage::TAB_OWNED);
    showPage("0503");
}

// The buy tab at each trader: the open reply names the trader, the list shows 500 ms later.
void openReply(RenDaoPage* shells) {
    if (auto* buy = shells ? shells->buyTab() : nullptr) buy->opened(*stored());
}

#define SHELLS_BUY_AT(trader)      \
    storeShells(trader);           \
    onTab(RenDaoPage::TAB_BUY);    \
    showPage("0503");              \
    openReply(page<RenDaoPage>()); \
    settleFrames(800)

GALLERY_SCREEN(RenDaoPage, buyTrader1) { SHELLS_BUY_AT(0); }
GALLERY_SCREEN(RenDaoPage, buyTrader2) { SHELLS_BUY_AT(1); }
GALLERY_SCREEN(RenDaoPage, buyTrader3) { SHELLS_BUY_AT(2); }
GALLERY_SCREEN(RenDaoPage, buyTrader4) { SHELLS_BUY_AT(3); }
GALLERY_SCREEN(RenDaoPage, buyTrader5) { SHELLS_BUY_AT(4); }

GALLERY_SCREEN(RenDaoPage, exchange) {
    storeShells();
    onTab(RenDaoPage::TAB_EXCHANGE);
    showPage("0503");
    client::net::data::spirit::SpiritSoulRes soul;
    soul.soul = 12345;
    if (auto* shells = page<RenDaoPage>())
        if (auto* tab = shells->exchangeTab()) tab->showSoul(soul);
}

GALLERY_SCREEN(RenDaoPage, exchangeConfirm) {
    storeShells();
    onTab(RenDaoPage::TAB_EXCHANGE);
    showPage("0503");
    if (auto* shells = page<RenDaoPage>())
        if (auto* tab = shells->exchangeTab(); tab && tab->list() && tab->list()->size() > 0)
            tab->askExchange(tab->list()->rows()[0]);
    settleFrames(300);
    auto* notice = openNotice(*stage);
    ASSERT_NE(notice, nullptr);
    modalLayer(*notice);
}

GALLERY_SCREEN(RenDaoShengJiPage, before) {
    storeShells();
    raise(26000007, 1, "f");
    showPage("0504");
}

GALLERY_SCREEN(RenDaoShengJiPage, raised) {
    storeShells();
    raise(26000001, 1, "d");
    showPage("0504");
    if (auto* levelUp = page<RenDaoShengJiPage>(); levelUp && levelUp->list() && levelUp->list()->size() > 0) {
        const auto row = levelUp->list()->rows()[0];
        for (const auto& item : row) levelUp->choose(item);
    }
}

// Consuming a grade A or B shell asks first.
GALLERY_SCREEN(RenDaoShengJiPage, confirm) {
    storeShells();
    raise(26000001, 1, "d");
    showPage("0504");
    if (auto* levelUp = page<RenDaoShengJiPage>(); levelUp && levelUp->list() && levelUp->list()->size() > 0) {
        for (const auto& item : levelUp->list()->rows()[0])
            if (item.apt <= 2) levelUp->choose(item);
        levelUp->onOk();
    }
    settleFrames(300);
    auto* notice = openNotice(*stage);
    ASSERT_NE(notice, nullptr);
    modalLayer(*notice);
}

GALLERY_SCREEN(RenDaoShengJiPage, topLevel) {
    storeShells();
    raise(26000003, 10, "e");
    showPage("0504");
}

GALLERY_SCREEN(RenDaoSelectPage, slotToFill) {
    storeShells();
    data().roleData->selectRolePos = 0;
    data().rendaoData->pos = 2;
    showPage("0505");
}

GALLERY_SCREEN(TeamPage, shellSlots) {
    storeShells();
    data().teamData->curTeamView = false;
    showPage("02");
}

}  // namespace
}  // namespace gallery
