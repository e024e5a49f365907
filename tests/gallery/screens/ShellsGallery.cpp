// The shells: the information window in each of its modes, the picker "0505" with a slot to
// fill, and the crew page's shell slots sealed, empty and filled.
#include "client/croe/GameHandle.h"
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
#include "client/ui/displays/renDao/RenDaoInfoPopWindow.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using Json = engine::codec::Json;
using client::ui::displays::renDao::RenDaoInfoPopWindow;

client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }

Json shell(const char* uid, long long itemId, int level, int teamMember = -1, int memberPos = 0) {
    return {{"uid", uid},     {"itemid", itemId},         {"quantity", 1},
            {"level", level}, {"exp", 10 * level},        {"teamMember", teamMember},
            {"memberPos", memberPos}};
}

// A member of level 80 (three slots open) holding two shells, and the owned shells: those two,
// a two-attribute one and three more.
void storeShells() {
    auto player = std::make_shared<client::net::data::player::PlayerData>();
    player->level = 30;
    data().player = player;
    data().playerDat = std::make_shared<Json>(Json{{"team_limit", 3}});
    const Json held = Json::array({shell("a", 26000005, 4, 0, 0), shell("b", 26000006, 2, 0, 1)});
    auto team = std::make_shared<client::net::data::team::TeamRes>();
    team->fromObject({{"team",
                       {{"members",
                         Json::array({{{"teamMember", 0},
                                       {"total_shenjia", 2600},
                                       {"role",
                                        {{"role_id", 10000005},
                                         {"level", 80},
                                         {"total_attr", {{"hp", 2924}, {"atk", 516}, {"def", 352}, {"mp", 430}}}}},
                                       {"spirits", held}}})}}}});
    data().save(client::game::dataCenter::ClientDataType::TEAM_RES, team);
    auto owned = std::make_shared<client::net::data::spirit::SpiritPanelData>();
    owned->fromObject({{"pos", 2},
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
    openWindow(std::make_unique<RenDaoInfoPopWindow>(*item, RenDaoInfoPopWindow::DUIHUAN,
                                                     RenDaoInfoPopWindow::Other{item->jingqi, item->atlas ? item->atlas : client::ui::GameUI::atlas_icon()}));
}

GALLERY_SCREEN(RenDaoInfoPopWindow, prize) {
    auto item = data().rendaoData->getRenDaoItemByItemId(26000031, 0);
    openWindow(std::make_unique<RenDaoInfoPopWindow>(*item, RenDaoInfoPopWindow::WEIHUODE));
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
