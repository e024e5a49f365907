/*
 * Shows the outcome of a finished blood battle run and moves the player on when it closes.
 * configUI only lays out the result given to the constructor and asks the server for nothing. Both
 * the page change and the next request wait for onClosing, so the OK button needs to do no more
 * than close the window.
 */
#include "client/ui/displays/pop/XueZhanResultCell.h"

#include <utility>

#include "client/FontSize.h"
#include "client/net/data/battle/BattleResult.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/XueZhanDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "engine/display/Image.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::pop {

namespace {

constexpr float HEIGHT = 640;

}  // namespace

XueZhanResultCell::XueZhanResultCell(std::shared_ptr<net::data::battle::BattleResult> result)
    : KLPopupWindow(true, true), _result(std::move(result)) {
    setDesignHeight(HEIGHT);
}

XueZhanResultCell::~XueZhanResultCell() = default;

std::string XueZhanResultCell::gatesLine(int gates) {
    return "本次战斗结束，您的船员们闯过了" + std::to_string(gates) + "关";
}

void XueZhanResultCell::configUI() {
    setTitle(TITLE);
    // A missing result is shown as 0 gates and 0 anchors.
    const int gates = _result ? _result->gate : 0;
    const int stars = _result ? _result->star : 0;
    const kit::Builder panel(*this, GameUI::atlas_icon(), _subscriptions, panelBox());
    kit::TextStyle centred = kit::styles::windowBold();
    centred.hAlign = engine::display::TextField::HAlign::CENTER;
    auto& line = panel.text(gatesLine(gates), kit::area(0, 36).across(10).top(50), centred);
    // Taking off the panel's own x turns 100 in window terms into a panel position: a panel
    // starting at 30 puts the row at 70. With the line above at 50, the row's top is 50 + 36 + 15
    // = 101.
    auto anchors = panel.row(kit::at(100 - panelBox().x, panel.boxOf(line).y + 36 + 15), 8);
    anchors.text(ANCHORS_LABEL, {140, 40}, kit::styles::windowBold());
    if (auto star = panel.picture("star")) anchors.add(std::move(star));
    kit::TextStyle number = kit::styles::windowBold();
    number.size = static_cast<float>(FontSize::H1());
    number.color = 0xFFFF0000;
    anchors.text(std::to_string(stars), {120, 44}, number);
    kit::TextStyle hint = kit::styles::windowBody();
    hint.hAlign = engine::display::TextField::HAlign::CENTER;
    panel.text(HINT, kit::area(0, 80).across(25).top(panel.boxOf(line).y + 36 + 15 + 44 + 60), hint);
    // A second builder, because the button hangs from the content box and uses another atlas,
    // while the text is placed in the panel box.
    const kit::Builder window(*this, GameUI::atlas_popupwindow(), _subscriptions, contentBox());
    window.button(kit::looks::redBig("text_ok"), kit::bottomCentre(0, -20), [this] { closeWindow(); });
}

void XueZhanResultCell::onClosing() {
    // Back to the page first, so that the answer finds it on stage.
    if (GameUI* ui = GameUI::current(); ui && ui->nowPageIndex() != data::KLUiType::FIRE_PAGE)
        ui->swapPage(data::KLUiType::FIRE_PAGE);
    data::xueZhanData().requestOpen();
    components::Loading::showLoading();
}

}  // namespace client::ui::displays::pop
