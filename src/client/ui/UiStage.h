#pragma once

namespace engine::display {
class Stage;
}

namespace client::ui {

// The stage the game is drawn on, for the services that put things directly on it (the busy
// overlay, the pop-up layer). The page system sets it when it reaches the stage; tests may set
// their own.
class UiStage {
public:
    UiStage() = delete;

    static void set(engine::display::Stage* stage);
    // Null before it is set or once that stage is gone.
    static engine::display::Stage* get();
};

}  // namespace client::ui
