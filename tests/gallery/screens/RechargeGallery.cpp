// The recharge windows and pages as a player meets them: the recharge window before and
// after a first recharge, the gold-short prompts, the first-recharge and month-card prompts,
// the VIP privileges, and the payment centre, card page and confirm page of one order.
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/huodong/cz/MonthCardHuodongQueryRes.h"
#include "client/net/data/player/FirstChargeRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/data/VipDataManager.h"
#include "client/ui/displays/chongzhi/ChongZhiCenterPage.h"
#include "client/ui/displays/chongzhi/ChongZhiKaPage.h"
#include "client/ui/displays/chongzhi/ChongZhiPage.h"
#include "client/ui/displays/pop/ChongZhiConfirmWindow.h"
#include "client/ui/displays/pop/ChongZhiPopWindow.h"
#include "client/ui/displays/pop/FirstChongZhiMoreWindow.h"
#include "client/ui/displays/pop/MonthCardPopWindow.h"
#include "client/ui/displays/pop/VipContentPop.h"
#include "client/ui/displays/pop/YuanBaoNoticeWindow.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

namespace pop = client::ui::displays::pop;
namespace chongzhi = client::ui::displays::chongzhi;

// Returns a reference, not a copy, so what player() and order() write lands in the same data
// centre that later calls here read.
client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }

// Sets up the player in two steps: the player record first, then a first-recharge result. Call it
// before building a window, so the state is in place when the window's constructor runs. The name,
// the level of 12 and the yuanbao of 60 are the same for each caller; the arguments vary the rest.
void player(int charged, int vip, int need, int coins = 100, bool goldTaken = false) {
    auto record = std::make_shared<client::net::data::player::PlayerData>();
    record->name = "船长";
    record->level = 12;
    record->yuanbao = 60;
    record->yuanbao_charge = charged;
    record->vip = vip;
    record->vip_levelup_need = need;
    record->lehuibi = coins;
    data().initPlayerData(record);
    auto first = std::make_shared<client::net::data::player::FirstChargeRes>();
    // The same amount goes into the record and into this result, so the two agree: player(600, 3,
    // 400) puts 600 in both.
    first->charge = charged;
    // The flag is stored as a number: 0 while the gold is unclaimed, which is the default, and 1
    // once taken.
    first->yuanbaoFetched = goldTaken ? 1 : 0;
    data().vipData->onFirstChargeResult(first);
}

// Replaces the current order with a fresh one whose price and amount are both 30. It leaves the
// player's record alone, so a screen that needs both calls player() as well.
void order() {
    data().vipData->chongzhiData = std::make_shared<engine::codec::Json>(
        engine::codec::Json{{"CooOrderSerial", "DEV0001"}, {"productPrice", 30}, {"amount", 30}});
}

}  // namespace

GALLERY_SCREEN(ChongZhiPopWindow, neverRecharged) {
    player(0, 0, 100);
    openWindow(std::make_unique<pop::ChongZhiPopWindow>());
}

GALLERY_SCREEN(ChongZhiPopWindow, vip3ClaimingGold) {
    player(600, 3, 400);
    openWindow(std::make_unique<pop::ChongZhiPopWindow>());
}

// The first recharge's gold taken, its gifts still to claim: the claim button beside them.
GALLERY_SCREEN(ChongZhiPopWindow, vip3ClaimingGifts) {
    // The coins argument repeats its default of 100 only to reach goldTaken, the one difference
    // from the screen above.
    player(600, 3, 400, 100, true);
    openWindow(std::make_unique<pop::ChongZhiPopWindow>());
}

GALLERY_SCREEN(ChongZhiConfirmWindow, firstRecharge) {
    player(0, 0, 100);
    openWindow(std::make_unique<pop::ChongZhiConfirmWindow>());
}

GALLERY_SCREEN(YuanBaoNoticeWindow, shown) {
    player(600, 3, 400);
    openWindow(std::make_unique<pop::YuanBaoNoticeWindow>());
}

GALLERY_SCREEN(FirstChongZhiMoreWindow, lesserTier) {
    player(0, 0, 100);
    // This call comes before chongzhiObjectArr is read. back() then takes the last entry, so the
    // array must hold at least one by that point.
    const auto list = data().vipData->getChonZhiList();
    openWindow(std::make_unique<pop::FirstChongZhiMoreWindow>(data().vipData->chongzhiObjectArr.back()));
}

GALLERY_SCREEN(MonthCardPopWindow, short) {
    // The query result is built here and handed straight to the window, so this screen sets
    // nothing through data().
    auto month = std::make_shared<client::net::data::huodong::cz::MonthCardHuodongQueryRes>();
    month->consume = 120;
    openWindow(std::make_unique<pop::MonthCardPopWindow>(month, 30, 180));
}

GALLERY_SCREEN(VipContentPop, vip0) {
    player(0, 0, 100);
    openWindow(std::make_unique<pop::VipContentPop>());
}

GALLERY_SCREEN(ChongZhiCenterPage, order30) {
    // The last argument sets lehuibi to 0 in place of the default 100. The 30 given to the page
    // below matches the price and amount that order() stores.
    player(0, 0, 100, 0);
    order();
    openWindow(std::make_unique<chongzhi::ChongZhiCenterPage>(30, 15));
}

GALLERY_SCREEN(ChongZhiKaPage, mobile) {
    // Only the order is set here, with no player() call. The page gets 25 as its own argument,
    // while the stored order still says 30.
    order();
    openWindow(std::make_unique<chongzhi::ChongZhiKaPage>("SZX", 25));
}

GALLERY_SCREEN(ChongZhiPage, confirm) {
    player(0, 0, 100);
    openWindow(std::make_unique<chongzhi::ChongZhiPage>(30, 15));
}

}  // namespace gallery
