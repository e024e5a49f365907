/*
 * Builds the pane in one go in its constructor: a count plate at the top, a tip strip under it,
 * and a start button centred in the height that is left. The token's id is read from the "info"
 * row of the table, and the name, the count and both texts are derived from it. The count line is
 * written once, at construction, while onStart counts the bag again, so a tap is decided by the
 * bag as it stands then.
 */
#include "client/ui/displays/qiyu/xiulian/XiuLianStartPane.h"

#include "client/common/dat/Sheet.h"
#include "client/common/dat/rows/BiguanRow.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/displays/kuafu/TeamRoleAddExpPopWindow.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "client/ui/kit/Skin.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu::xiulian {

namespace {

constexpr float COUNT_TOP = 30;
constexpr float COUNT_WIDTH = 300;
constexpr float COUNT_HEIGHT = 36;
constexpr float STRIP_BELOW_COUNT = 20;

}  // namespace

XiuLianStartPane::XiuLianStartPane(kit::Builder::Atlas atlas, float bgWidth, float bgHeight) {
    // The builder gets _subscriptions by reference, so the handlers made through it are released
    // by clearing that member in dispose.
    const kit::Builder pane(*this, std::move(atlas), _subscriptions, kit::Box{0, 0, bgWidth, bgHeight});
    // Centres the plate: a bgWidth of 600 gives x = (600 - 300) / 2 = 150.
    const kit::Box bar{(bgWidth - COUNT_WIDTH) / 2, COUNT_TOP, COUNT_WIDTH, COUNT_HEIGHT};
    pane.skin(kit::picture("countBg", GameUI::atlas_icon2()), bar);
    _count = &pane.text(countLine(tokenCount()), bar, parts::boldLine(welcome::UIConfig::COLOR_NEW_WHITE));
    const kit::Box strip = parts::wideStrip(pane, bar.y + bar.height + STRIP_BELOW_COUNT);
    pane.text(TIP, kit::Box{strip.x + 25, strip.y, strip.width - 50, strip.height},
              parts::stripLine(welcome::UIConfig::COLOR_NEW_WHITE, true));
    // The button's box begins at the strip's foot, so the centring is within the space below the
    // strip and not within the whole pane.
    const float below = strip.y + strip.height;
    const kit::Builder rest = pane.within(kit::Box{0, below, bgWidth, bgHeight - below});
    _start = &rest.button(parts::cellButton(pane.atlas(), "btn_xiulian_click", "btn_xiulian_clicked"), kit::centre(),
                          [this] { onStart(); });
}

XiuLianStartPane::~XiuLianStartPane() = default;

engine::display::TextField* XiuLianStartPane::countText() const { return _count.get(); }

components::KLButton* XiuLianStartPane::startButton() const { return _start.get(); }

int XiuLianStartPane::tokenItemId() {
    const auto* info = ::client::common::dat::row(::client::common::dat::BIGUAN_SHEET, "info");
    return info ? info->reqItemId : 0;
}

std::string XiuLianStartPane::tokenName() {
    const auto* row = ::client::common::dat::itemRow(tokenItemId());
    return row ? row->shownName() : std::string();
}

int XiuLianStartPane::tokenCount() {
    const int token = tokenItemId();
    const auto& bag = croe::GameHandle::getInstance().data().bagData;
    // An id of 0 stands for a missing table row and is not looked up in the bag; a missing bag
    // also counts as 0.
    return token > 0 && bag ? bag->getItemCount(token) : 0;
}

std::string XiuLianStartPane::countLine(int count) {
    return "剩余" + tokenName() + "：<font color='#FFD700'>" + std::to_string(count) + "</font>个";
}

std::string XiuLianStartPane::shortNotice() { return "闭关所需的" + tokenName() + "不足"; }

void XiuLianStartPane::onStart() {
    // One token is enough to go on. Without one, the notice is the only effect, and neither the
    // loading sign nor the picker is shown.
    if (tokenCount() < 1) return croe::GameHandle::getInstance().addSystemNotice(shortNotice());
    components::Loading::showLoading();
    components::KLPopUpManager::addPopUp(std::make_unique<kuafu::TeamRoleAddExpPopWindow>(0, false, true));
}

void XiuLianStartPane::dispose() {
    if (disposed()) return;
    // The tap handler captures this pane, so the subscriptions are cleared before the children and
    // the base go.
    _subscriptions.clear();
    removeAllChildren();
    Sprite::dispose();
}

}  // namespace client::ui::displays::qiyu::xiulian
