/*
 * Tells the player that the connection is lost and leads on from there. The constructor already
 * does the clearing up: it counts the loss, changes the music, hides the guide and removes the
 * other pop-ups. OK then reads the shared count to choose between the login page, with a reconnect
 * if the client allows it, and the advice to quit.
 */
#include "client/ui/displays/pop/DisconnectPop.h"

#include <vector>

#include "client/common/mp3/MP3Player.h"
#include "client/croe/GameHandle.h"
#include "client/game/GameClient.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Styles.h"
#include "client/utils/AppContext.h"
#include "client/utils/Constants.h"
#include "engine/app/Application.h"
#include "engine/ui/PopUpManager.h"

namespace client::ui::displays::pop {

using client::utils::Constants;
using components::KLPopUpManager;

// Shared by all windows of this class and raised by the constructor; no step here sets it back
// after a reconnect, so losses add up over the whole run.
int DisconnectPop::disconnectedTimes = 0;

namespace {

// Every other window leaves the screen and is disposed: one removed without disposing would
// keep what it shows outside the display list (a web page) and its timers alive.
void disposeOtherPopUps(const DisconnectPop& self) {
    engine::ui::PopUpManager* layer = KLPopUpManager::popUpLayer();
    if (!layer) return;
    // The loop works on a copy, because each removal changes the layer's own list.
    const std::vector<engine::display::DisplayObject*> open = layer->popUps();
    // Any other connection-lost window is spared too, not just the one being built.
    for (engine::display::DisplayObject* popUp : open)
        if (popUp != &self && !dynamic_cast<const DisconnectPop*>(popUp)) KLPopUpManager::removePopUp(*popUp, true);
}

}  // namespace

// Merely building this window closes the others, so it should be made only when it is going to be
// shown. The count goes up first, so the window's own loss is included when onOk reads it.
DisconnectPop::DisconnectPop() : components::KLPopupWindow(false) {
    ++disconnectedTimes;
    setDesignHeight(HEIGHT);
    ::client::common::mp3::MP3Player::getInstance().playMp3(::client::common::mp3::MP3Player::MP3_BG);
    guide::GuideManager::getInstance().hideGuide();
    disposeOtherPopUps(*this);
}

DisconnectPop::~DisconnectPop() = default;

engine::ui::Button* DisconnectPop::okButton() const { return _ok.get(); }

void DisconnectPop::configUI() {
    setTitle(TITLE);
    const kit::Builder window(*this, _atlas, _subscriptions, windowBox());
    kit::TextStyle style = kit::styles::windowCentred();
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    window.text(TEXT, {40, 120, window.width() - 80, 160}, style);
    _ok = &window.button(kit::looks::redBig("text_ok"), kit::bottomCentre(0, -40), [this] { onOk(); });
}

void DisconnectPop::onOk() {
    // The fourth window still leads to the login page; the fifth, with the count at 5, is the
    // first to advise quitting.
    if (disconnectedTimes >= QUIT_ADVICE_FROM) {
        croe::GameHandle::getInstance().addPopNoticeWindow(
            QUIT_TITLE, QUIT_TEXT,
            [] {
                // Captures nothing of this window, which is closed before the player answers the
                // notice; the application is looked up only at that moment.
                if (engine::app::Application* app = utils::AppContext::app()) app->quit();
            },
            1);
        closeWindow();
        return;
    }
    if (GameUI* ui = GameUI::current()) ui->swapPage(LOGIN_PAGE);
    game::GameClient& client = game::GameClient::inst();
    // Without automatic reconnecting, OK ends at the login page and opens no connection itself.
    if (client.isAutoConnected) {
        // The command client exists after the first login; connecting sends the login command.
        client.init(Constants::Config_ServerIP, Constants::Config_ServerPort);
        client.connect();
    }
    closeWindow();
}

}  // namespace client::ui::displays::pop
