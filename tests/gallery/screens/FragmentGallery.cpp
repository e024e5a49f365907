// The skill fragments: "09" on its first fragment cell (six skills, some to rob and some to
// merge, copies merged on some) and on the second (a group of one); the holder list "0401": three holders (a
// development holder's face pictures, players' crew heads, a long name and a name that looks like markup) and an empty
// list with only its change row; the robbery's card pick won with silver picked (the banner down), before the pick,
// lost, and in replay.

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/canjuan/CanjuanBag.h"
#include "client/net/data/canjuan/CanjuanOwnerList.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/displays/fire/FirePage.h"
#include "client/ui/kit/HubPages.h"
#include "client/net/data/fight/FightReport.h"
#include "client/ui/data/CanJuanDataManager.h"
#include "client/ui/data/FightDataManager.h"
#include "client/ui/displays/pop/CanJuanSuccessPopWindow2.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using Json = engine::codec::Json;
using client::game::dataCenter::ClientDataType;

// Seeds the client with made-up fragment data and brings up the pages and windows that use it.
// Everything passes through the one GameHandle: helpers write to its DataCenter or deliver records
// with sendDataToUI. For the pages the page comes first and the data second, so the record arrives
// with the page already on stage. For the card pick it is the reverse, with the shared fight state
// set before the window is built. That state outlives a window, so each card screen sets the
// replay flag it needs.
client::croe::GameHandle& hub() { return client::croe::GameHandle::getInstance(); }

// A bag of the seven fragment skills: each with the pieces held by the counts given.
void showBag() {
    auto player = std::make_shared<client::net::data::player::PlayerData>();
    player->level = 10;
    hub().data().initPlayerData(player);
    const struct {
        int skill, merged;
        std::vector<int> counts;
    } skills[] = {{21020001, 0, {1, 0, 2}},    {21010001, 2, {1, 1, 1, 1, 1}}, {21010002, 0, {0, 0, 0, 0}},
                  {21030001, 1, {3, 0, 0, 0}}, {21030002, 0, {1, 1, 1}},       {21040001, 12, {0, 1}},
                  {21040002, 0, {2, 2}}};
    Json list = Json::array();
    for (const auto& s : skills) {
        Json pieces = Json::array();
        // The place in counts makes the piece id: the index is added to 121 and the skill's last
        // five digits follow. For 21020001 the counts 1, 0, 2 give 12120001, 12220001 and
        // 12320001. A count of zero still gets an entry, so a piece that isn't held is listed too.
        for (std::size_t i = 0; i < s.counts.size(); ++i)
            pieces.push_back({{"id", (121 + int(i)) * 100000 + s.skill % 100000}, {"count", s.counts[i]}});
        list.push_back({{"skill_id", s.skill}, {"skill_count", s.merged}, {"canjuan", pieces}});
    }
    auto bag = std::make_shared<client::net::data::canjuan::CanjuanBag>();
    bag->fromObject({{"skills", list}});
    hub().sendDataToUI(ClientDataType::CAN_JUAN_BAG_DATA, bag);
}

GALLERY_SCREEN(FirePage, fragmentsFirstCell) {
    showPage("09");
    showBag();
    settleFrames();
}

GALLERY_SCREEN(FirePage, fragmentsShortGroup) {
    showPage("09");
    showBag();
    settleFrames();
    auto* fire = page<client::ui::displays::fire::FirePage>();
    // Turns to index 1 directly, without a swipe. If the page or its pager isn't found, the turn
    // is skipped and the screen stays on the first cell.
    if (fire && fire->pages()) fire->pages()->onPageChanged(1);
    settleFrames();
}

void showHolders(const Json& holders) {
    // The holders' piece ids belong to this skill: 12220001 is its second piece by the numbering
    // in showBag. The selection is in place before the list is delivered.
    hub().data().canjuanData->selectSkillId = 21020001;
    auto list = std::make_shared<client::net::data::canjuan::CanjuanOwnerList>();
    list->fromObject({{"owner_list", holders}});
    hub().sendDataToUI(ClientDataType::CAN_JUAN_OWNER_LIST, list);
}
#define HOLDERS(holders)  \
    showPage("0401");     \
    showHolders(holders); \
    settleFrames()

