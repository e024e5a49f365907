/*
 * Shows the stored mailbox as a tabbed list and keeps it in step with the data centre. The busy
 * overlay goes up in initialize and comes down when a box reaches setData, whether initUI found it
 * stored or the server's answer brought it. Tab taps, selectTab and a new box all end in showTab,
 * which rebuilds the rows from the kept box. An undone change takes the shorter way and only
 * redraws the rows already there.
 */
#include "client/ui/displays/mail/MailPage.h"

#include <vector>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/mail/MailList.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/Loading.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Tabs.h"
#include "client/ui/kit/TitledBoard.h"

namespace client::ui::displays::mail {

namespace {

using data::MailDataManager;
using game::dataCenter::ClientDataType;
using kit::Builder;

constexpr float TABS_TOP = 10;
constexpr float FRAME_TOP = 80;
constexpr float LIST_MARGIN = 10;
constexpr float ROW_GAP = 8;
// A tab's rows are scrolled to their top a second after the tab is shown.
constexpr int TO_TOP_MS = 1000;

game::dataCenter::DataCenter& centre() { return croe::GameHandle::getInstance().data(); }

}  // namespace

MailPage::MailPage() : UIWindow(1) {}

MailPage::~MailPage() = default;

kit::Tabs* MailPage::tabs() const { return _tabs.get(); }
kit::List<MailPage::Row>* MailPage::list() const { return _list.get(); }

void MailPage::initialize() {
    UIWindow::initialize();
    components::Loading::showLoading();
    addAtlas(ATLAS);
    loadAtlas();
}

void MailPage::initUI() {
    UIWindow::initUI();
    const Builder page(*this, getAtlas(ATLAS), _subscriptions, kit::board(title::TitleInfoUI::bottom()));
    std::vector<kit::Look> looks;
    // The order matters: a caption's position is the tab number handed to showTab and on to
    // mailsOfTab.
    for (const char* caption : {"txt_total", "txt_fight", "txt_friend", "txt_system"}) {
        kit::Look look = kit::looks::skinned("btn_tab1_up", "btn_tab1_down", caption);
        look.skinScale = 1.2f;
        looks.push_back(look);
    }
    _tabs = &page.tabs(kit::at(20, TABS_TOP), {.looks = looks, .gap = 4, .onChange = [this](int t) { showTab(t); }});
    // The list lies inside this frame: 35 against 20 at the sides, 90 against 80 at the top, 20
    // against 10 at the bottom.
    const kit::Area frame = kit::area().left(20).right(20).top(FRAME_TOP).bottom(10);
    page.nine(GameUI::atlas_icon2(), "shadow", {24, 24, 1, 1}, frame);
    // Rows as wide as the stage less 70, between margins above the first and below the last.
    _list = &page.list<Row>(kit::area().left(35).right(35).top(FRAME_TOP + LIST_MARGIN).bottom(10 + LIST_MARGIN),
                            {.rowHeight = MailItemRender2::ROW_HEIGHT, .gap = ROW_GAP, .toTopAfterMs = TO_TOP_MS},
                            [this](kit::Cell& cell, const Row& row) {
                                if (auto* rows = _list.get()) MailItemRender2::fill(cell, *rows, row);
                            });
    // This comes after the tabs and the list are built, since setData fills them at once when a
    // box is stored.
    if (const auto stored = centre().get(ClientDataType::MAIL_DATA))
        setData(kit::From<ClientDataType::MAIL_DATA>{}, stored);
    else
        centre().manager<MailDataManager>().requestQueryMails();
}

void MailPage::setData(kit::From<ClientDataType::MAIL_DATA>, const std::shared_ptr<net::data::mail::MailList>& box) {
    components::Loading::hideLoading();
    _box = box;
    // A box can arrive before initUI has built the list. It is kept and the overlay hidden, and
    // initUI then asks the data centre for the box itself.
    if (!_list) return;
    if (auto* strip = _tabs.get()) strip->select(MailDataManager::ALL);
    showTab(MailDataManager::ALL);
}

// No new row records are made, so the chosen tab stays as it is. The box passed in is not needed.
void MailPage::setData(kit::From<MailDataManager::MAIL_UNDONE>, const std::shared_ptr<net::data::mail::MailList>&) {
    if (auto* rows = _list.get()) rows->refill();
}

void MailPage::selectTab(int tab) {
    if (auto* strip = _tabs.get()) strip->select(tab);
    showTab(tab);
}

// Gives -1 while there is no tab strip.
int MailPage::selectedTab() const { return _tabs ? _tabs->selected() : -1; }

void MailPage::showTab(int tab) {
    auto* rows = _list.get();
    if (!rows) return;
    std::vector<Row> shown;
    // Each record starts with used false, so changing tabs brings back arena and fight-back
    // buttons that had been hidden after a press.
    for (auto& ref : MailDataManager::mailsOfTab(_box, tab)) shown.push_back({std::move(ref)});
    rows->setRows(std::move(shown));
}

void MailPage::dispose() {
    // Dropped before the base class takes the window apart, so no subscribed handler runs on a
    // half-disposed page.
    _subscriptions.clear();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::mail
