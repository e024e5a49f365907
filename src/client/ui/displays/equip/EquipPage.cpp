/*
 * Shows the equipment bag and the fragment bag in two lists that take turns on one page. A tab
 * change, and each bag arriving through setData, runs onTabChange, which resets what is visible
 * and then either fills the fragment list or goes on to selectFilter, showEquipList and
 * fillEquipList. The filter is remembered across tabs. The uids picked for decomposing live in the
 * shared equipment manager, not in the page, so the page clears them on entering that tab, on
 * filtering there and on disposal. Missing bags are requested, and their replies come back through
 * setData.
 */
#include "client/ui/displays/equip/EquipPage.h"

#include <algorithm>
#include <cstdlib>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/equip/EquipBagData.h"
#include "client/net/data/equip/EquipSmeltRes.h"
#include "client/net/data/equip/FragmentBagData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/BtnSelect.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/listRender/EquipFragmentListRender.h"
#include "client/ui/components/listRender/EquipListRender.h"
#include "client/ui/components/listRender/EquipRowParts.h"
#include "client/ui/components/listRender/FenJieListRender.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/displays/equip/FenJieResultPopWindow.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/ListLook.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Skin.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/Tabs.h"
#include "client/ui/kit/TitledBoard.h"
#include "client/utils/Constants.h"
#include "engine/core/Event.h"
#include "engine/display/EventType.h"
#include "engine/display/TextField.h"
#include "engine/display/TouchEvent.h"

namespace client::ui::displays::equip {

namespace {

using components::listRender::EquipRowParts::ROW_GAP;
using components::listRender::EquipRowParts::ROW_HEIGHT;
using data::EquipDataManager;
using kit::Builder;

// The order here is the tab index. Fragments must stay at index 4 to match TAB_FRAGMENTS, and
// moving the others also means changing the manager's tab constants.
constexpr const char* TAB_ICONS[] = {"txt_qianghua", "txt_jinglian2", "txt_chongzhu", "txt_ronglian", "txt_suipian"};
constexpr float TABS_Y = 10;
constexpr float FILTER_Y = 80;
// Narrow enough to leave the selling button room at the row's end.
constexpr float FILTER_GAP = 16;
// The filter row's band starts at 70: the selling button takes it to 126 and the fragment tip to
// 120. Both lists start below that, at 130 and 140.
constexpr float LIST_TOP = 130;
constexpr float FRAGMENT_TOP = 140;
constexpr float BUTTONS_HEIGHT = 80;
constexpr const char* SELL_CAPTION = "出售";
constexpr float SELL_HEIGHT = 56;

EquipDataManager& manager() { return *croe::GameHandle::getInstance().data().equipData; }

}  // namespace

const std::vector<std::string> EquipPage::FILTERS = {"全部", "武器", "防具", "饰品"};

EquipPage::EquipPage() : UIWindow(1) { addAtlas(ATLAS); }

EquipPage::~EquipPage() = default;

void EquipPage::initialize() {
    UIWindow::initialize();
    manager().equipOperateFromPage = data::KLUiType::EQUIP_PAGE;
    loadAtlas();
}

void EquipPage::initUI() {
    UIWindow::initUI();
    _atlas = getAtlas(ATLAS);
    // Below the shared top bar, which lies over the page's top.
    const float top = title::TitleInfoUI::bottom();
    const Builder page(*this, _atlas, _subscriptions, kit::board(top));

    std::vector<kit::Look> looks;
    for (const char* icon : TAB_ICONS) looks.push_back(kit::looks::skinned("btn_tab1_up", "btn_tab1_down", icon));
    _tabs = &page.tabs(kit::at(10, TABS_Y), {.looks = looks, .gap = 5, .onChange = [this](int t) { onTabChange(t); }});

    auto filters = page.row(kit::at(30, FILTER_Y), FILTER_GAP);
    for (const std::string& label : FILTERS) {
        auto& button = filters.add(std::make_unique<components::BtnSelect>(label));
        // The handler captures the page and the button by reference, which is why dispose clears
        // the subscriptions before the base tears the page down. It acts when a touch on the
        // button ends, not when it begins.
        _subscriptions +=
            button.addEventListener(engine::display::EventType::TOUCH, [this, &button](engine::core::Event& e) {
                if (static_cast<engine::display::TouchEvent&>(e).getTouch(button, engine::display::TouchPhase::ENDED))
                    selectFilter(button.label());
            });
        _filters.emplace_back(&button);
    }

    // The selling page has no tab: its button stands at the end of the filters' row.
    kit::Look sell = kit::looks::red();
    sell.caption = SELL_CAPTION;
    _sell = &page.within({0, FILTER_Y - 10, page.width(), SELL_HEIGHT}).button(sell, kit::centreRight(-20), [] {
        if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::EQUIP_SELL_PAGE);
    });

