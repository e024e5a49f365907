/*
 * Leads from a tapped tier to the page that pays for it. onTier either offers the first-recharge
 * window or passes the tier's value and bonus to pay, which queries the order and picks the page
 * when the price comes back.
 */
#include "client/ui/displays/chongzhi/ChongZhiRoad.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/displays/chongzhi/ChongZhiCenterPage.h"
#include "client/ui/displays/chongzhi/ChongZhiPage.h"
#include "client/ui/displays/pop/FirstChongZhiMoreWindow.h"

namespace client::ui::displays::chongzhi {

namespace {
game::dataCenter::DataCenter& dataCenter() { return croe::GameHandle::getInstance().data(); }
}  // namespace

void ChongZhiRoad::onTier(const Entry& tier) {
    auto& data = dataCenter();
    // Without player data this is false, so the tap goes straight to the order query.
    const bool neverRecharged = data.player && data.player->yuanbao_charge == 0;
    if (!data.vipData->chongzhiObjectArr.empty() && neverRecharged && !data.vipData->isFirstTier(tier)) {
        components::KLPopUpManager::addPopUp(std::make_unique<pop::FirstChongZhiMoreWindow>(tier));
        return;
    }
    pay(tier->value, tier->zengsong);
}

void ChongZhiRoad::pay(int value, int zengsong, std::function<void()> opened) {
    _query = dataCenter().vipData->requestQueryPlatformBi(
        [zengsong, opened = std::move(opened)](int price) {
            const auto& player = dataCenter().player;
            const int coins = player ? player->lehuibi : 0;
            // Uses the price from the reply and the balance at that moment. With 30 coins a price
            // of 30 still opens the confirm page, while 31 opens the payment centre; missing
            // player data counts as 0 coins.
            if (price > coins)
                components::KLPopUpManager::addPopUp(std::make_unique<ChongZhiCenterPage>(price, zengsong));
            else
                components::KLPopUpManager::addPopUp(std::make_unique<ChongZhiPage>(price, zengsong));
            if (opened) opened();
            components::Loading::hideLoading();
        },
        value);
}

}  // namespace client::ui::displays::chongzhi
