// The arena's pop-ups: the challenge token window, the energy refill window and the exchange
// result window.
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/arena/ArenaPrize.h"
#include "client/net/data/arena/BuyYiZhiRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/displays/pk/HuiFuYiZhiWindow.h"
#include "client/ui/displays/pk/PkPrizeGetResultPop.h"
#include "client/ui/displays/pk/UseItemWindow.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

// Each screen builds one pop-up from a small hand-made record and passes it to openWindow, with no
// page beneath it and no reply pushed. The token window comes from its own showWindow and gets no
// data here.
GALLERY_SCREEN(UseItemWindow, noToken) { openWindow(client::ui::displays::pk::UseItemWindow::showWindow()); }

GALLERY_SCREEN(HuiFuYiZhiWindow, twoMealsLeft) {
    auto player = std::make_shared<client::net::data::player::PlayerData>();
    player->vip = 4;
    // Stored before the window is built, because the window is handed only the meals and the
    // player's vip level can reach it only through the data centre.
    client::croe::GameHandle::getInstance().data().player = player;
    client::net::data::arena::BuyYiZhiRes meals;
    meals.used = 1;
    // With 1 used of 3, two meals are left, which is the state the screen is named after.
    meals.total = 3;
    openWindow(std::make_unique<client::ui::displays::pk::HuiFuYiZhiWindow>(meals));
}

GALLERY_SCREEN(PkPrizeGetResultPop, exchanged) {
    client::net::data::arena::ArenaPrize prize;
    prize.prizeId = 1;
    prize.itemId = 25070001;
    prize.itemCount = 5;
    openWindow(std::make_unique<client::ui::displays::pk::PkPrizeGetResultPop>(prize));
}

}  // namespace
}  // namespace gallery
