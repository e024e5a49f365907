/*
 * Lays out a tip bar with the balance line above a list of shells, and turns taps on its rows into
 * windows and exchange requests. The constructor builds the whole tab with a balance of 0, fills
 * the list from the shell manager and asks for the soul points; showSoul and exchanged later write
 * the reported number and centre the line again. A row's button goes through askExchange and a
 * confirm window before the request is sent, while its icon opens the shell's window, which has an
 * exchange button of its own.
 */
#include "client/ui/displays/renDao/JingQiPanel.h"

#include <algorithm>
#include <memory>

#include "client/croe/GameHandle.h"
#include "client/net/data/spirit/SpiritExchangeRes.h"
#include "client/net/data/spirit/SpiritSoulRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/RenDaoManager.h"
#include "client/ui/displays/renDao/RenDaoCell.h"
#include "client/ui/displays/renDao/RenDaoInfoPopWindow.h"
#include "client/ui/displays/renDao/RenDaoRowParts.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::renDao {

namespace {

constexpr float LABEL_WIDTH = 120;

}  // namespace

// The parameter is moved from here, so the body reads _atlas instead.
JingQiPanel::JingQiPanel(data::RenDaoItem::Atlas atlas, float width, float height) : _atlas(std::move(atlas)) {
    const kit::Builder tab(*this, _atlas, _subscriptions, {0, 0, width, height});
    engine::display::Image* tip = tab.withAtlas(GameUI::atlas_icon2()).image("tipSkin", kit::topCentre(0, 0));
    // Without the tip picture a bar 50 high stands in, so the line and the list still have a
    // place.
    _tip = tip ? tab.boxOf(*tip) : kit::Box{0, 0, width, 50};
    kit::TextStyle text = kit::styles::onDark();
    // Left-aligned in its box: centreLine puts the drawn text and the balance side by side.
    text.hAlign = engine::display::TextField::HAlign::LEFT;
    text.vAlign = engine::display::TextField::VAlign::CENTER;
    text.wordWrap = false;
    // The position and the width of 300 are a start; centreLine moves the field once the balance
    // exists too.
    _text = &tab.text(BALANCE_TEXT, kit::Box{_tip.x, _tip.y, 300, _tip.height}, text);
    _text->setTouchable(false);
    _balance = &tab.put(kit::iconLabel({.width = LABEL_WIDTH, .icon = "jingqi", .text = "0", .colour = 0xffffff}),
                        kit::at(_tip.x, _tip.y));
    centreLine();
    // The list starts 16 below the tip bar: with the fallback bar of 50 its top is 66.
    const kit::Box box = tab.fill({.top = _tip.height + 16, .right = 20, .bottom = 10, .left = 20});
    // The shadow reaches 6 beyond the list on all four sides, hence 12 more in width and height.
    tab.nine(GameUI::atlas_icon2(), "shadow", {24, 24, 1, 1}, {box.x - 6, box.y - 6, box.width + 12, box.height + 12});
    _list = &tab.list<data::RenDaoItem>(
        box, {.rowHeight = ROW_HEIGHT, .gap = 2},
        [this](kit::Cell& cell, const data::RenDaoItem& item) { JingQiListRender(cell, item); });
    // The rows are set once the list exists, because their items are made with the list's own pool
    // id.
    _list->setRows(data::rendaoData().getRenDaoItemsByCanDuiHuan(_list->poolId(), _atlas));
    data::rendaoData().requestQuerySoul();
}

JingQiPanel::~JingQiPanel() = default;

// The text and the balance stand as one line centred on the tip bar.
void JingQiPanel::centreLine() {
    auto* text = _text.get();
    auto* balance = _balance.get();
    // Either node may be gone when a late answer calls this through showSoul or exchanged.
    if (!text || !balance) return;
    const kit::Builder tab(*this, _atlas, _subscriptions);
    // The drawn text's width, from stage pixels of the field to design pixels.
    const float designPerStage = kit::Builder::sizeOf(*text).width / std::max(text->boxWidth(), 1.0f);
    // A field 300 wide in design pixels and 600 on the stage gives 0.5, so drawn text of 400
    // counts as 200. The floor of 1 above keeps an empty field from dividing by zero.
    const float textShown = text->textBounds().width * designPerStage;
    const float balanceWidth = kit::Builder::sizeOf(*balance).width;
    // On a bar 600 wide at 0, a text of 200 and a balance of 120 leave 280, so the text starts at
    // 140 and the balance at 340.
    const float x = _tip.x + (_tip.width - textShown - balanceWidth) / 2;
    tab.moveTo(*text, kit::at(x, _tip.y));
    tab.moveTo(*balance, kit::at(x + textShown, _tip.y + (_tip.height - kit::Builder::sizeOf(*balance).height) / 2));
}

void JingQiPanel::JingQiListRender(kit::Cell& cell, const data::RenDaoItem& item) {
    rowParts::background(cell);
    auto& icon = rowParts::shell(cell, item, 1);
    // The handler holds its own copy of the item, so it does not depend on the reference passed
    // for this drawing of the row.
    cell.onTapOn(icon, [this, item] {
        if (auto* list = _list.get()) list->stopScrolling();
        components::KLPopUpManager::addPopUp(
            std::make_unique<RenDaoInfoPopWindow>(item, RenDaoInfoPopWindow::DUIHUAN,
                                                  RenDaoInfoPopWindow::Other{item.jingqi, item.atlas}),
            true);
    });
    rowParts::details(cell, item, rowParts::Value::BASE, false);
    kit::TextStyle need = kit::styles::rowText();
    need.color = kit::styles::rowTitle().color;
    cell.text(NEED, kit::area(50, 28).left(300).top(46), need);
    cell.build().put(kit::iconLabel({.width = LABEL_WIDTH, .icon = "jingqi", .text = std::to_string(item.jingqi)}),
                     kit::at(350, 46));
    kit::Look exchange = kit::looks::red("btn_duihuan_click");
    exchange.downIcon = "btn_duihuan_clicked";
    exchange.icons = item.atlas;
    cell.button(exchange, kit::centreRight(-12), [this, item] { askExchange(item); });
}

std::string JingQiPanel::confirmText(const std::string& name) { return "是否确认兑换贝壳[" + name + "]？"; }

// The confirm callback captures the id alone and touches neither the item nor this panel, so it
// can run after both are gone.
void JingQiPanel::askExchange(const data::RenDaoItem& item) {
    const long long id = item.itemid;
    croe::GameHandle::getInstance().addPopNoticeWindow(CONFIRM_TITLE, confirmText(item.name),
                                                       [id] { data::rendaoData().requestExchangeSpirit(id); });
}

void JingQiPanel::showSoul(const net::data::spirit::SpiritSoulRes& soul) {
    if (auto* balance = _balance.get()) balance->setText(std::to_string(soul.soul));
    centreLine();
}

void JingQiPanel::exchanged(const net::data::spirit::SpiritExchangeRes& res) {
    croe::GameHandle::getInstance().addSystemNotice(DONE);
    if (auto* balance = _balance.get()) balance->setText(std::to_string(res.soul));
    // An answer without a shell id still gives the notice and the new balance, but adds nothing to
    // the manager's shells.
    if (res.spirit.itemid > 0) data::rendaoData().putExchanged(res.spirit);
    centreLine();
}

// Gives "0" before the first answer, and an empty string once the label is gone.
std::string JingQiPanel::balance() const { return _balance.get() ? _balance->text() : std::string(); }

}  // namespace client::ui::displays::renDao
