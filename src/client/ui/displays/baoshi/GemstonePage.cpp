/*
 * Shows the two gem tabs and routes the server's replies to the panel on screen. Each tab change
 * discards the old panel and builds a new one, so _panel holds one panel at a time and inlayPanel
 * or levelUpPanel tells by its type which one it is. Replies about a changed piece update the
 * stored equipment first and the inlay panel after it, while a stone bag goes to the level-up
 * panel.
 */
#include "client/ui/displays/baoshi/GemstonePage.h"

#include <vector>

#include "engine/display/Image.h"
#include "client/common/KLUtil.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/equip/EquipData.h"
#include "client/net/data/equip/StoneBagData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/displays/baoshi/GemLevelUpPanel.h"
#include "client/ui/displays/baoshi/GemstoneXiangQianPanel.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Tabs.h"
#include "client/ui/kit/TitledBoard.h"
#include "client/utils/Constants.h"
#include "engine/ui/Button.h"

namespace client::ui::displays::baoshi {

namespace {

using kit::Builder;

constexpr float TABS_Y = 10;
constexpr float PANEL_TOP = 80;

// Needs equipData to be set before the page is constructed, since the pointer is dereferenced
// directly.
data::EquipDataManager& manager() { return *croe::GameHandle::getInstance().data().equipData; }

void requestStoneBag() { manager().requestOpenStoneBag(); }

}  // namespace

// The bag is requested before any panel exists. The gem selection window also depends on this
// reply, as it reads the last bag from the data centre.
GemstonePage::GemstonePage() : UIWindow(0) {
    addAtlas(ATLAS);
    requestStoneBag();
}

GemstonePage::~GemstonePage() = default;

// initUI fetches the atlas by name, so the loading started here has to come first.
void GemstonePage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void GemstonePage::initUI() {
    UIWindow::initUI();
    _atlas = getAtlas(ATLAS);
    const Builder page(*this, _atlas, _subscriptions, kit::board(kit::untitledPageTop()));
    std::vector<kit::Look> looks = {kit::looks::skinned("btn_tab1_up", "btn_tab1_down", "txt_baoshixiangqian"),
                                    kit::looks::skinned("btn_tab1_up", "btn_tab1_down", "txt_baoshishengji")};
    for (kit::Look& look : looks) look.skinScale = 1.45f;
    _tabs = &page.tabs(kit::at(10, TABS_Y), {.looks = looks, .gap = 5, .onChange = [this](int t) { onTabChange(t); }});
    const Builder icons = page.withAtlas(GameUI::atlas_icon3());
    // The back button's x comes from its picture's width, which leaves 10 at the right edge: a
    // page of 700 and a picture of 90 put it at 600.
    const float backX = page.width() - icons.regionSize("btn_back").width - 10;
    engine::ui::Button& back = icons.button("btn_back", backX, TABS_Y, [this] { this->back(); });
    if (auto down = common::KLUtil::getImage("btn_back_down", GameUI::atlas_icon3())) back.setDownSkin(std::move(down));
    _back = &back;
    // Builds the first panel directly, without waiting for a tap on the strip.
    onTabChange(TAB_INLAY);
}

GemstoneXiangQianPanel* GemstonePage::inlayPanel() const { return dynamic_cast<GemstoneXiangQianPanel*>(_panel.get()); }

GemLevelUpPanel* GemstonePage::levelUpPanel() const { return dynamic_cast<GemLevelUpPanel*>(_panel.get()); }

// Calls onTabChange itself, so the panel changes even when there is no strip to select on.
void GemstonePage::selectTab(int tab) {
    if (auto* strip = _tabs.get()) strip->select(tab);
    onTabChange(tab);
}

// The old panel goes before the new one is added, so whatever it held is lost and pointers from
// inlayPanel or levelUpPanel must not be kept across a tab change. Any value other than
// TAB_LEVEL_UP gives the inlay panel.
void GemstonePage::onTabChange(int tab) {
    if (auto* old = _panel.get()) old->removeFromParent(true);
    _panel.reset();
    const Builder page(*this, _atlas, _subscriptions, kit::board(kit::untitledPageTop()));
    const kit::Box box = page.fill({.top = PANEL_TOP});
    std::unique_ptr<kit::Panel> panel;
    if (tab == TAB_LEVEL_UP)
        panel = std::make_unique<GemLevelUpPanel>(_atlas, box.width, box.height);
    else
        panel = std::make_unique<GemstoneXiangQianPanel>(_atlas, box.width, box.height);
    _panel = &page.add(std::move(panel), box.x, box.y);
}

void GemstonePage::setData(kit::From<Keys::BAOSHI_OPEN_RES>,
                           const std::shared_ptr<net::data::equip::StoneBagData>& bag) {
    // A bag that arrives while the inlay tab is shown is not passed to a panel here.
    if (GemLevelUpPanel* panel = levelUpPanel()) panel->showList(*bag);
}

void GemstonePage::setData(kit::From<Keys::BAOSHI_XIANGQIAN_RES>,
                           const std::shared_ptr<net::data::equip::EquipData>& equip) {
    onGemChange(*equip);
}

void GemstonePage::setData(kit::From<Keys::BAOSHI_CHAIQU_RES>,
                           const std::shared_ptr<net::data::equip::EquipData>& equip) {
    onGemChange(*equip);
}

// Shared by the inlay and the removal reply, both of which carry the changed piece.
void GemstonePage::onGemChange(const net::data::equip::EquipData& equip) {
    // The stored piece follows the server whichever tab is shown.
    manager().updateEquipData(equip);
    if (GemstoneXiangQianPanel* panel = inlayPanel()) {
        panel->updateView(equip);
        // Putting a gem in or taking one out changes the gems held, so the bag is requested anew.
        requestStoneBag();
    }
}

// The target page is read at the moment of the tap. Without a current GameUI nothing happens.
void GemstonePage::back() {
    if (GameUI* ui = GameUI::current()) ui->swapPage(manager().equipOperateFromPage);
}

}  // namespace client::ui::displays::baoshi