    const kit::Box listBox = page.fill({.top = LIST_TOP, .right = 25, .bottom = 20, .left = 25});
    _listBox = page.within(listBox).box();
    _list = &page.list<data::EquipRow>(listBox, {.rowHeight = ROW_HEIGHT, .gap = ROW_GAP},
                                       [this](kit::Cell& cell, const data::EquipRow& row) {
                                           // Decompose rows are filled from the list's own
                                           // editable record, the other rows from the constant one
                                           // they are given. If the list no longer has the record,
                                           // the cell is left unfilled.
                                           if (row.index == EquipDataManager::TAB_DECOMPOSE) {
                                               if (data::EquipRow* own = _list.get()->edit(row))
                                                   components::listRender::FenJieListRender::fill(cell, *own);
                                           } else
                                               components::listRender::EquipListRender::fill(cell, row);
                                       });
    _fragmentList = &page.list<data::EquipFragmentRow>(
        page.fill({.top = FRAGMENT_TOP, .right = 25, .bottom = 20, .left = 25}),
        {.rowHeight = ROW_HEIGHT, .gap = ROW_GAP}, [](kit::Cell& cell, const data::EquipFragmentRow& row) {
            components::listRender::EquipFragmentListRender::fill(cell, row);
        });

    // These buttons stand in the lowest 80 of the list's box, the same band that showEquipList
    // takes off the list on the decompose tab, so rows and buttons don't overlap.
    const Builder buttons = page.within({0, listBox.y + listBox.height - BUTTONS_HEIGHT, page.width(), BUTTONS_HEIGHT});
    kit::Look pick = kit::looks::yellowBig("btn_xuan_shijian_click");
    pick.downIcon = "btn_xuan_shijian_clicked";
    _autoPick = &buttons.button(pick, kit::centre(-120), [this] { autoPick(); });
    kit::Look ok = kit::looks::redBig("text_ok");
    ok.icons = GameUI::atlas_popupwindow();
    _ok = &buttons.button(ok, kit::centre(120), [this] { confirmDecompose(); });

    // The tip lies in the same band as the filters and the selling button. onTabChange shows the
    // one group or the other, never both.
    auto tipBox = page.within({0, FILTER_Y - 10, page.width(), 50});
    _tip = tipBox.skin(kit::picture("tipSkin", GameUI::atlas_icon2()), tipBox.fill({.right = 80, .left = 80}));
    kit::TextStyle tip = kit::styles::onDark();
    tip.size = kit::styles::windowBody().size;
    _tipText = &tipBox.text(FRAGMENT_TIP, tipBox.fill({.top = 8, .right = 80, .left = 80}), tip);

    // A stored bag goes through setData as a server reply would, so both ways fill the page by the
    // same path.
    if (auto stored = croe::GameHandle::getInstance().data().get(Keys::EQUIP_BAG_DATA))
        setData(kit::From<Keys::EQUIP_BAG_DATA>{}, stored);
    else
        manager().requestOpenBag();
    onTabChange(0);
}

int EquipPage::tab() const {
    const kit::Tabs* strip = _tabs.get();
    return strip ? strip->selected() : 0;
}