GALLERY_SCREEN(CanjuanOwnerListView, threeHolders) {
    // Four records go in, but the third has canjuan_id 0, so three of them name a piece. The faces
    // cover plain lists, a list with a non-number in the middle and an empty string.
    HOLDERS((Json::array({
        {{"sid", 0},
         {"pid", 900001},
         {"name", "黑胡子"},
         {"level", 18},
         {"faces", "1,2,3,4"},
         {"canjuan_id", 12220001}},
        {{"sid", 1001},
         {"pid", 12},
         {"name", "<b>浪里白条的远房表哥</b>"},
         {"level", 22},
         {"faces", "52000101,x,52000102"},
         {"canjuan_id", 12320001}},
        {{"sid", 1001}, {"pid", 13}, {"name", "独眼杰克"}, {"level", 35}, {"faces", "52000105"}, {"canjuan_id", 0}},
        {{"sid", 1001}, {"pid", 14}, {"name", "第四位"}, {"level", 9}, {"faces", ""}, {"canjuan_id", 12120001}},
    })));
}

GALLERY_SCREEN(CanjuanOwnerListView, noHolders) { HOLDERS(Json::array()); }

namespace pop = client::ui::displays::pop;

std::shared_ptr<client::net::data::fight::FightReport> fight(const Json& reward) {
    auto made = std::make_shared<client::net::data::fight::FightReport>();
    made->fromObject({{"type", 1},
                      {"rounds", Json::array({{{"team1", {{"name", "抢夺者"}}}, {"team2", {{"name", "黑胡子"}}}}})},
                      {"reward", reward},
                      {"extra", {{"items", Json::array({{{"itemid", -1}, {"quantity", 10}}})}}}});
    return made;
}

std::unique_ptr<pop::CanJuanSuccessPopWindow2> cardPick(bool won, int canjuan, const Json& reward) {
    hub().data().curSelectPlayerNameCanquan = "黑胡子";
    client::net::data::canjuan::CanjuanRobRes res;
    res.win = won ? 1 : 0;
    res.canjuan_id = canjuan;
    // Answers each draw with its low bound, so what the window draws doesn't change from run to
    // run. It is set before the window is built, which covers draws made during construction.
    pop::CanJuanSuccessPopWindow2::random() = [](int low, int) { return low; };
    return std::make_unique<pop::CanJuanSuccessPopWindow2>(res, fight(reward), won, true);
}

GALLERY_SCREEN(CanJuanSuccessPopWindow2, wonSilverPicked) {
    hub().data().fightData->replay = false;
    auto& window = openWindow(cardPick(true, 12220001, {{"itemid", -2}, {"quantity", 5000}, {"meso", 5000}}));
    window.pick(1);
    settleFrames();
}

GALLERY_SCREEN(CanJuanSuccessPopWindow2, wonBeforeThePick) {
    hub().data().fightData->replay = false;
    openWindow(cardPick(true, 0, {{"itemid", 25070001}, {"quantity", 1}}));
}

GALLERY_SCREEN(CanJuanSuccessPopWindow2, lost) {
    hub().data().fightData->replay = false;
    openWindow(cardPick(false, 0, {{"itemid", 0}}));
}

GALLERY_SCREEN(CanJuanSuccessPopWindow2, replay) {
    // The cards are stored ready-made for the replay. The middle one carries the 1 and names item
    // -2 at 5000, in step with the reward passed below.
    hub().data().fightData->lottery = {{{-1, "元宝 X10", 0}, {-2, "银币 X5000", 1}, {22010001, "短刀 X1", 0}}};
    hub().data().fightData->replay = true;
    openWindow(cardPick(true, 12220001, {{"itemid", -2}, {"quantity", 5000}, {"meso", 5000}}));
    // Cleared only after openWindow, so the window is built and opened with the flag on while
    // later screens don't inherit it.
    hub().data().fightData->replay = false;
}

}  // namespace
}  // namespace gallery
