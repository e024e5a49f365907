/*
 * Builds a popup from its own copy of an exchange result and offers two ways out of it. configUI
 * puts the gain line, the item's icon and texts and the owned count into the panel, then hangs
 * both buttons on the window frame. The item row is looked up once by id and feeds the texts,
 * while the owned count is read from the bag when the window is built. Both handlers close the
 * window, but onContinue does so only when the coupon total covers the prize.
 */
#include "client/ui/displays/qiyu/kaorou/KaoRouDuiHuanResultPopWindow.h"

#include "client/common/dat/rows/ItemRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/ItemIcon.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/KaoRouDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu::kaorou {

namespace {

using data::KaoRouDataManager;

constexpr float LINE_TOP = 20;
constexpr float ICON_TOP = 80;
constexpr float ICON = 100;
constexpr float BUTTON_SIDE = 65;
constexpr float BUTTONS_ABOVE_FOOT = 50;

}  // namespace

KaoRouDuiHuanResultPopWindow::KaoRouDuiHuanResultPopWindow(const Data& data) : KLPopupWindow(true), _data(data) {
    setDesignHeight(HEIGHT);
}

KaoRouDuiHuanResultPopWindow::~KaoRouDuiHuanResultPopWindow() = default;

std::string KaoRouDuiHuanResultPopWindow::gainLine(int count, const std::string& name) {
    return "恭喜船长！此次兑换获得" + std::to_string(count) + "个" + name + "！";
}

void KaoRouDuiHuanResultPopWindow::configUI() {
    setTitle(TITLE);
    // The pool has to exist before the icon below, which is created with the pool's id.
    _pool = ::client::common::image::ResTexturePool::getInstance().addOnePool([this] { flatten(); });
    // An id without a row leaves the name and description empty; the window is still built with
    // its count and buttons.
    const auto* row = ::client::common::dat::itemRow(_data.itemId);
    const std::string name = row ? row->shownName() : std::string();
    const kit::Builder panel(*this, GameUI::atlas_icon(), _subscriptions, panelBox());
    kit::TextStyle bold = kit::styles::windowBold();
    bold.markup = false;
    panel.text(gainLine(_data.itemCount, name), kit::area(panel.width() - 20, 40).left(10).top(LINE_TOP), bold);
    auto& icon =
        panel.add(std::make_unique<components::ItemIcon>(_data.itemId, _pool.id()), kit::topLeft(20, ICON_TOP));
    const kit::Box iconBox = panel.boxOf(icon);
    // The text column starts 20 right of the icon's measured box, and each width subtracts this
    // offset, so a wider icon narrows the texts instead of pushing them past the panel.
    const float left = iconBox.x + iconBox.width + 20;
    kit::TextStyle plain = kit::styles::windowBody();
    plain.markup = false;
    panel.text(row ? row->infoName() : std::string(), kit::area(panel.width() - left - 10, 34).left(left).top(ICON_TOP),
               bold);
    panel.text(row ? row->infoDesc() : std::string(),
               kit::area(panel.width() - left - 10, 60).left(left).top(ICON_TOP + 36), plain);
    const auto& bag = croe::GameHandle::getInstance().data().bagData;
    const int owned = bag ? bag->getItemCount(_data.itemId) : 0;
    panel.text("拥有数量:" + std::to_string(owned),
               kit::area(panel.width() - left - 10, 34).left(left).top(ICON_TOP + 100), plain);
    panel.text(USE_LINE, kit::area(panel.width() - 40, 40).left(20).top(ICON_TOP + ICON + 80), bold);

    const kit::Builder frame(*this, _atlas, _subscriptions, windowBox());
    _crew = &frame.button(kit::looks::redBig("text_disciplefoster"), kit::bottomLeft(BUTTON_SIDE, -BUTTONS_ABOVE_FOOT),
                          [this] { onCrew(); });
    _continue = &frame.button(kit::looks::redBig("text_goonexchange"),
                              kit::bottomRight(-BUTTON_SIDE, -BUTTONS_ABOVE_FOOT), [this] { onContinue(); });
}

void KaoRouDuiHuanResultPopWindow::onCrew() {
    // Without a current GameUI the page swap is skipped, yet the window still closes.
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::DISCIPLE_PAGE);
    closeWindow();
}

void KaoRouDuiHuanResultPopWindow::onContinue() {
    // The total is the one handed over at construction, not a live count. With 5 coupons against a
    // price of 10 the notice appears and the window stays open; an equal total passes.
    if (_data.totalQuan < KaoRouDataManager::couponsOf(_data.prizeId))
        return croe::GameHandle::getInstance().addSystemNotice(KaoRouDataManager::shortageNotice(_data.prizeId));
    data::kaorouData().requestDuiHuanQuery(_data.prizeId);
    closeWindow();
    components::Loading::hideLoading();
}

void KaoRouDuiHuanResultPopWindow::dispose() {
    if (disposed()) return;
    _pool.reset();
    KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::qiyu::kaorou
