/*
 * Builds the bag page and keeps its rows in step with the bag data. initUI lays out the title, the
 * tip and the list, then passes a stored bag to setData, the same entry a delivery uses, or
 * requests one when none is stored. setData only records the bag and raises a version; showList,
 * deferred through callater, does the sorting, filtering and drawing. Taps on a row return through
 * three callbacks to onMain, onTenTimes and onFrame, which change page, open a pop-up or send a
 * request through the bag manager.
 */
#include "client/ui/displays/bag/BagPanel.h"

#include <algorithm>

#include "client/common/Debug.h"
#include "client/common/enum/ItemType.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/item/ItemBagData.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/KLTitlePanel.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/PlayerCreateManager.h"
#include "client/ui/displays/bag/BagItemRender.h"
#include "client/ui/displays/bag/LiBaoInfoWindow.h"
#include "client/ui/displays/reward/ItemPreview.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/OwnBox.h"
#include "client/ui/kit/TitledBoard.h"
#include "client/ui/displays/kuafu/TeamRoleAddExpPopWindow.h"
#include "engine/codec/Json.h"

namespace client::ui::displays::bag {

namespace {

using common::enum_::ItemType;
using components::Loading;
using net::data::item::SimpleItemData;

// Only the order of these two weights and the 0 of all other items matters, because sortItems
// compares groups before it looks at ids.
constexpr int GIFT_GROUP = 10000;
constexpr int CHEST_GROUP = 1000;
constexpr float TIP_TOP = 75;
constexpr float TIP_HEIGHT = 40;
constexpr float LIST_SIDE = 20;
constexpr float LIST_BOTTOM = 20;
constexpr float ROW_GAP = 5;

croe::GameHandle& hub() { return croe::GameHandle::getInstance(); }

data::BagDataManager& bag() { return *hub().data().bagData; }

// Counts as VIP 0 while there is no player record, so rows can be filled without one.
int playerVip() {
    const auto& player = hub().data().player;
    return player ? int(player->vip) : 0;
}

// Does nothing when no GameUI is current.
void swapTo(const char* page) {
    if (GameUI* ui = GameUI::current()) ui->swapPage(page);
}

}  // namespace

BagPanel::BagPanel() : UIWindow(1) { addAtlas(ATLAS); }

BagPanel::~BagPanel() = default;

kit::List<BagPanel::ItemData>* BagPanel::list() const { return _list.get(); }

int BagPanel::groupOf(long long itemid) {
    if (ItemType::getItemTypeByItemid(itemid) == ItemType::LiBao()) return GIFT_GROUP;
    return ItemType::isItemABaoXiang(itemid) ? CHEST_GROUP : 0;
}

// A chest (1000) comes before a plain item (0) even when its id is larger; within one group the
// smaller id wins. The stable sort leaves entries with equal ids in the order they had, so
// duplicates do not trade places when the same list is sorted again.
void BagPanel::sortItems(std::vector<ItemData>& items) {
    std::stable_sort(items.begin(), items.end(), [](const ItemData& a, const ItemData& b) {
        const int ga = groupOf(a.itemid), gb = groupOf(b.itemid);
        return ga != gb ? ga > gb : a.itemid < b.itemid;
    });
}

std::vector<BagPanel::ItemData> BagPanel::rowsOf(const std::vector<ItemData>& items) {
    std::vector<ItemData> rows;
    rows.reserve(items.size());
    for (const ItemData& entry : items) {
        // The text is also the verdict: empty lets the entry through, anything else goes to the
        // trace and the entry gets no row.
        const std::string error = BagItemRender::errorOf(entry);
        if (error.empty())
            rows.push_back(entry);
        else
            common::Debug::fmTrace("++++item error " + error + "++++++");
    }
    return rows;
}

std::vector<SimpleItemData> BagPanel::previewOf(const ItemData& entry) {
    std::vector<SimpleItemData> contents;
    const auto add = [&contents](long long id, int quantity) {
        SimpleItemData item;
        item.itemid = int(id);
        item.quantity = quantity;
        contents.push_back(std::move(item));
    };
    // A dynamic pack carries its contents in the entry itself, so no table is asked; only id and
    // quantity are copied.
    if (BagItemRender::isDynamic(entry)) {
        for (const SimpleItemData& item : entry.extra.items) add(item.itemid, item.quantity);
        return contents;
    }
    return reward::ItemPreview::giftContents(entry.itemid, engine::codec::Json());
}

// The constructor has named the atlas by now; loading starts here, and initUI fetches it under the
// same name.
void BagPanel::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void BagPanel::initUI() {
    UIWindow::initUI();
    _atlas = getAtlas(ATLAS);
    // Under the shared top bar.
    auto& panel = addChild(std::make_unique<components::KLTitlePanel>(TITLE));
    panel.setTouchable(false);
    panel.setY(kit::titledPageTop());
    // Boxes given to this builder are relative to the band between the shared title bar and the
    // bottom of the title panel, not to the whole window.
    const kit::Builder page(*this, GameUI::atlas_icon2(), _subscriptions,
                            kit::band(title::TitleInfoUI::bottom(), kit::ownBox(panel).height));
    const kit::Builder tip = page.within({0, TIP_TOP, page.width(), TIP_HEIGHT});
    tip.image("tipSkin", kit::centre());
    kit::TextStyle centred = kit::styles::onDark();
    tip.text(TIP, {0, 0, tip.width(), tip.height()}, centred);

    // The list starts 10 below the tip: 75 + 40 + 10 = 125 from the top of the band.
    const kit::Box listBox =
        page.fill({.top = TIP_TOP + TIP_HEIGHT + 10, .right = LIST_SIDE, .bottom = LIST_BOTTOM, .left = LIST_SIDE});
    BagItemRender::Taps taps{.main = [this](const ItemData& e) { onMain(e); },
                             .tenTimes = [this](const ItemData& e) { onTenTimes(e); },
                             .frame = [this](const ItemData& e) { onFrame(e); }};
    // The renderer holds its own copies of the atlas pointer and the callbacks, as both locals end
    // with initUI. The callbacks capture this panel, so the list must not call them after the
    // panel is gone. The VIP level is read on each fill, so a changed level shows when a row is
    // next filled.
    _list = &page.list<ItemData>(listBox, {.rowHeight = BagItemRender::HEIGHT, .gap = ROW_GAP},
                                 [atlas = _atlas, taps](kit::Cell& cell, const ItemData& entry) {
                                     BagItemRender::fill(cell, entry, atlas, playerVip(), taps);
                                 });
    _list->setHorizontalScrollPolicy(engine::ui::ScrollPolicy::OFF);
    // Set only once the list exists, and before setData below, which would otherwise keep the bag
    // without queueing showList.
    _built = true;
    if (auto stored = hub().data().get(game::dataCenter::ClientDataType::BAG_DATA))
        setData({}, stored);
    else
        hub().data().bagData->requestOpenBag();
}

// A bag that arrives before the page is built is kept but not drawn; initUI asks the data store
// again when it is ready.
void BagPanel::setData(kit::From<game::dataCenter::ClientDataType::BAG_DATA>, const BagRecord& bag) {
    _bag = bag;
    ++_bagVersion;
    if (_built) callater([this] { showList(); });
}

// A reply can carry thousands of item pushes, each a new bag: the next frame sorts and shows
// the last one once, and the calls queued by the others find it shown.
void BagPanel::showList() {
    kit::List<ItemData>* list = _list.get();
    // Three bags in one frame raise the version to 3 and queue three calls: the first draws and
    // sets the shown version to 3, the other two return here. The start values 0 and -1 differ, so
    // the null test is what stops a call before any bag has come.
    if (!list || !_bag || _shownVersion == _bagVersion) return;
    _shownVersion = _bagVersion;
    // Sorts in place through the shared pointer, so whoever else holds this bag sees the new order
    // too.
    sortItems(_bag->items.value());
    const float scrolled = list->verticalScrollPosition();
    list->setRows(rowsOf(_bag->items.value()));
    // The new rows must be laid out before the maximum scroll position is read. If the list stood
    // at 900 and the shorter one ends at 500, it is set to 500 instead of past its end.
    list->validate();
    list->setVerticalScrollPosition(std::min(scrolled, list->maxVerticalScrollPosition()));
}

void BagPanel::onMain(const ItemData& entry) {
    const long long id = entry.itemid;
    if (BagItemRender::isExpCard(id)) {
        Loading::showLoading();
        // The crew picker feeds the card to the member the player picks.
        components::KLPopUpManager::addPopUp(std::make_unique<kuafu::TeamRoleAddExpPopWindow>(int(id)));
        return;
    }
    // Both kinds are spent on a crew member, so the tap leads to the crew page and sends no
    // request from here.
    if (ItemType::isItemAChuanChengJuan(id) || ItemType::isItemAXiuLian(id))
        return swapTo(data::KLUiType::DISCIPLE_PAGE);
    if (ItemType::isItemARenameTeam(id)) {
        if (auto* flow = data::PlayerCreateManager::current()) flow->openRandNameWindow(true);
        return;
    }
    if (ItemType::isItemAJingLian(id)) return swapTo(data::KLUiType::EQUIP_PAGE);
    Loading::showLoading();
    bag().requestUseItem(int(id));
}

void BagPanel::onTenTimes(const ItemData& entry) {
    Loading::showLoading();
    bag().requestOpenBoxes(entry.itemid, TEN_CHESTS);
}

void BagPanel::onFrame(const ItemData& entry) {
    // The frame of every row reports here, whatever its kind, so items that are not gift packs are
    // turned away before the loading sign appears.
    if (ItemType::getItemTypeByItemid(entry.itemid) != ItemType::LiBao() || entry.itemid == NO_PREVIEW_PACK) return;
    Loading::showLoading();
    components::KLPopUpManager::addPopUp(std::make_unique<LiBaoInfoWindow>(previewOf(entry), LiBaoInfoWindow::LIBAO));
    // Halts any scroll still under way in the list behind the pop-up.
    if (auto* list = _list.get()) list->stopScrolling();
}

}  // namespace client::ui::displays::bag
