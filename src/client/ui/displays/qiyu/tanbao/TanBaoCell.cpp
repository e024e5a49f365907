/*
 * Draws the dice board's entry in the activity hub and keeps its count of free rolls current.
 * onPageShown starts a timer that requests the open state, and the reply comes back through
 * setData under the key TANBAO_OPEN. The count lives in _free, so a reply can arrive before or
 * after drawUI has made the text line. The button leads to goToBoard, which changes the page and
 * queues the board's own query.
 */
#include "client/ui/displays/qiyu/tanbao/TanBaoCell.h"

#include "client/FontSize.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/huodong/DieOpenRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/TanBaoManager.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu::tanbao {

namespace {

using game::dataCenter::ClientDataType;

constexpr float TIP_TOP = 128;
constexpr float BUTTON_FROM_BOTTOM = 335;
constexpr float PAPER_INSET = 6;
constexpr std::uint32_t TEXT_COLOUR = 0x442E13;

// Markup has to stay on because freeText colours the count with a font tag, which would otherwise
// show as plain characters.
kit::TextStyle freeStyle() {
    kit::TextStyle style = parts::plainLine(TEXT_COLOUR, false);
    style.font = "Verdana";
    style.size = static_cast<float>(FontSize::NORMAL());
    style.markup = true;
    style.wordWrap = false;
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    return style;
}

}  // namespace

std::string TanBaoCell::freeText(int free) {
    return "每天可免费寻宝<font color='#FF0000'>" + std::to_string(free) + "</font>次";
}

TanBaoCell::TanBaoCell() : HubCell(Kind::TAN_BAO, ATLAS) {}

TanBaoCell::~TanBaoCell() = default;

components::KLButton* TanBaoCell::boardButton() const { return _button.get(); }

engine::display::TextField* TanBaoCell::freeLine() const { return _text.get(); }

void TanBaoCell::setData(kit::From<ClientDataType::TANBAO_OPEN>,
                         const std::shared_ptr<net::data::huodong::DieOpenRes>& open) {
    _free = open->free;
    // The line exists only once drawUI has run; until then the stored count is enough, as drawUI
    // builds its text from it.
    if (auto* text = _text.get()) text->setText(freeText(_free));
}

void TanBaoCell::onPageShown() {
    _open.start(*this, DELAY_MS, [] { data::tanbaoData().requestOpen(); });
}

void TanBaoCell::goToBoard() {
    // The loading cover goes up before the page changes, and the query follows last. Nothing here
    // takes the cover down again.
    components::Loading::showLoading();
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::TANBAO_PAGE);
    data::tanbaoData().requestQueryLater();
}

void TanBaoCell::drawUI() {
    // Starts from the last reply held by the data centre, so a rebuilt cell shows the known count
    // at once.
    if (auto open = croe::GameHandle::getInstance().data().get(ClientDataType::TANBAO_OPEN)) _free = open->free;
    const kit::Builder cell = page();
    const Backdrop bg = backdrop(cell, "tanbao_first_bg");
    const kit::Builder shared = cell.withAtlas(GameUI::atlas_icon2());
    const kit::Size strip = shared.regionSize("tipSkin");
    const kit::Builder tip = cell.within(kit::area(strip.width, strip.height).centreX().top(bg.box.y + bg.px(TIP_TOP)));
    shared.within(tip.box()).image("tipSkin", kit::topLeft());
    // The tip's dark brown text reads on a light paper inside the bar.
    tip.nine(atlas(), "tip_paper", {6, 6, 1, 1}, kit::area().across(PAPER_INSET).top(PAPER_INSET).bottom(PAPER_INSET));
    auto line = tip.row(kit::centre(), 4);
    // The dice picture is optional: without it the row holds just the text.
    if (auto die = cell.picture("shaizi")) line.add(std::move(die));
    _text = &parts::fitText(line, freeText(_free), freeStyle());
    // The button's top is counted up from the lower edge of the backdrop, so it follows the
    // picture's box and not the page's.
    _button = &cell.button(parts::cellButton(atlas(), "btn_tanbao_click", "btn_tanbao_clicked"),
                           kit::centreX(bg.box.y + bg.box.height - bg.px(BUTTON_FROM_BOTTOM)), [this] { goToBoard(); });
}

}  // namespace client::ui::displays::qiyu::tanbao
