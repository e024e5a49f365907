// The crew's windows: a member's information and bonds, the crew picker with a ticked row and
// empty, the crew-obtained view after a recruit with its bonus board, the bench activation
// confirm and quick buy, and the crew pick-and-use window with the experience card's result.
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/cashshop/RecruitRes.h"
#include "client/net/data/item/ExpCardUseRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/team/TeamMember.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/kuafu/TeamRoleAddExpPopWindow.h"
#include "client/ui/displays/kuafu/TeamRoleAddExpResultPopWindow.h"
#include "client/ui/displays/pop/YuanPopWindow.h"
#include "client/ui/displays/subTeam/BuyItemPopWindow.h"
#include "client/ui/displays/subTeam/NoticePopWindow2.h"
#include "client/ui/displays/team/RoleGetView.h"
#include "client/ui/displays/team/RoleInfoPanel.h"
#include "client/ui/displays/team/RoleSelectPage.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using Json = engine::codec::Json;

// Only the id and the level vary; experience, shenjia, skill level and stats are the same in each
// record, so a difference between two members' pictures does not come from these. The result is
// plain Json, so a caller can still add keys before parsing it.
Json roleJson(int roleId, int level) {
    return {{"role_id", roleId}, {"level", level},
            {"exp", 120},        {"shenjia", 3320},
            {"skill_level", 2},  {"total_attr", {{"hp", 2924}, {"atk", 516}, {"def", 352}, {"mp", 430}}}};
}

// Replaces the player and the crew bag in the data centre that GameHandle shares between screens.
// Call it before the window opens, so that the window finds this crew and not what an earlier
// screen left.
void storeCrew() {
    auto& data = client::croe::GameHandle::getInstance().data();
    auto player = std::make_shared<client::net::data::player::PlayerData>();
    player->level = 20;
    data.player = player;
    auto bag = std::make_shared<client::net::data::role::RoleBagData>();
    // Held in a variable because biguan_level has to be added before fromObject reads the Json; a
    // key added afterwards would not reach the bag.
    Json cultivated = roleJson(10000009, 45);
    cultivated["biguan_level"] = 2;
    bag->fromObject({{"roles", {roleJson(10000005, 66), roleJson(10000006, 41), cultivated}}});
    data.save(client::game::dataCenter::ClientDataType::ROLE_BAG_DATA, bag);
}

GALLERY_SCREEN(RoleInfoPanel, ownMember) {
    storeCrew();
    // The window's record is made apart from the bag: the bag has 10000005 at level 66, this one
    // says 30. Don't take the two for the same object when changing either.
    client::net::data::role::RoleData role;
    role.fromObject(roleJson(10000005, 30));
    openWindow(std::make_unique<client::ui::displays::team::RoleInfoPanel>(role));
}

// The talent icon's skill window over the member's, with the cultivation bonus of level 2.
GALLERY_SCREEN(RoleInfoPanel, talentSkill) {
    storeCrew();
    client::net::data::role::RoleData role;
    // This record has no biguan_level. The 2 is set only on the bag's record of the same id, which
    // is why storeCrew comes first.
    role.fromObject(roleJson(10000009, 45));
    // Ownership moves into openWindow; the reference it returns is what lets the screen go on
    // working with the panel.
    auto& panel = openWindow(std::make_unique<client::ui::displays::team::RoleInfoPanel>(role));
    panel.onSkill();
    settleFrames();
    // The skill window covers the member's; the checks look at the top one alone.
    panel.setVisible(false);
}

// 10000005 fights, 10000006 sits on the bench: the picker lists the other two for a position.
void storeLineUp() {
    auto team = std::make_shared<client::net::data::team::TeamRes>();
    // One open place on the bench and one entry in formStates, taken by 10000006. Both ids used
    // here are also in the bag that storeCrew saves.
    team->fromObject({{"team", {{"members", {{{"teamMember", 0}, {"role", {{"role_id", 10000005}}}}}}}},
                      {"formation", {{"open", 1}, {"formStates", {10000006}}}}});
    client::croe::GameHandle::getInstance().data().save(client::game::dataCenter::ClientDataType::TEAM_RES, team);
}

GALLERY_SCREEN(RoleSelectPage, ticked) {
    storeCrew();
    storeLineUp();
    showPage("0203");
    using client::ui::displays::team::RoleSelectPage;
    // page gives null when the picker did not come up, and then the tick is skipped. Row 0 is
    // toggled after the page is shown, and the frames that follow let the tick be drawn.
    if (auto* picker = page<RoleSelectPage>()) picker->toggle(0);
    settleFrames(300);
}

