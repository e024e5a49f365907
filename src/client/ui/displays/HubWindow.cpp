/*
 * Passes the page cache's calls on to the paged cells, which makePages creates and dispose drops;
 * without them the accessors answer null or -1 and the cache hooks skip the cells. The overrides
 * run the UIWindow step first, except dispose, which lets the cells go before the base is torn
 * down.
 */
#include "client/ui/displays/HubWindow.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/displays/BgPage.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/HubCell.h"
#include "client/ui/kit/Units.h"

namespace client::ui::displays {

HubWindow::HubWindow() : UIWindow(BgPage::DEFAULT_BG) {}

HubWindow::~HubWindow() = default;

void HubWindow::initialize() {
    UIWindow::initialize();
    // The page names no atlas of its own (its cells load theirs): it builds at once.
    loadAtlas();
}

void HubWindow::makePages(const kit::Builder& page, kit::HubPages::Spec spec) {
    _pages = std::make_unique<kit::HubPages>(page, kit::units::heightRatio(HEADER_TOP_RATIO), std::move(spec));
    // Static, so the hub page built last sets the value. It needs listTop() of the pages just
    // made: a page 1000 high with its list at 200 gives 1000 - 200 - 100 = 700.
    data::QiYuDataManager::pageHeight = page.height() - _pages->listTop() - 100;
}

kit::HubCell* HubWindow::curentPageView() const { return _pages ? _pages->current() : nullptr; }

int HubWindow::currentPage() const { return _pages ? _pages->currentPage() : -1; }

void HubWindow::addToCache() {
    UIWindow::addToCache();
    if (_pages) _pages->addToCache();
}

void HubWindow::createFromCache() {
    UIWindow::createFromCache();
    // Back from a blood-battle fight: its own state request refreshes its cell.
    const auto& leftBattle = croe::GameHandle::getInstance().data().hooks.takeXueZhanInBattle;
    if (leftBattle && leftBattle()) {
        callater([] { components::Loading::showLoading(); });
        return;
    }
    if (_pages) _pages->resetCacheView();
    requestOnReturn();
}

void HubWindow::dispose() {
    if (disposed()) return;
    _pages.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays
