#pragma once

#include <string>

#include "client/game/IPlayerCreateFlow.h"
#include "client/ui/data/ICrewNamePop.h"
#include "client/ui/kit/OpenKey.h"
#include "engine/core/InterfaceRef.h"

namespace client::ui::data {

// Drives the new player's road for the whole run: the lead-character choice (page "08"), then
// the home page with the crew-name window over it, the create-player command and, on its
// success, the tutorial. The same manager opens the crew-name window for a rename.
class PlayerCreateManager : public game::IPlayerCreateFlow {
public:
    static constexpr const char* MUSIC_TRACK = "bg";
    // The crew-name window (its row is in the window table), opened for a rename (true) or a
    // new crew (false).
    static constexpr kit::OpenKey<bool, ICrewNamePop> NAME_WINDOW{"NAME_WINDOW"};

    PlayerCreateManager();
    ~PlayerCreateManager() override;

    // The data centre's manager, or null when none is installed.
    static PlayerCreateManager* current();
    // Gives the data centre its manager for the run, unless it has one.
    static void install();

    void showCreatePlayerView() override;
    void showSelectPlayerPage();
    // The choice page's report, once its slots have faded out.
    void onSelectedPlayer(int roleId);
    // Closes an open name window, switches to the home page in creation mode, and opens a new
    // window in the mode asked for.
    void openRandNameWindow(bool isRename = false);
    void closeNameWindow();
    // A suggested crew name; false, sending nothing, before a server is entered.
    bool requestRandomName();
    void onRandomName(const std::string& name) override;
    // The window's OK in creation mode.
    void onCreatePlayer(const std::string& name, const std::string& invCode = "");
    void onCreatePlayerSuccess() override;
    // The rename window's OK with a changed name.
    void requestPlayerRename(const std::string& name);
    void onPlayerRename(const net::data::account::ErrorCode& reply) override;
    // Logout: the next account on this run goes through the choice page again.
    void reset() override;

    int selectedPlayer = 0;
    bool opened() const { return _opened; }
    // The open crew-name window; null once it is closed.
    ICrewNamePop* nameWindow() const;

private:
    bool _opened = false;
    engine::core::InterfaceRef<ICrewNamePop> _window;
};

}  // namespace client::ui::data
