/*
 * Builds the mission page as a scrolling column and keeps one cell per row of dungeon data. Both
 * the first build and an incoming record end in updateAllCell, which reads the rows afresh from
 * the dungeon data manager for the dungeon it currently shows. The container takes over the cells,
 * while _cells holds references by row position that are tested before use.
 */
#include "client/idea/fb/FBSubPage.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/data/FBDataManager.h"
#include "client/ui/displays/war/WarTitleBar.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/ColumnScroller.h"
#include "client/ui/kit/Units.h"
#include "engine/ui/ScrollContainer.h"

namespace client::idea::fb {

namespace kit = ui::kit;

FBSubPage::FBSubPage()
    : UIWindow(2), _pool(::client::common::image::ResTexturePool::getInstance().addOnePool([this] {
          // A reference can outlive its cell, so the callback flattens only the cells that still
          // exist.
          for (const auto& cell : _cells)
              if (auto* c = cell.get()) c->flatten();
      })) {
    addAtlas(ATLAS);
}

FBSubPage::~FBSubPage() = default;

void FBSubPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void FBSubPage::initUI() {
    UIWindow::initUI();
    const kit::Builder page(*this, getAtlas(ATLAS), _subscriptions);
    const float top = 100 + kit::units::heightRatio(50) + 10;
    const float bottom = ui::displays::war::WarTitleBar::listBottom() + 5;
    _container = &page.fit(kit::columnScroller(10, {.top = 10}), kit::Box{10, top, page.width() - 20, bottom - top});
    updateAllCell();
    if (auto* c = _container.get()) c->scrollToPosition(0, 0);
}

void FBSubPage::setData(kit::From<game::dataCenter::ClientDataType::FBSUB_DATA>,
                        const std::shared_ptr<protocol::FBSubData>&) {
    updateAllCell();
}

void FBSubPage::updateAllCell() {
    engine::ui::ScrollContainer* container = _container.get();
    // Data can arrive before initUI has made the container; nothing is lost then, as initUI draws
    // the rows itself.
    if (!container) return;
    const ui::data::FBDataManager& dungeons = *croe::GameHandle::getInstance().data().fbDataM;
    const auto rows = dungeons.getFBSubListData(dungeons.shownDungeon(), _pool.id());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // With 3 cells and 5 rows, cells 0 to 2 are refilled and two are added.
        if (i >= _cells.size()) {
            FBSubListCell* cell = container->add(std::make_unique<FBSubListCell>(getAtlas(ATLAS)));
            cell->setOwner(container);
            _cells.emplace_back(cell);
        }
        if (FBSubListCell* cell = _cells[i].get()) cell->setData(rows[i]);
    }
    // The reverse case: with 5 cells and 3 rows, the last two leave both the container and _cells,
    // so positions keep matching.
    while (_cells.size() > rows.size()) {
        if (FBSubListCell* cell = _cells.back().get()) container->removeContent(*cell, true);
        _cells.pop_back();
    }
    container->invalidate();
}

}  // namespace client::idea::fb
