/*
 * Keeps a scrolling column of cells in step with the war manager's current chapter and routes taps
 * on them. Pushes only schedule a rebuild; when its timer fires, updateAllCell gives the rows to
 * the cells by index, adding or dropping cells at the end. The container owns the cells, while the
 * page holds references to them and to the expanded one. The mission to keep expanded lives in the
 * war manager as selectExtendMission, which the rebuild reads and a collapse or a chapter change
 * resets to -1.
 */
#include "client/ui/displays/war/WarSubPage.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/quest/QuestData.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/displays/war/JuQingView.h"
#include "client/ui/displays/war/WarListCell.h"
#include "client/ui/displays/war/WarTitleBar.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/ColumnScroller.h"
#include "client/ui/kit/Units.h"
#include "client/utils/Constants.h"
#include "engine/core/Event.h"
#include "engine/display/EventType.h"
#include "engine/display/TouchEvent.h"
#include "engine/ui/ScrollContainer.h"

namespace client::ui::displays::war {

namespace {
using game::dataCenter::ClientDataType;
data::WarDataManager& war() { return *croe::GameHandle::getInstance().data().warData; }

// The button the touch landed in, up to the cell; null for a touch elsewhere on the cell.
const engine::ui::Button* buttonOf(engine::display::DisplayObject* target, const WarListCell& cell) {
    // Climbs the parents so that a touch on a child of a button, such as its label, counts as the
    // button. The cell itself ends the climb and is not tested.
    for (auto* at = target; at && at != &cell; at = at->parent())
        if (const auto* button = dynamic_cast<const engine::ui::Button*>(at)) return button;
    return nullptr;
}
}  // namespace

WarSubPage::WarSubPage()
    : UIWindow(2), _pool(common::image::ResTexturePool::getInstance().addOnePool([this] { refreshIcons(); })) {
    addAtlas(ATLAS);
}

WarSubPage::~WarSubPage() = default;

void WarSubPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void WarSubPage::initUI() {
    UIWindow::initUI();
    const kit::Builder page(*this, getAtlas(ATLAS), _subscriptions);
    const WarTitleBar bar = WarTitleBar::add(page, TITLE);
    _title = bar.title;
    const float bottom = WarTitleBar::listBottom();
    _container = &page.fit(kit::columnScroller(14, {.top = 10, .right = 20}),
                           kit::Box{0, bar.bottom, page.width(), bottom - bar.bottom});
    // Until this is set updateAllCell returns at once, so a timer started by an early push cannot
    // touch a page that is still being built.
    _built = true;
    // Empty cells for the rows to come; they receive their rows with the first rebuild.
    const std::size_t count = war().getMissionListData(war().currentChapter, _pool.id()).size();
    for (std::size_t i = 0; i < count; ++i) cellAt(i);
    if (auto* title = _title.get()) title->setText(data::WarDataManager::getChapterName(war().currentChapter));
    if (auto* c = _container.get()) c->scrollToPosition(0, 0);
    scheduleRebuild();
}

void WarSubPage::setData(kit::From<ClientDataType::CHAPTER_DATA>, const std::shared_ptr<net::data::quest::QuestData>&) {
    scheduleRebuild();
}

void WarSubPage::setData(kit::From<ClientDataType::WARSUB_DATA>, const std::shared_ptr<int>&) { scheduleRebuild(); }

void WarSubPage::scheduleRebuild() {
    // Each call starts its own timer and leaves pending ones alone: pushes at 0 and 300 ms rebuild
    // at about 800 and 1100 ms. Timers that have fired are freed here, on the next call, and not
    // inside their own callback.
    std::erase_if(_rebuilds, [](const std::unique_ptr<kit::PageTimer>& t) { return !t->pending(); });
    auto timer = std::make_unique<kit::PageTimer>();
    timer->start(*this, REBUILD_DELAY_MS, [this] { updateAllCell(); });
    _rebuilds.push_back(std::move(timer));
}

void WarSubPage::updateAllCell() {
    engine::ui::ScrollContainer* container = _container.get();
    if (!_built || !container) return;
    const auto rows = war().getMissionListData(war().currentChapter, _pool.id());
    if (auto* title = _title.get()) title->setText(data::WarDataManager::getChapterName(war().currentChapter));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        WarListCell* cell = cellAt(i);
        if (!cell) continue;
        cell->setData(rows[i]);
        // Runs after setData because both tests read the row just given to the cell. The state
        // test keeps the other kinds of row from being expanded.
        if (war().selectExtendMission == cell->missionId() && cell->state() == data::WarDataManager::ROW_MISSION)
            cell->setSelected(true);
    }
    // Trims from the end: with 7 cells and 5 rows, cells 6 and 5 go. The cell leaves the container
    // before its reference is popped.
    while (_cells.size() > rows.size()) {
        if (WarListCell* cell = _cells.back().get()) container->removeContent(*cell, true);
        _cells.pop_back();
    }
    container->invalidate();
}

