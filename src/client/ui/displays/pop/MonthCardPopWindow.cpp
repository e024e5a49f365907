/*
 * Tells the player how much has been recharged and how much more a month card takes, with one
 * button to close and one to go on to recharging. The shortfall and card type are passed in
 * ready-made; only the recharged amount is read from the query result, when configUI builds the
 * text.
 */
#include "client/ui/displays/pop/MonthCardPopWindow.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/huodong/cz/MonthCardHuodongQueryRes.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::pop {

MonthCardPopWindow::MonthCardPopWindow(std::shared_ptr<net::data::huodong::cz::MonthCardHuodongQueryRes> data,
                                       int cardType, int need)
    : KLPopupWindow(true), _data(std::move(data)), _cardType(cardType), _need(need) {
    setDesignHeight(HEIGHT);
}

MonthCardPopWindow::~MonthCardPopWindow() = default;

// With consume 300, need 200 and cardType 30 the first line names 300 and 200 and the second names
// the 30元 card.
std::string MonthCardPopWindow::text(int consume, int need, int cardType) {
    return "已充值 " + std::to_string(consume) + "元宝，再充值" + std::to_string(need) + "元宝\n可购买" +
           std::to_string(cardType) + "元月卡.";
}

void MonthCardPopWindow::configUI() {
    setTitle(TITLE);
    const kit::Builder panel(*this, _atlas, _subscriptions, contentBox());
    // The text stands inside the window's inner panel, centred on it.
    const kit::Builder inner(*this, _atlas, _subscriptions, panelBox());
    kit::TextStyle style = kit::styles::windowHeading();
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    // Without a query result the recharged amount shows as 0, while _need is still shown as given.
    inner.text(text(_data ? _data->consume : 0, _need, _cardType), kit::area().inset(20), style);
    auto buttons = panel.row(kit::bottomCentre(0, -70), 40);
    _close = &buttons.button(kit::looks::yellowBig("text_close"), [this] { closeWindow(); });
    _pay = &buttons.button(kit::looks::redBig("text_pay"), [this] { onPay(); });
}

void MonthCardPopWindow::onPay() {
    // Paying only opens the recharge window; this one then closes itself.
    croe::GameHandle::getInstance().data().openChongZhiWindow();
    closeWindow();
}

}  // namespace client::ui::displays::pop
