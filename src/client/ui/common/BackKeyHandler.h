#pragma once

#include <functional>

#include "engine/core/NodeRef.h"

namespace engine::display {
class DisplayObject;
}

namespace client::ui::common {

// The device back key's rules, for the game root: nothing while the busy overlay shows (a
// panel cannot be closed from under a running request); else the newest panel of the back-key
// stack closes; else, unless it is open already, the question whether to leave the game.
class BackKeyHandler {
public:
    enum class Outcome { NotBackKey, Ignored, PanelClosed, ExitAsked, ExitAlreadyOpen };

    // `onConfirmExit` runs when the player confirms leaving. A channel build passes its
    // platform's own exit flow as `channelExit`, which then replaces the question window.
    explicit BackKeyHandler(std::function<void()> onConfirmExit, std::function<void()> channelExit = {});

    Outcome onKeyDown(int keyCode);

private:
    std::function<void()> _onConfirmExit;
    std::function<void()> _channelExit;
    engine::core::NodeRef<engine::display::DisplayObject> _exitWindow;
};

}  // namespace client::ui::common
