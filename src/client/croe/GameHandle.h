#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/NodeRef.h"

namespace engine::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace engine::display

namespace client::croe {

class PopNoticeWindow;

// The hub through which the game root starts the game: it adds the UI root (GameUI) under the
// game root and opens notice windows; the back key asks it about the busy overlay and the
// panel stack. Hooks replace those parts (tests, tools); unset ones use the UI framework's.
class GameHandle {
public:
    using UiFactory = std::function<std::unique_ptr<engine::display::DisplayObject>()>;
    struct Hooks {
        UiFactory createUi;
        std::function<bool()> isLoading;
        // Closes the newest panel registered for the back key; false when none is open.
        std::function<bool()> removeOnePanel;
    };

    GameHandle() = delete;

    // One run's hooks and game root; the current session holds them.
    struct State {
        Hooks hooks;
        engine::core::NodeRef<engine::display::DisplayObjectContainer> root;
    };

    static void setHooks(Hooks hooks);
    static const Hooks& hooks();

    // Adds the UI root as a child of the game root.
    static void init(engine::display::DisplayObjectContainer& gameRoot);
    static bool isLoading();
    static bool removeOnePanel();

    // Opens a notice window on top of the game root: title, text, and the action its OK runs.
    // Null before init.
    static PopNoticeWindow* addPopNoticeWindow(const std::string& title, const std::string& text,
                                               std::function<void()> confirm);
};

}  // namespace client::croe
