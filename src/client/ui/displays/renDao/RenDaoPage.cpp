/*
 * Builds a strip of three tabs, swaps one panel under it, and hands arriving data to the panel
 * that can use it. A choice made on the strip or through selectTab ends in onTabChange, which
 * drops the old tab, stores the new index in the shared manager and adds a wrapper that makes its
 * panel from a factory. The setData methods find the panel again by its type, so data for a panel
 * that isn't there is dropped silently. dispose takes the tab down before the window itself.
 */
#include "client/ui/displays/renDao/RenDaoPage.h"

#include <algorithm>
#include <vector>

#include "client/common/KLUtil.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/spirit/SpiritExchangeRes.h"
#include "client/net/data/spirit/SpiritLearnRes.h"
#include "client/net/data/spirit/SpiritMultiLearnRes.h"
#include "client/net/data/spirit/SpiritPanelData.h"
#include "client/net/data/spirit/SpiritSoulRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/RenDaoManager.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/renDao/JingQiPanel.h"
#include "client/ui/displays/renDao/RenDaoPanel.h"
#include "client/ui/displays/renDao/XiuXiPanel.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Tabs.h"
#include "client/ui/kit/TitledBoard.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace client::ui::displays::renDao {

namespace {

using kit::Builder;

game::dataCenter::DataCenter& centre() { return croe::GameHandle::getInstance().data(); }

constexpr float TABS_Y = 10;
constexpr float PANEL_TOP = 80;

}  // namespace

RenDaoPage::RenDaoPage() : UIWindow(1) { addAtlas(ATLAS); }

RenDaoPage::~RenDaoPage() = default;

void RenDaoPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void RenDaoPage::initUI() {
    UIWindow::initUI();
    const Builder page(*this, getAtlas(ATLAS), _subscriptions, kit::board(title::TitleInfoUI::bottom()));
    std::vector<kit::Look> looks = {kit::looks::skinned("btn_tab1_up", "btn_tab1_down", "txt_xiuxi"),
                                    kit::looks::skinned("btn_tab1_up", "btn_tab1_down", "txt_jingqi"),
                                    kit::looks::skinned("btn_tab1_up", "btn_tab1_down", "txt_changerendao")};
    for (kit::Look& look : looks) look.skinScale = 1.45f;
    // The stored index outlives this page, so it is brought into range before use: -1 becomes
    // TAB_BUY (0) and 7 becomes TAB_OWNED (2).
    const int remembered = std::clamp(data::rendaoData().tabSelect, TAB_BUY, TAB_OWNED);
    _tabs =
        &page.tabs(kit::at(10, TABS_Y),
                   {.looks = looks, .gap = 5, .selected = remembered, .onChange = [this](int t) { onTabChange(t); }});
    engine::ui::Button& crew = page.button("btn_huanRnDao_click", 0, 0, [this] { toCrewShells(); });
    // The pressed picture is optional: when getImage gives none, the button stays as page.button
    // made it.
    if (auto down = common::KLUtil::getImage("btn_huanRnDao_clicked", getAtlas(ATLAS)))
        crew.setDownSkin(std::move(down));
    page.moveTo(crew, kit::topRight(-10, TABS_Y));
    _crew = &crew;
    _tabs->select(remembered);
    // This direct call builds the first panel, so the page doesn't rely on the strip reporting its
    // initial selection.
    onTabChange(remembered);
}

// Works the index out from the type of the panel, not from tabSelect. It gives -1 while the tab
// has no panel yet, even though the choice is already stored.
int RenDaoPage::shownTab() const {
    if (buyTab()) return TAB_BUY;
    if (exchangeTab()) return TAB_EXCHANGE;
    if (ownedTab()) return TAB_OWNED;
    return -1;
}

namespace {
// A null tab, a tab without a panel and a panel of another type all come out as null, since
// dynamic_cast passes null through. Callers need just one check.
template <class T>
T* shownPanel(const RenDaoTab* tab) {
    return dynamic_cast<T*>(tab ? tab->panel() : nullptr);
}
}  // namespace

