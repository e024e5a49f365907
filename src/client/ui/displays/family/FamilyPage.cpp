/*
 * Shows one of two views, chosen by the server's answer about the player's guild. initUI only
 * sends the question; setData clears the former view and builds either the create-or-join panel or
 * the scrolled hub. A later answer about the notice refreshes the hub if it is there.
 */
#include "client/ui/displays/family/FamilyPage.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/banghui/BangRes.h"
#include "client/net/data/banghui/BanghuiOpenInfo.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/displays/family/FamilyContent.h"
#include "client/ui/displays/family/FamilyCreateOrJoinContent.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/TitledBoard.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/ui/ScrollContainer.h"

namespace client::ui::displays::family {

namespace {

data::FamilyDataManager& guild() { return croe::GameHandle::getInstance().data().manager<data::FamilyDataManager>(); }

}  // namespace

FamilyPage::FamilyPage() {
    addAtlas(ATLAS);
    // Both atlases are named up front, since the view is not known until the answer arrives.
    addAtlas(FamilyCreateOrJoinContent::ATLAS);
}

FamilyPage::~FamilyPage() = default;

FamilyContent* FamilyPage::hub() const { return _hub.get(); }
FamilyCreateOrJoinContent* FamilyPage::panel() const { return _panel.get(); }
engine::ui::ScrollContainer* FamilyPage::scroller() const { return _scroll.get(); }

void FamilyPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void FamilyPage::initUI() {
    UIWindow::initUI();
    // Nothing is drawn by this page itself until the answer reaches setData.
    guild().requestOpenBanghui();
}

void FamilyPage::clearView() {
    // The hub is not in the list because it lies inside the scroller and goes with it. The casts
    // give the braced list the single element type it needs.
    for (engine::display::DisplayObject* old :
         {static_cast<engine::display::DisplayObject*>(_panel.get()), _background.get(),
          static_cast<engine::display::DisplayObject*>(_scroll.get())})
        if (old) removeChild(*old, true);
}

void FamilyPage::setData(kit::From<Keys::FAMILY_OPEN>,
                         const std::shared_ptr<net::data::banghui::BanghuiOpenInfo>& info) {
    guild().onFamilyOpen(*info);
    // The answer can come more than once; without this the new view would be added on top of the
    // old one.
    clearView();
    const kit::Box board = kit::board(title::TitleInfoUI::bottom());
    if (!info->inGuild()) {
        _panel =
            &addChild(std::make_unique<FamilyCreateOrJoinContent>(board, getAtlas(FamilyCreateOrJoinContent::ATLAS)));
        return;
    }
    const kit::Builder page(*this, getAtlas(ATLAS), _subscriptions, kit::board(0));
    // Added before the scroller so that it lies behind the hub. Its board starts at 0, while the
    // hub's starts below the top bar.
    _background = page.cover("bg");
    // The hub scrolls up and down as a whole, between the top bar and the bottom bar.
    const kit::Builder stage(*this, getAtlas(ATLAS), _subscriptions);
    auto& scroll = stage.fit(std::make_unique<engine::ui::ScrollContainer>(), board);
    scroll.setHorizontalScrollPolicy(engine::ui::ScrollPolicy::OFF);
    _scroll = &scroll;
    _hub = scroll.add(std::make_unique<FamilyContent>(info, getAtlas(ATLAS)));
}

void FamilyPage::setData(kit::From<Keys::FAMILY_CHANGE_NOTICE_RES>,
                         const std::shared_ptr<net::data::banghui::BangRes>& res) {
    auto* hub = _hub.get();
    // Any value but 1 is passed over without a notice, and so is an answer that comes while the
    // panel is shown.
    if (res->value != 1 || !hub) return;
    croe::GameHandle::getInstance().addSystemNotice(NOTICE_CHANGED);
    hub->updateNotice();
}

void FamilyPage::dispose() {
    _subscriptions.clear();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::family
