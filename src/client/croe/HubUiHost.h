#pragma once

#include "client/ui/IUiHost.h"

namespace client::croe {

class GameHandle;

// What the page system asks of the game, answered by the hub: its notices and windows, its
// collection hint, the player record's level and whether the tutorial is over.
class HubUiHost : public ui::IUiHost {
public:
    explicit HubUiHost(GameHandle& hub) : _hub(hub) {}

    void addSystemNotice(const std::string& text) override;
    engine::display::DisplayObject* addPopNoticeWindow(const std::string& title, const std::string& text,
                                                       std::function<void()> onConfirm) override;
    void gc(bool force) override;
    std::optional<int> playerLevel() const override;
    bool isGuideFinished() const override;

private:
    GameHandle& _hub;  // the hub owns this host
};

}  // namespace client::croe