// Calls onTabChange itself and so doesn't depend on the strip reporting a selection made from
// code. Running it twice for one index ends in the same state.
void EquipPage::selectTab(int index) {
    if (kit::Tabs* strip = _tabs.get()) strip->select(index);
    onTabChange(index);
}

// Repeats the current tab's set-up with the new bag, keeping tab and filter. On the decompose tab
// this also drops the picks, which might name pieces no longer in the bag.
void EquipPage::setData(kit::From<Keys::EQUIP_BAG_DATA>, const std::shared_ptr<net::data::equip::EquipBagData>& bag) {
    components::Loading::hideLoading();
    _bag = bag;
    onTabChange(tab());
}

void EquipPage::setData(kit::From<Keys::EQUIP_FRAGMENT_BAG_DATA>,
                        const std::shared_ptr<net::data::equip::FragmentBagData>& bag) {
    components::Loading::hideLoading();
    _fragmentBag = bag;
    onTabChange(tab());
}

// After the result window is put up, the bag is requested anew, since the one held still lists the
// decomposed pieces. The reply refreshes the rows through the bag's setData.
void EquipPage::setData(kit::From<Keys::EQUIP_FENJIE_RES>,
                        const std::shared_ptr<net::data::equip::EquipSmeltRes>& res) {
    components::Loading::hideLoading();
    components::KLPopUpManager::addPopUp(std::make_unique<FenJieResultPopWindow>(*res), true);
    manager().requestOpenBag();
}

// A page taken from the cache may hold an old bag, so a new one is requested.
void EquipPage::createFromCache() {
    UIWindow::createFromCache();
    manager().requestOpenBag();
}

// Does nothing until the tabs exist, so a bag that arrives before initUI is merely stored. The
// decompose buttons are hidden first because the fragment branch returns early; on the other tabs
// showEquipList then decides whether they are shown.
void EquipPage::onTabChange(int index) {
    if (!_tabs.get()) return;
    manager().selectType = index - 1;
    if (auto* b = _autoPick.get()) b->setVisible(false);
    if (auto* b = _ok.get()) b->setVisible(false);
    for (auto& ref : _filters)
        if (auto* f = ref.get()) {
            f->setVisible(index != TAB_FRAGMENTS);
            if (f->isSelect()) f->setSelect(false);
        }
    if (auto* sell = _sell.get()) sell->setVisible(index != TAB_FRAGMENTS);
    const bool fragments = index == TAB_FRAGMENTS;
    if (auto* tip = _tip.get()) tip->setVisible(fragments);
    if (auto* tip = _tipText.get()) tip->setVisible(fragments);
    if (auto* list = _list.get()) list->setVisible(!fragments);
    if (auto* list = _fragmentList.get()) list->setVisible(fragments);
    if (index == EquipDataManager::TAB_DECOMPOSE) manager().equipFenJieIds.clear();
    if (fragments) {
        // The page's own copy comes first, then the data centre's; a request goes out only when
        // both are missing.
        if (!_fragmentBag) _fragmentBag = croe::GameHandle::getInstance().data().get(Keys::EQUIP_FRAGMENT_BAG_DATA);
        if (_fragmentBag) {
            if (auto* list = _fragmentList.get())
                list->setRows(EquipDataManager::getEquipFragmentList(_fragmentBag.get(), list->poolId()));
        } else {
            manager().requestOpenFragmentBag();
        }
        return;
    }
    // Picks the remembered filter's label again: with _filter at 0, index 1 gives the weapon
    // label, and the starting -1 gives index 0, the label for all. This also lights the button
    // again that was cleared above.
    selectFilter(FILTERS[static_cast<std::size_t>(std::clamp(_filter + 1, 0, 3))]);
}

