/*
 * Turns pushed data into one of three pages shown inside a hub cell. Each setData overload picks a
 * type and passes it to take, which stores the type with its payload and, once the cell is drawn,
 * lets showType act on it. There a page of the right kind that is already up is updated or left
 * alone where possible, and otherwise replace swaps in a new one. The stored type and payload
 * outlive the page, so drawUI can build it again after onStrip has dropped it.
 */
#include "client/ui/displays/qiyu/kaorou/KaoRouCell.h"

#include "client/net/data/huodong/TeaQueryResult.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/KaoRouDataManager.h"
#include "client/ui/displays/qiyu/kaorou/KaoRouDianCanPage.h"
#include "client/ui/displays/qiyu/kaorou/KaoRouDuiHuanPage.h"
#include "client/ui/displays/qiyu/kaorou/KaoRouFirstPage.h"

namespace client::ui::displays::qiyu::kaorou {

namespace {

using game::dataCenter::ClientDataType;
using net::data::huodong::TeaQueryResult;

}  // namespace

// The drink count is tested first, so a count of 0 leads to the exchange page even when a member
// is chosen. With a count of 2, a chosen member gives DIAN_CAN_RES and no member gives FIRST.
KaoRouCell::Type KaoRouCell::stateType(int drinkCount, bool memberChosen) {
    if (drinkCount <= 0) return Type::DUI_HUAN;
    return memberChosen ? Type::DIAN_CAN_RES : Type::FIRST;
}

KaoRouCell::KaoRouCell() : HubCell(Kind::KAO_ROU, ATLAS) {}

KaoRouCell::~KaoRouCell() = default;

void KaoRouCell::initialize() {
    // The pages draw from their own atlases: all three load with the cell, so that a page is
    // built at once when its key comes.
    addAtlas(BAIT_ATLAS);
    addAtlas(EXCHANGE_ATLAS);
    HubCell::initialize();
}

// These getters test the kind of the current page, so at most one of them returns non-null, and
// showType uses them to tell an update from a rebuild.
KaoRouFirstPage* KaoRouCell::firstPage() const { return dynamic_cast<KaoRouFirstPage*>(_page.get()); }
KaoRouDianCanPage* KaoRouCell::baitPage() const { return dynamic_cast<KaoRouDianCanPage*>(_page.get()); }
KaoRouDuiHuanPage* KaoRouCell::exchangePage() const { return dynamic_cast<KaoRouDuiHuanPage*>(_page.get()); }

void KaoRouCell::setData(kit::From<ClientDataType::KAOROU_DIANCAN_RES>, const std::shared_ptr<TeaQueryResult>& state) {
    // Whether a member counts as chosen is read from the manager at this moment, not from the
    // pushed state.
    take(stateType(state->drinkCount, data::kaorouData().dianCanData.has_value()), state, nullptr);
}

void KaoRouCell::setData(kit::From<ClientDataType::KAOROU_KAICHI_RES>, const std::shared_ptr<TeaQueryResult>& trip) {
    take(Type::KAI_CHI_RES, trip, nullptr);
}

void KaoRouCell::setData(kit::From<ClientDataType::KAOROU_DUIHUAN_RES>,
                         const std::shared_ptr<TeaQueryResult>& exchange) {
    take(Type::DUI_HUAN_RES, exchange, nullptr);
}

void KaoRouCell::setData(kit::From<ClientDataType::KAOROU_DUIHUAN>, const std::shared_ptr<TeaQueryResult>& coupons) {
    take(Type::DUI_HUAN, coupons, nullptr);
}

void KaoRouCell::setData(kit::From<ClientDataType::KAOROU_DIANCAN>,
                         const std::shared_ptr<data::crew::FishingPick>& pick) {
    take(Type::DIAN_CAN, nullptr, pick);
}

// Callers fill one payload and pass null for the other, so data from an earlier key is never
// paired with a new type.
void KaoRouCell::take(Type type, std::shared_ptr<TeaQueryResult> tea, std::shared_ptr<data::crew::FishingPick> pick) {
    components::Loading::hideLoading();
    _type = type;
    _tea = std::move(tea);
    _pick = std::move(pick);
    // Before the cell is drawn the key is only stored; drawUI shows it later.
    if (drawn()) showType();
}

void KaoRouCell::drawUI() { showType(); }

void KaoRouCell::onStrip() { dropPage(); }

void KaoRouCell::dropPage() {
    if (auto* page = _page.get()) page->removeFromParent(true);
    // Cleared so that the page getters return null and a second drop does nothing.
    _page = nullptr;
}

template <class Page>
Page& KaoRouCell::replace(std::unique_ptr<Page> page) {
    // The old page goes before the new one is added, so the cell never holds two pages at once.
    dropPage();
    Page& shown = addChild(std::move(page));
    _page = &shown;
    return shown;
}

void KaoRouCell::showType() {
    const kit::Box box = page().box();
    switch (_type) {
        case Type::FIRST:
            replace(std::make_unique<KaoRouFirstPage>(atlas(), box));
            return;
        case Type::DIAN_CAN:
            // A type whose payload is null leaves the current page as it is.
            if (!_pick) return;
            // An open bait page takes the new pick in place instead of being rebuilt.
            if (auto* bait = baitPage()) return bait->updateRoleCell(*_pick);
            replace(std::make_unique<KaoRouDianCanPage>(getAtlas(BAIT_ATLAS), box, *_pick));
            return;
        case Type::DIAN_CAN_RES:
        case Type::KAI_CHI_RES: {
            if (!_tea) return;
            const bool trip = _type == Type::KAI_CHI_RES;
            if (auto* bait = baitPage()) return trip ? bait->onTrip(*_tea) : bait->onState(*_tea);
            // A new bait page asks for the state itself.
            replace(std::make_unique<KaoRouDianCanPage>(
                getAtlas(BAIT_ATLAS), box, data::kaorouData().dianCanData.value_or(data::crew::FishingPick{})));
            return;
        }
        case Type::DUI_HUAN:
            // An exchange page already on show stays in place rather than being rebuilt.
            if (!_tea || exchangePage()) return;
            replace(std::make_unique<KaoRouDuiHuanPage>(getAtlas(EXCHANGE_ATLAS), box, _tea->teaBagCountToday,
                                                        _tea->teaBagCount));
            return;
        case Type::DUI_HUAN_RES:
            if (!_tea) return;
            if (auto* exchange = exchangePage()) return exchange->onExchange(*_tea);
            // With no exchange page up, one is built from the counts that came with the answer.
            replace(std::make_unique<KaoRouDuiHuanPage>(getAtlas(EXCHANGE_ATLAS), box, _tea->teaBagCountToday,
                                                        _tea->teaBagCount));
            return;
    }
}

void KaoRouCell::dispose() {
    // A repeated call ends here, so the page and the base class are torn down once, the page
    // first.
    if (disposed()) return;
    dropPage();
    HubCell::dispose();
}

}  // namespace client::ui::displays::qiyu::kaorou
