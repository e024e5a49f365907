/*
 * Builds a popup with one text area and two buttons, and turns a tap on send into a chat request
 * for the channel given at construction. configUI must run before onSend can do anything, since it
 * fills the reference through which the text is read at the moment of the tap.
 */
#include "client/ui/displays/chat/SendMessageWindow.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/MessageDataManager.h"
#include "client/ui/displays/chat/ChatPage.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/InputHint.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/utils/AppConfig.h"
#include "engine/ui/TextInput.h"

namespace client::ui::displays::chat {

SendMessageWindow::SendMessageWindow(int channel) : KLPopupWindow(true), _channel(channel) { setDesignHeight(HEIGHT); }

SendMessageWindow::~SendMessageWindow() = default;

void SendMessageWindow::configUI() {
    setTitle(TITLE);
    const kit::Builder panel(*this, GameUI::atlas_popupwindow(), _subscriptions, contentBox());
    const kit::Box box = panel.box(kit::area().across(50).top(100).bottom(140));
    auto& area = kit::textArea(
        panel, {.skin = kit::nine(GameUI::atlas_icon2(), "numBg_input", {20, 20, 1, 1}), .maxChars = LINE_CHARS}, box,
        TEXT_COLOUR);
    kit::showHint(area, _subscriptions, HINT, !utils::AppConfig::isIOS);
    _area = &area;
    auto buttons = panel.row(kit::bottomCentre(0, -50), 40);
    buttons.button(kit::looks::yellowBig("text_close"), [this] { closeWindow(); });
    _send = &buttons.button(kit::looks::redBig("text_send"), [this] { onSend(); });
}

void SendMessageWindow::onSend() {
    auto* area = _area.get();
    if (!area) return;
    // The same HINT that was given to showHint goes in here, so that the prompt is not taken for
    // typed text. Empty text leaves the window open, with no request and no cooldown.
    const std::string text = kit::typedText(*area, HINT);
    if (text.empty()) return;
    // The window can be used without a chat page on stage, so the cooldown is optional while the
    // request is not.
    if (ChatPage* page = ChatPage::onStage()) page->timeGo();
    croe::GameHandle::getInstance().data().manager<data::MessageDataManager>().requestChat(_channel, text);
    closeWindow();
}

}  // namespace client::ui::displays::chat