GALLERY_SCREEN(RoleSelectPage, nobodyFree) {
    storeCrew();
    storeLineUp();
    // A reference into the shared rank table, not a copy: the change below is seen by whoever
    // reads the table until it is written back.
    auto& rank = client::croe::GameHandle::getInstance().data().listRankConfig[0];
    // The zeros must be in place before showPage, since the page builds its list from what it
    // finds then. Writing 1111 after it keeps the empty picker from carrying over into later
    // screens.
    rank.apts = "0000";
    showPage("0203");
    rank.apts = "1111";
}

GALLERY_SCREEN(YuanPopWindow, bonds) {
    client::ui::data::crew::TileEntry entry;
    entry.role_id = 10000005;
    // The tile keeps the member through a shared pointer, so the record lives on with the entry.
    // Its combines list holds the single value 0.
    auto member = std::make_shared<client::net::data::team::TeamMember>();
    member->fromObject({{"combines", {0}}});
    entry.content = member;
    openWindow(std::make_unique<client::ui::displays::pop::YuanPopWindow>(entry));
}

GALLERY_SCREEN(RoleGetView, bonusBoard) {
    // The page has to be shown first, because onStage looks the view up on the stage; without it
    // the lookup gives null and nothing is filled in.
    showPage("06010105");
    client::net::data::cashshop::RecruitRes res;
    // Six bonus entries, two with negative ids and four with ordinary item ids, so the board is
    // drawn with both kinds.
    res.fromObject({{"item_id", 10000005},
                    {"bonus",
                     {{"pos", 2},
                      {"items",
                       {{{"itemid", -1}, {"quantity", 50}},
                        {{"itemid", -2}, {"quantity", 3000}},
                        {{"itemid", 11000005}, {"quantity", 4}},
                        {{"itemid", 21010001}, {"quantity", 1}},
                        {{"itemid", 22010001}, {"quantity", 1}},
                        {{"itemid", 11000006}, {"quantity", 2}}}}}}});
    if (auto* view = client::ui::displays::team::RoleGetView::onStage()) {
        // The data goes in before reveal, so that there is a result to uncover.
        view->setData("", res);
        view->reveal();
    }
}

GALLERY_SCREEN(NoticePopWindow2, benchConfirm) {
    using client::ui::data::TeamDataManager;
    // Title, text and item come from TeamDataManager, so a change there shows up in the picture.
    // The callback is empty: confirming does nothing here.
    openWindow(std::make_unique<client::ui::displays::subTeam::NoticePopWindow2>(
        TeamDataManager::CONFIRM_TITLE, TeamDataManager::activationText(2), [] {}, false, TeamDataManager::BENCH_ITEM));
}

GALLERY_SCREEN(BuyItemPopWindow, quickBuy) {
    client::ui::data::CashArticle tear;
    tear.name = "守护之泪";
    tear.desc = "激活守护之阵的位置时消耗。";
    // The two prices differ, 15 against 20, so each can be told from the other in the picture.
    tear.row.fromObject(Json{{"itemid", 24000067}, {"origPrice", 20}, {"discountPrice", 15}});
    openWindow(std::make_unique<client::ui::displays::subTeam::BuyItemPopWindow>(tear, 3));
}

GALLERY_SCREEN(TeamRoleAddExpPopWindow, expCard) {
    storeCrew();
    // The card's item id alone picks this mode; the two flags keep their defaults.
    openWindow(std::make_unique<client::ui::displays::kuafu::TeamRoleAddExpPopWindow>(24000081));
}

GALLERY_SCREEN(TeamRoleAddExpPopWindow, cultivation) {
    storeCrew();
    // No card here, so the id is 0 and the third argument picks cultivation. The flags are bare
    // positions: swapping them would give the fishing window instead.
    openWindow(std::make_unique<client::ui::displays::kuafu::TeamRoleAddExpPopWindow>(0, false, true));
}

GALLERY_SCREEN(TeamRoleAddExpPopWindow, fishing) {
    storeCrew();
    openWindow(std::make_unique<client::ui::displays::kuafu::TeamRoleAddExpPopWindow>(0, true));
}

GALLERY_SCREEN(TeamRoleAddExpResultPopWindow, result) {
    storeCrew();
    client::net::data::item::ExpCardUseRes res;
    // curLevel 66 agrees with the level storeCrew gives 10000005 in the bag, so the result and the
    // stored crew tell the same story: one level gained, from 65 to 66.
    res.fromObject({{"roleId", 10000005}, {"expAdd", 500}, {"oldLevel", 65}, {"curLevel", 66}});
    openWindow(std::make_unique<client::ui::displays::kuafu::TeamRoleAddExpResultPopWindow>(res));
}

}  // namespace
}  // namespace gallery