XiuXiPanel* RenDaoPage::buyTab() const { return shownPanel<XiuXiPanel>(_tab.get()); }
JingQiPanel* RenDaoPage::exchangeTab() const { return shownPanel<JingQiPanel>(_tab.get()); }
RenDaoPanel* RenDaoPage::ownedTab() const { return shownPanel<RenDaoPanel>(_tab.get()); }

void RenDaoPage::selectTab(int tab) {
    if (auto* strip = _tabs.get()) strip->select(tab);
    onTabChange(tab);
}

// The old tab goes first, so two panels don't stand in the same area. An index outside the three
// constants is stored as given but shows the buy tab, the last branch; initUI clamps it on the
// next visit.
void RenDaoPage::onTabChange(int tab) {
    if (auto* old = _tab.get()) old->removeFromParent(true);
    _tab.reset();
    data::rendaoData().tabSelect = tab;
    const Builder page(*this, getAtlas(ATLAS), _subscriptions, kit::board(title::TitleInfoUI::bottom()));
    const kit::Box box = page.fill({.top = PANEL_TOP, .bottom = 10});
    // Plain copies for the factories below, which capture them by value: a factory may run after
    // this method has returned, when box is gone.
    const float width = box.width, height = box.height;
    std::unique_ptr<RenDaoTab> shown;
    // Each tab loads its own atlas when it is built, and sends its request once it has it.
    if (tab == TAB_EXCHANGE)
        shown = std::make_unique<RenDaoTab>(EXCHANGE_ATLAS, [width, height](data::RenDaoItem::Atlas atlas) {
            return std::make_unique<JingQiPanel>(std::move(atlas), width, height);
        });
    else if (tab == TAB_OWNED)
        shown = std::make_unique<RenDaoTab>(OWNED_ATLAS, [width, height](data::RenDaoItem::Atlas atlas) {
            return std::make_unique<RenDaoPanel>(std::move(atlas), width, height);
        });
    else
        shown = std::make_unique<RenDaoTab>(BUY_ATLAS, [width, height](data::RenDaoItem::Atlas atlas) {
            return std::make_unique<XiuXiPanel>(std::move(atlas), width, height);
        });
    _tab = &page.add(std::move(shown), box.x, box.y);
}

// The flag is cleared before the swap, so the crew page already finds it set for the shell view
// when it opens.
void RenDaoPage::toCrewShells() {
    if (auto& team = centre().teamData) team->curTeamView = false;
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::RenDaoManager::CREW_PAGE);
}

void RenDaoPage::setData(kit::From<Keys::OPEN_RENDAO_PAGE>,
                         const std::shared_ptr<net::data::spirit::SpiritPanelData>& panel) {
    if (auto* buy = buyTab()) buy->opened(*panel);
}

void RenDaoPage::setData(kit::From<Keys::XIUXI_RENDAO_SUCCESS>,
                         const std::shared_ptr<net::data::spirit::SpiritLearnRes>& res) {
    if (auto* buy = buyTab()) buy->bought(*res);
}

void RenDaoPage::setData(kit::From<Keys::XIUXI_RENDAO_TEN_SUCCESS>,
                         const std::shared_ptr<net::data::spirit::SpiritMultiLearnRes>& res) {
    if (auto* buy = buyTab()) buy->boughtTen(*res);
}

void RenDaoPage::setData(kit::From<Keys::REQUEST_JINGQI_RENDAO_PAGE>,
                         const std::shared_ptr<net::data::spirit::SpiritSoulRes>& soul) {
    if (auto* exchange = exchangeTab()) exchange->showSoul(*soul);
}

void RenDaoPage::setData(kit::From<Keys::DUIHUAN_JINGQI_SUCCESS>,
                         const std::shared_ptr<net::data::spirit::SpiritExchangeRes>& res) {
    if (auto* exchange = exchangeTab()) exchange->exchanged(*res);
}

// The tab and the handlers, which hold a pointer to this page, are let go before the base class
// closes the window.
void RenDaoPage::dispose() {
    if (auto* shown = _tab.get()) shown->removeFromParent(true);
    _tab.reset();
    _subscriptions.clear();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::renDao
