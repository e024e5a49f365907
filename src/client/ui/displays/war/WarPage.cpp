/*
 * Asks the war manager for the chapter list on construction and turns the quest data into rows of
 * a list. Initialisation builds the list and takes the quest data already held, if there is any,
 * while later pushes come in through setData. Both routes end in apply, which does nothing until
 * the atlas, the stage, the data and the list are all present, so either may come first.
 */
#include "client/ui/displays/war/WarPage.h"

#include "client/FontSize.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/quest/QuestData.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/displays/war/MapListRender.h"
#include "client/ui/displays/war/WarTitleBar.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Units.h"
#include "client/utils/Constants.h"

namespace client::ui::displays::war {

namespace {
using game::dataCenter::ClientDataType;
data::WarDataManager& war() { return *croe::GameHandle::getInstance().data().warData; }
}  // namespace

// Being static, these outlive a single page: each initUI overwrites them, and apply tests atlas
// before it fills the list.
WarPage::Atlas WarPage::atlas;
WarPage::Atlas WarPage::nameAtlas;

WarPage::WarPage() : UIWindow(2) {
    addAtlas(ATLAS);
    addAtlas(NAME_ATLAS);
    war().requestOpen();
}

WarPage::~WarPage() = default;

void WarPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void WarPage::initUI() {
    UIWindow::initUI();
    atlas = getAtlas(ATLAS);
    nameAtlas = getAtlas(NAME_ATLAS);
    const kit::Builder page(*this, atlas, _subscriptions);
    const float listTop = WarTitleBar::add(page, TITLE).bottom + 5;
    const float boardBottom = WarTitleBar::listBottom();
    const float rowHeight = page.regionSize("map").height;
    _list = &page.list<data::WarMapRow>({0, listTop, page.width(), boardBottom - listTop},
                                        {.rowHeight = rowHeight, .gap = 2},
                                        [](kit::Cell& cell, const data::WarMapRow& row) {
                                            // The number is copied out and captured by value, so
                                            // the tap handler does not depend on the row reference
                                            // after this call.
                                            const int chapter = row.mapId;
                                            MapListRender::fill(cell, row, [chapter] { war().openWarSub(chapter); });
                                        });
    if (auto held = croe::GameHandle::getInstance().data().get(ClientDataType::CHAPTER_DATA)) _data = held;
    apply();
}

void WarPage::setData(kit::From<ClientDataType::CHAPTER_DATA>,
                      const std::shared_ptr<net::data::quest::QuestData>& data) {
    _data = data;
    apply();
}

void WarPage::apply() {
    kit::List<data::WarMapRow>* list = _list.get();
    if (!atlas || !inStage() || !_data || !list) return;
    const int current = data::WarDataManager::getRecentChapterIndex(_data.get());
    list->setRows(data::WarDataManager::getChapterListData(current));
    // Chapters count from 1 and list rows from 0: current chapter 3 selects and scrolls to row 2.
    // The rows go in first so that the index refers to the new list.
    list->setSelectedIndex(current - 1);
    list->scrollToDisplayIndex(current - 1);
}

}  // namespace client::ui::displays::war
