// The arena page on each of its four tabs, with a ladder around the player, and the
// encouragement window, as a level-30 player sees them.
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/arena/ArenaPanel.h"
#include "client/net/data/arena/ArenaScore.h"
#include "client/net/data/arena/Attributes.h"
#include "client/net/data/arena/ReportList.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/displays/kuafu/JiLiPopWindow.h"
#include "client/ui/data/PkDataManager.h"
#include "gallery/ArenaSeeds.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using client::game::dataCenter::ClientDataType;
using engine::codec::Json;
namespace arena = client::net::data::arena;

// Each screen sets up the player first, then opens the page or window, so that what is shown is
// built on known data. The page's tab is picked through shared state in the data centre, not
// through an argument of showPage. On three tabs the reply is pushed with sendDataToUI once the
// page is open, and frames are settled afterwards; the prizes tab instead finds its score already
// saved.
client::croe::GameHandle& hub() { return client::croe::GameHandle::getInstance(); }

// The page opens on the tab chosen last.
void onTab(int tab) {
    seeds::seedArenaPlayer();
    // Must be set before showPage, which takes no tab; pkData is dereferenced unchecked, so it has
    // to exist by now.
    hub().data().pkData->curPageIndex = tab;
}

GALLERY_SCREEN(PkPage, challenges) {
    onTab(0);
    showPage("05");
    hub().sendDataToUI(ClientDataType::ARENA_PANEL_DATA, seeds::arenaPanel(12, 0));
    settleFrames();
}

GALLERY_SCREEN(PkPage, prizes) {
    onTab(1);
    auto score = std::make_shared<arena::ArenaScore>();
    score->score = 60;
    score->kuafuScore = 30;
    score->rank = 12;
    // Saved before the page opens rather than pushed afterwards, so the score is in the data
    // centre while the tab is being built.
    hub().data().save(ClientDataType::ARENA_SCORE, score);
    showPage("05");
    settleFrames();
}

GALLERY_SCREEN(PkPage, crossServer) {
    onTab(2);
    showPage("05");
    hub().sendDataToUI(ClientDataType::KUAFU_PK_PLAYER, seeds::arenaPanel(10, 1002, 5));
    settleFrames();
}

GALLERY_SCREEN(PkPage, reports) {
    onTab(3);
    showPage("05");
    auto list = std::make_shared<arena::ReportList>();
    // The two reports differ on purpose: the first has a two-entry faces list and a long defender
    // name, the second a rank1 and a challenger sid of 0.
    list->fromObject(
        {{"reports",
          Json::array(
              {{{"rank1", 3},
                {"rank2", 7},
                {"reportId", 1},
                {"challenger",
                 {{"sid", 1003}, {"pid", 10001}, {"name", "擂台客"}, {"level", 30}, {"faces", "10000001,10000002"}}},
                {"defender",
                 {{"sid", 1012}, {"pid", 700007}, {"name", "远洋客长长的名字"}, {"level", 40}, {"faces", "10000103"}}}},
               {{"rank1", 0},
                {"rank2", 2},
                {"reportId", 2},
                {"challenger", {{"sid", 0}, {"pid", 5}, {"name", "海狼"}, {"level", 33}, {"faces", "101"}}},
                {"defender", {{"sid", 2003}, {"pid", 6}, {"name", "潮汐"}, {"level", 35}, {"faces", "10000104"}}}}})}});
    hub().sendDataToUI(ClientDataType::KUAFU_PK_ZHANBAO, list);
    settleFrames();
}

GALLERY_SCREEN(JiLiPopWindow, running) {
    seeds::seedArenaPlayer();
    auto attrs = std::make_shared<arena::Attributes>();
    // One pair is all zero beside three with values, so the window shows both cases at once.
    attrs->fromObject({{"hp", "3:15"}, {"atk", "1:5"}, {"def", "0:0"}, {"mp", "10:50"}, {"left", 5400}});
    openWindow(std::make_unique<client::ui::displays::kuafu::JiLiPopWindow>(attrs));
}

}  // namespace
}  // namespace gallery
