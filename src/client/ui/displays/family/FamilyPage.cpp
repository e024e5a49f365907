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

namespace client::ui::displays::family {

namespace {

data::FamilyDataManager& guild() { return *croe::GameHandle::getInstance().data().familyData; }

}  // namespace

FamilyPage::FamilyPage() {
    addAtlas(ATLAS);
    addAtlas(FamilyCreateOrJoinContent::ATLAS);
}

FamilyPage::~FamilyPage() = default;

FamilyContent* FamilyPage::hub() const { return _hub.get(); }
FamilyCreateOrJoinContent* FamilyPage::panel() const { return _panel.get(); }

void FamilyPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void FamilyPage::initUI() {
    UIWindow::initUI();
    guild().requestOpenBanghui();
}

void FamilyPage::clearView() {
    for (engine::display::DisplayObject* old :
         {static_cast<engine::display::DisplayObject*>(_panel.get()), _background.get(),
          static_cast<engine::display::DisplayObject*>(_hub.get())})
        if (old) removeChild(*old, true);
}

void FamilyPage::setData(kit::From<Keys::FAMILY_OPEN>,
                         const std::shared_ptr<net::data::banghui::BanghuiOpenInfo>& info) {
    guild().onFamilyOpen(*info);
    clearView();
    const kit::Box board = kit::board(title::TitleInfoUI::bottom());
    if (!info->inGuild()) {
        _panel =
            &addChild(std::make_unique<FamilyCreateOrJoinContent>(board, getAtlas(FamilyCreateOrJoinContent::ATLAS)));
        return;
    }
    const kit::Builder page(*this, getAtlas(ATLAS), _subscriptions, kit::board(0));
    _background = page.cover("bg");
    auto& hub = addChild(std::make_unique<FamilyContent>(info, getAtlas(ATLAS), board.height));
    const kit::Builder stage(*this, getAtlas(ATLAS), _subscriptions);
    stage.moveTo(hub, kit::at(board.x, board.y));
    _hub = &hub;
}

void FamilyPage::setData(kit::From<Keys::FAMILY_CHANGE_NOTICE_RES>,
                         const std::shared_ptr<net::data::banghui::BangRes>& res) {
    auto* hub = _hub.get();
    if (res->value != 1 || !hub) return;
    croe::GameHandle::getInstance().addSystemNotice(NOTICE_CHANGED);
    hub->updateNotice();
}

void FamilyPage::dispose() {
    _subscriptions.clear();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::family
