#include "client/ui/displays/friend/LeaveMessegeWindow.h"

#include <utility>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/MailDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/InputEvents.h"
#include "client/ui/kit/InputHint.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/utils/AppConfig.h"
#include "client/welcome/UIConfig.h"

namespace client::ui::displays::friends {

namespace {
// The buttons straddle the bottom edge of the content frame: half a big button below it.
constexpr float BUTTONS_BELOW = 35;
}  // namespace

LeaveMessegeWindow::LeaveMessegeWindow(int serverId, int playerId, std::string playerName)
    : KLPopupWindow(true), _serverId(serverId), _playerId(playerId), _playName(std::move(playerName)) {}

LeaveMessegeWindow::~LeaveMessegeWindow() = default;

void LeaveMessegeWindow::configUI() {
    setTitle(TITLE);
    // The area lies in the content frame, 25 in from its left, 45 down, 50 narrower and 100
    // shorter than it.
    const kit::Builder panel(*this, GameUI::atlas_popupwindow(), _subscriptions, panelBox());
    const kit::Box box = panel.box(kit::area().left(25).right(25).top(45).bottom(55));
    auto& area = kit::textArea(panel, {.maxChars = MESSAGE_CHARS}, box, welcome::UIConfig::COLOR_BLACK);
    kit::showHint(area, _subscriptions, DEFUALT_TEXT, !utils::AppConfig::isIOS);
    // Enter takes the focus away, which closes the soft keyboard (and brings the hint back
    // into an emptied area).
    kit::onReturn(area, _subscriptions, [this] {
        if (auto* field = _textArea.get()) field->clearFocus();
    });
    _textArea = &area;
    auto buttons = panel.row(kit::bottomCentre(0, BUTTONS_BELOW), 60);
    _guanbiBtn = &buttons.button(kit::looks::yellowBig("text_close"), [this] { closeWindow(); });
    _sendBtn = &buttons.button(kit::looks::redBig("text_send"), [this] { onSend(); });
}

void LeaveMessegeWindow::onSend() {
    auto* area = _textArea.get();
    if (!area) return;
    // Sent exactly as typed, blanks and line breaks included.
    const std::string text = kit::typedText(*area, DEFUALT_TEXT);
    if (text.empty()) return;
    const int serverId = _serverId;
    const int playerId = _playerId;
    closeWindow();
    croe::GameHandle::getInstance().data().manager<data::MailDataManager>().requestSendMail(serverId, playerId, text);
}

}  // namespace client::ui::displays::friends
