// The line-up page with a line-up of two members in three slots and the bench open: the first
// member in the member view and in the shell view, an empty slot, the titles and the bench page.
#include "client/GlobalVars.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/components/KLLayerPageList.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/pop/ShowTeamPopWindow.h"
#include "client/ui/displays/team/BuZhenPage.h"
#include "client/ui/displays/team/TeamPage.h"
#include "client/net/data/team/TeamData.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using Json = engine::codec::Json;

// One member as the server's reply describes it. Only the position, the role and the level vary.
// Attributes, skills, gear and spirits are the same for all, so two members in one picture differ
// by role and level alone. Skills and spirits fill the places 0 and 1.
Json member(int position, int roleId, int level) {
    return {{"teamMember", position},
            {"total_shenjia", 2600},
            {"role",
             {{"role_id", roleId},
              {"level", level},
              {"exp", 120},
              {"cengci", 1},
              {"total_attr", {{"hp", 2924}, {"atk", 516}, {"def", 352}, {"mp", 430}}}}},
            {"skills",
             {{{"itemid", 21010002}, {"level", 4}, {"memberPos", 0}},
              {{"itemid", 21020001}, {"level", 2}, {"memberPos", 1}}}},
            {"equips", {{{"itemid", 22010001}, {"strength", 5}}, {{"itemid", 22020001}, {"strength", 2}}}},
            {"spirits",
             {{{"itemid", 26000001}, {"level", 3}, {"memberPos", 0}},
              {{"itemid", 26000002}, {"level", 1}, {"memberPos", 1}}}},
            {"combines", {1}}};
}

// Stores everything the line-up page reads in these scenes: the player, the slot limit and the
// team reply. Call it before showPage. It sets data.player directly and does not go through
// initPlayerData.
void storeLineUp() {
    auto& data = client::croe::GameHandle::getInstance().data();
    auto player = std::make_shared<client::net::data::player::PlayerData>();
    player->level = 20;
    data.player = player;
    // emplace puts a new record in place of an earlier one, so nothing but the limit is set here.
    // A limit of 3 against the two members below leaves the slot with index 2 empty.
    data.playerDat.emplace().team_limit = 3;
    auto team = std::make_shared<client::net::data::team::TeamRes>();
    // The bench has eight places: the first holds role 10000006, who is not among the members, the
    // second holds 1 and the other six 0. Of the four titles only 105 is not available, so both
    // kinds can be seen.
    team->fromObject({{"team", {{"members", {member(0, 10000005, 66), member(1, 10000009, 45)}}}},
                      {"formation",
                       {{"open", 1},
                        {"attr", {{"hp", 120}, {"atk", 30}, {"def", 20}}},
                        {"formStates", {10000006, 1, 0, 0, 0, 0, 0, 0}}}},
                      {"chengJiu", Json::array({{{"id", 102}, {"level", 2}, {"available", true}},
                                                {{"id", 103}, {"level", 2}, {"available", true}},
                                                {{"id", 105}, {"level", 1}, {"available", false}},
                                                {{"id", 1003}, {"level", 1}, {"available", true}}})}});
    data.save(client::game::dataCenter::ClientDataType::TEAM_RES, team);
}

// Null when no line-up page is on stage, which is why the scenes test it before they select
// anything.
client::ui::displays::team::TeamPage* shown() { return client::ui::displays::team::TeamPage::onStage(); }

GALLERY_SCREEN(TeamPage, member) {
    storeLineUp();
    showPage("02");
}

// With the server's fourth skill slot: four rows of slots stand closer, each slot's name above
// the slot under it.
GALLERY_SCREEN(TeamPage, fourthSkillSlot) {
    // A new settings object replaces the current one, so all other switches are at their defaults.
    // It is set before the page opens, since the number of skill slots depends on it.
    auto switches = std::make_shared<client::net::data::SwitchSetting>();
    switches->openSkill4 = true;
    client::GlobalVars::setting() = switches;
    storeLineUp();
    showPage("02");
}

GALLERY_SCREEN(TeamPage, shells) {
    storeLineUp();
    // The view is chosen in the team's data before the page opens. The page is then shown in the
    // shell view from the start, with no switch to wait for.
    client::croe::GameHandle::getInstance().data().teamData->curTeamView = false;
    showPage("02");
}

GALLERY_SCREEN(TeamPage, emptySlot) {
    storeLineUp();
    showPage("02");
    // Indexes 0 and 1 are the two members, so 2 is the first slot without one. The titles follow
    // at 3 and the bench at 4. These numbers move if the limit of 3 in storeLineUp changes.
    if (auto* team = shown()) team->selectRole(2);
    settleFrames(300);
}

GALLERY_SCREEN(TeamPage, titles) {
    storeLineUp();
    showPage("02");
    if (auto* team = shown()) team->selectRole(3);
    settleFrames(300);
}

GALLERY_SCREEN(TeamPage, bench) {
    storeLineUp();
    showPage("02");
    if (auto* team = shown()) team->selectRole(4);
    settleFrames(300);
}

GALLERY_SCREEN(BuZhenPage, threeMembers) {
    storeLineUp();
    showPage("02");
    auto& window = openWindow(std::make_unique<client::ui::displays::team::BuZhenPage>());
    // The tap comes after the window is open, and the frames that follow let its effect finish
    // before the picture.
    window.tapRow(0);
    settleFrames(300);
}

GALLERY_SCREEN(ShowTeamPopWindow, otherLineUp) {
    storeLineUp();
    showPage("02");
    client::net::data::team::TeamData other;
    // The other player's team is handed straight to the window and never saved, so the line-up
    // stored above remains the player's own. Here his bench names a single place.
    other.fromObject({{"members", Json::array({member(0, 10000004, 30), member(1, 10000009, 45)})},
                      {"formation", {{"open", 1}, {"formStates", {10000006}}}}});
    openWindow(std::make_unique<client::ui::displays::pop::ShowTeamPopWindow>(other));
}

// Another player's bench, read only: drawn at 0.8, its heads closer together.
GALLERY_SCREEN(ShowTeamPopWindow, otherBench) {
    storeLineUp();
    showPage("02");
    client::net::data::team::TeamData other;
    other.fromObject({{"members", Json::array({member(0, 10000004, 30), member(1, 10000009, 45)})},
                      {"formation", {{"open", 1}, {"formStates", {10000006, 1, 10000003}}}}});
    auto& window = openWindow(std::make_unique<client::ui::displays::pop::ShowTeamPopWindow>(other));
    // The bench is the last page.
    window.showPage(window.pages()->numCells() - 1);
    settleFrames(500);
}

}  // namespace
}  // namespace gallery
