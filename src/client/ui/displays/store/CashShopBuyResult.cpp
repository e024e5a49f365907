/*
 * Tells the player what a cash shop purchase was and where it went, with one button that leads
 * there and one that only closes. The sentence and the page opened both depend on isGem, so they
 * agree.
 */
#include "client/ui/displays/store/CashShopBuyResult.h"

#include "client/common/enum/ItemType.h"
#include "client/croe/GameHandle.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/CashShopDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::store {

namespace {

using data::CashShopDataManager;

}  // namespace

// For a LIBAO purchase the level finds the name; for other kinds the item id does.
CashShopBuyResult::CashShopBuyResult(long long itemid, int level, std::string kind)
    : KLPopupWindow(true), _itemid(itemid), _level(level), _kind(std::move(kind)) {
    setDesignHeight(HEIGHT);
    addAtlas(ATLAS);
}

CashShopBuyResult::~CashShopBuyResult() = default;

bool CashShopBuyResult::isGem() const {
    // The kind is tested first, so a box never counts as a gem, whatever its item id.
    return _kind != LIBAO && common::enum_::ItemType::getDatTypeByItemid(_itemid) == common::enum_::ItemType::Stone();
}

std::string CashShopBuyResult::articleName() const {
    std::string name;
    if (_kind == LIBAO) {
        // The last on-sale box of that VIP level names it.
        for (const auto& row : CashShopDataManager::sheetRows(LIBAO)) {
            if (row.onsale != 1) continue;
            const data::CashArticle box = CashShopDataManager::article(row);
            if (box.reqVip == _level) name = box.name;
        }
    } else {
        // Only the item id is filled in, and the article's name is taken from that.
        common::dat::CashItemRow row;
        row.itemid = static_cast<int>(_itemid);
        name = CashShopDataManager::article(row).name;
    }
    // Covers a box too: if no box on sale asks for level 3, a level 3 purchase gets this name.
    return name.empty() ? UNNAMED : name;
}

std::string CashShopBuyResult::text() const {
    const char* where =
        isGem() ? "已经放入包裹，可在【装备-镶嵌-宝石升级】中查看" : "已经放入包裹，可在【首页-背包】中查看";
    return "船长，您购买的" + articleName() + where;
}

void CashShopBuyResult::configUI() {
    setTitle(TITLE);
    const kit::Builder panel(*this, getAtlas(ATLAS), _subscriptions, contentBox());
    panel.text(text(), {30, 130, panel.width() - 60, 140}, kit::styles::windowBold());
    auto buttons = panel.row(kit::bottomCentre(0, -70), 40);
    _view = &buttons.button(kit::looks::redBig("text_view"), [this] { onView(); });
    _goBuy = &buttons.button(kit::looks::yellowBig("text_gobuy"), [this] { closeWindow(); });
}

void CashShopBuyResult::onView() {
    // Without a UI the page swap is skipped, but the window still closes.
    if (GameUI* ui = croe::GameHandle::getInstance().ui()) ui->swapPage(isGem() ? EQUIP_PAGE : BAG_PAGE);
    closeWindow();
}

}  // namespace client::ui::displays::store
