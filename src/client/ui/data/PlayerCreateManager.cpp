/*
 * Leads a new player from the choice page through the name window to the create command, and
 * handles renaming with the same window. The chosen role is kept in between, because the command
 * is sent only after a name is confirmed. Server replies close the window or show a notice, and
 * reset() makes the manager ready for another account.
 */
#include "client/ui/data/PlayerCreateManager.h"

#include "client/Session.h"
#include "client/common/mp3/MP3Player.h"
#include "client/croe/GameHandle.h"
#include "client/game/GameClient.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/AccountProcessor.h"
#include "client/net/client/handlers/PlayerProcessor.h"
#include "client/net/data/account/ErrorCode.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/OpenWindow.h"

namespace client::ui::data {

using components::Loading;

PlayerCreateManager::PlayerCreateManager() = default;

PlayerCreateManager::~PlayerCreateManager() = default;

// The session is checked before the game handle is used. The cast is needed because the data
// centre holds the flow by its interface; a flow of another class gives null.
PlayerCreateManager* PlayerCreateManager::current() {
    if (!Session::find()) return nullptr;
    return dynamic_cast<PlayerCreateManager*>(croe::GameHandle::getInstance().data().playerCreateData.get());
}

void PlayerCreateManager::install() {
    auto& flow = croe::GameHandle::getInstance().data().playerCreateData;
    if (!flow) flow = std::make_unique<PlayerCreateManager>();
}

// A window can be closed while the reference still reaches it, so both are tested; the other
// methods go through here and never call a closed window.
ICrewNamePop* PlayerCreateManager::nameWindow() const {
    ICrewNamePop* window = _window.get();
    return window && !window->closed() ? window : nullptr;
}

void PlayerCreateManager::showCreatePlayerView() {
    showSelectPlayerPage();
    Loading::hideLoading();
}

void PlayerCreateManager::showSelectPlayerPage() {
    // One pass per account: repeated calls do nothing until reset() clears the flag.
    if (_opened) return;
    _opened = true;
    GameUI* ui = GameUI::current();
    if (!ui) return;
    ui->swapPage(KLUiType::SELECT_PLAYER_PAGE);
    // The choice page reports no completion of its own.
    ui->swapComplete();
}

void PlayerCreateManager::onSelectedPlayer(int roleId) {
    // Stored for onCreatePlayer, which sends it along with the name.
    selectedPlayer = roleId;
    openRandNameWindow(false);
    ::client::common::mp3::MP3Player::getInstance().playMp3(MUSIC_TRACK);
}

void PlayerCreateManager::openRandNameWindow(bool isRename) {
    // The old window must be closed before _window is overwritten below, or it would stay open
    // with nothing here referring to it.
    closeNameWindow();
    // A rename leaves the current page in place.
    if (!isRename)
        if (GameUI* ui = GameUI::current()) ui->swapPage(KLUiType::INDEX_PAGE);
    _window = openWindow(NAME_WINDOW, isRename);
}

void PlayerCreateManager::closeNameWindow() {
    if (ICrewNamePop* window = nameWindow()) window->close();
    _window.reset();
}

bool PlayerCreateManager::requestRandomName() {
    auto* client = game::GameClient::inst().client();
    if (client) client->modAccount().requestRandomName("m");
    return client != nullptr;
}

void PlayerCreateManager::requestPlayerRename(const std::string& name) {
    if (auto* client = game::GameClient::inst().client()) client->modPlayer().requestPlayerRename(name);
}

void PlayerCreateManager::onRandomName(const std::string& name) {
    // A proposal that arrives with no window open is dropped.
    if (ICrewNamePop* window = nameWindow()) window->onRandName(name);
}

void PlayerCreateManager::onCreatePlayer(const std::string& name, const std::string& invCode) {
    if (auto* client = game::GameClient::inst().client())
        client->modAccount().requestCreatePlayer(selectedPlayer, name, invCode);
}

void PlayerCreateManager::onCreatePlayerSuccess() {
    // Closed before the tutorial starts, so its first step isn't shown beneath the name window.
    closeNameWindow();
    // The tutorial loads its step flags (a new player's are all zero) and shows the first step.
    if (const auto& start = croe::GameHandle::getInstance().data().hooks.onPlayerCreated) start();
}

void PlayerCreateManager::onPlayerRename(const net::data::account::ErrorCode& reply) {
    if (reply.result == net::client::handlers::PlayerProcessor::CONST_RENAME_OK) {
        closeNameWindow();
    } else {
        // A refused name leaves the window open, so the player can try another.
        croe::GameHandle::getInstance().addReplyNotice(reply.err_msg.value_or(""));
    }
    Loading::hideLoading();
}

void PlayerCreateManager::reset() {
    _opened = false;
    selectedPlayer = 0;
    closeNameWindow();
}

}  // namespace client::ui::data
