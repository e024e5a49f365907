#include "client/croe/HubUiHost.h"

#include "client/croe/GameHandle.h"
#include "client/croe/PopNoticeWindow.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/displays/guide/GuideManager.h"

namespace client::croe {

void HubUiHost::addSystemNotice(const std::string& text) { _hub.addSystemNotice(text); }

engine::display::DisplayObject* HubUiHost::addPopNoticeWindow(const std::string& title, const std::string& text,
                                                              std::function<void()> onConfirm) {
    return _hub.addPopNoticeWindow(title, text, std::move(onConfirm));
}

void HubUiHost::gc(bool force) { _hub.gc(force); }

std::optional<int> HubUiHost::playerLevel() const {
    const auto& player = _hub.data().player;
    return player ? std::optional<int>(player->level) : std::nullopt;
}

// The tutorial of the player logged in: after a logout the last player's progress must not let
// the page cache keep his pages for the next one.
bool HubUiHost::isGuideFinished() const {
    return _hub.data().player && ui::displays::guide::GuideManager::getInstance().isFinished();
}

}  // namespace client::croe