// An unknown label changes nothing. On the fragment tab the buttons change but _filter does not,
// so the equipment tabs keep their last choice.
void EquipPage::selectFilter(const std::string& label) {
    const auto found = std::ranges::find(FILTERS, label);
    if (found == FILTERS.end()) return;
    for (auto& ref : _filters)
        if (auto* f = ref.get()) f->setSelect(f->label() == label);
    const int chosen = static_cast<int>(found - FILTERS.begin()) - 1;
    const int current = tab();
    if (current == TAB_FRAGMENTS) return;
    const bool decompose = current == EquipDataManager::TAB_DECOMPOSE;
    showEquipList(decompose);
    // Must be set before fillEquipList, which reads _filter and not the label.
    _filter = chosen;
    if (decompose) {
        if (_bag) fillEquipList(false);
        manager().equipFenJieIds.clear();
    } else if (_bag) {
        fillEquipList(false);
    } else {
        manager().requestOpenBag();
    }
}

void EquipPage::showEquipList(bool decompose) {
    auto* list = _list.get();
    if (!list) return;
    const Builder whole(*this, _atlas, _subscriptions, _listBox);
    // The list is fitted from the stored whole box each time, so going in and out of the decompose
    // tab doesn't shrink it step by step.
    whole.fitTo(*list, whole.fill({.bottom = decompose ? BUTTONS_HEIGHT : 0}));
    if (auto* b = _autoPick.get()) b->setVisible(decompose);
    if (auto* b = _ok.get()) b->setVisible(decompose);
}

void EquipPage::fillEquipList(bool pick) {
    auto* list = _list.get();
    if (!list) return;
    list->setRows(manager().getEquipBagDataList(_bag.get(), list->poolId(), _filter, tab(), pick));
}

// Rebuilds the rows with picking on, then gathers the uids anew from the list in its shown order.
// Accessories and grades 1 and 2 are passed over and don't count towards the limit, so later rows
// can still fill it. The active filter narrows the choice, as only listed rows are looked at.
void EquipPage::autoPick() {
    auto* list = _list.get();
    if (!list || !_bag) return;
    fillEquipList(true);
    auto& picks = manager().equipFenJieIds;
    picks.clear();
    for (const data::EquipRow& row : list->rows()) {
        if (picks.size() >= static_cast<std::size_t>(EquipDataManager::AUTO_PICK_LIMIT)) break;
        if (row.apt == 1 || row.apt == 2 ||
            EquipDataManager::getEquipType(row.equip_id) == EquipDataManager::TYPE_ACCESSORY)
            continue;
        picks.push_back(row.uid);
    }
    // The last picked rows come into view.
    if (!picks.empty()) list->scrollTo(std::abs(static_cast<float>(picks.size()) - 2) * ROW_HEIGHT);
}

// One matching pick is enough. Picks that are no longer in the bag are skipped and never cause the
// question.
bool EquipPage::needsConfirm() const {
    if (!_bag) return false;
    for (const std::string& uid : manager().equipFenJieIds) {
        const auto piece = std::ranges::find_if(_bag->equips, [&](const auto& e) { return e.uid == uid; });
        if (piece == _bag->equips.end()) continue;
        if (EquipDataManager::getEquipType(piece->itemid) == EquipDataManager::TYPE_ACCESSORY) return true;
        if (const auto row = EquipDataManager::bagRow(*piece, 0, 0); row && row->apt <= 2) return true;
    }
    return false;
}

void EquipPage::confirmDecompose() {
    // A copy, because the confirmation may be answered later, when a tab change or a new bag has
    // already cleared the shared picks. The command then still sends the pieces the question was
    // about.
    const std::vector<std::string> picks = manager().equipFenJieIds;
    auto& hub = croe::GameHandle::getInstance();
    if (picks.empty()) {
        hub.addSystemNotice(PICK_NOTICE);
        return;
    }
    auto send = [picks] { manager().requestSmeltEquip(picks); };
    if (needsConfirm())
        hub.addPopNoticeWindow(CONFIRM_TITLE, CONFIRM_TEXT, send);
    else
        send();
}

// The picks outlive the page in the manager, so they are cleared here; otherwise the next page
// would start with them.
void EquipPage::dispose() {
    manager().equipFenJieIds.clear();
    _subscriptions.clear();
    _bag.reset();
    _fragmentBag.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::equip
