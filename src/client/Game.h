#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace client::croe {
class GameHandle;
class PopNoticeWindow;
}  // namespace client::croe

namespace client {

// The main module's root: starts the game through GameHandle, handles the back key with the
// exit question, and pauses and resumes the channel platform and the music when the app goes
// to the background and comes back.
class Game : public engine::display::Sprite {
public:
    static constexpr const char* EVENT_GAME_LOGINED = "eventGameLogined";
    static constexpr const char* EXIT_TITLE = "提示";
    static constexpr const char* EXIT_TEXT = "要退出游戏吗？";

    // The build's channel code; empty until the first Game, then `cid` of the app configuration.
    static std::optional<std::string> CID;

    Game();
    ~Game() override;

    // Sets what the hub and the data centre ask of the screens (the hooks the data centre does
    // not set itself), as the game starts; the unset-hook check runs after it.
    static void compose(croe::GameHandle& hub);
    // The hooks of the composed game left unset (none in a sound build): the data centre's hook
    // lists, the slots compose() fills (the hub's notice view, the bottom board, the notice
    // layer, the title bar's info view) and every link a processor of the command client writes
    // through (its listeners, the fight's skip setting); the test
    // HookCheck.TheComposedGameLeavesNoHookUnset fails on any.
    static std::vector<std::string> unsetHooks(croe::GameHandle& hub);
    // The start-up check: each of unsetHooks() is written to the trace and to the error output,
    // and the game stops there if there is any.
    static void checkComposition(croe::GameHandle& hub);

    // Whether a processor architecture name is of the ARM family, whose devices have a back key.
    static bool isArm(const std::string& architecture);

    // The exit question, if one is open.
    croe::PopNoticeWindow* exitWindow() const;
    // Asks whether to exit, unless the question is already open; OK runs `confirm` (by default,
    // shutting the platform down and ending the app).
    void showExitConfirm(std::function<void()> confirm = {});

private:
    void onAddedToStage();
    void onKeyDown(int keyCode);
    void exitGame();
    void onDeactivate();
    void onActivate();

    bool _started = false;
    engine::core::NodeRef<croe::PopNoticeWindow> _exitWindow;
    engine::core::Connection _activate;
    engine::core::Connection _platformExit;  // the channel's exit dialog confirms through this
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client