// A missing cell is appended, whatever the index, so callers must ask in ascending order without
// gaps. The result is null when there is no container or the reference held at that index is
// empty.
WarListCell* WarSubPage::cellAt(std::size_t index) {
    engine::ui::ScrollContainer* container = _container.get();
    if (index < _cells.size()) return _cells[index].get();
    if (!container) return nullptr;
    WarListCell* cell = container->add(std::make_unique<WarListCell>(getAtlas(ATLAS)));
    cell->setOwner(container);
    // The listener captures the raw cell pointer, which is why nextChapter clears these
    // subscriptions before it removes the cells.
    _cellSubscriptions += cell->addEventListener(
        engine::display::EventType::TOUCH,
        [this, cell](engine::core::Event& e) { onCellTouch(static_cast<engine::display::TouchEvent&>(e), *cell); });
    _cells.emplace_back(cell);
    return cell;
}

void WarSubPage::onCellTouch(engine::display::TouchEvent& event, WarListCell& cell) {
    // Only a finished tap is stopped here; other touches go on propagating to the cell's
    // ancestors, the scroll container among them.
    if (!_tap.handle(event, cell)) return;
    event.stopPropagation();
    onCellTap(cell, dynamic_cast<engine::display::DisplayObject*>(event.target()));
}

// A tap on a button never toggles the panel, even when the button is one the cell handles itself.
// Elsewhere on mission cells, tapping A and then B closes A and opens B, and a second tap on B
// closes it.
void WarSubPage::onCellTap(WarListCell& cell, engine::display::DisplayObject* target) {
    if (const engine::ui::Button* button = buttonOf(target, cell)) {
        const auto& row = cell.data();
        if (button->name() == WarListCell::STORY_BUTTON) {
            // A talkId of 0 opens nothing, just as a chapter of 0 below does not advance; the tap
            // is used up either way.
            if (row.talkId != 0) components::KLPopUpManager::addPopUp(std::make_unique<JuQingView>(row.talkId));
        } else if (button->name() == WarListCell::NEXT_BUTTON) {
            if (row.chapter != 0) nextChapter();
        }
        return;
    }
    if (cell.state() != data::WarDataManager::ROW_MISSION) return;
    WarListCell* selected = _selected.get();
    if (selected != &cell) {
        if (selected) selected->setSelected(false);
        _selected = &cell;
        cell.setSelected(true);
        return;
    }
    cell.setSelected(!cell.isSelected());
    if (!cell.isSelected()) {
        // If the mission stayed remembered here, the next rebuild would expand the panel that was
        // just closed.
        war().selectExtendMission = -1;
        _selected = nullptr;
    }
}

// Starts the next chapter with new cells and rebuilds at once, without the delay used for pushes.
// Emptying _cells matters as much as emptying the container, since cellAt would otherwise return
// the old entries instead of making cells.
void WarSubPage::nextChapter() {
    war().selectExtendMission = -1;
    _selected = nullptr;
    ++war().currentChapter;
    _cellSubscriptions.clear();
    if (auto* container = _container.get()) {
        container->removeAllContent();
        container->scrollToPosition(0, 0);
    }
    _cells.clear();
    updateAllCell();
}

void WarSubPage::refreshIcons() {
    // Called back by the icon pool; cells whose reference is empty are skipped.
    for (const auto& ref : _cells)
        if (WarListCell* cell = ref.get()) cell->flatten();
}

}  // namespace client::ui::displays::war
