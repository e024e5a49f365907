#pragma once

#include "engine/core/Subscriptions.h"

namespace engine::app {
class Application;
}

namespace engine::ui {

// Hands the application's typing events (text input, IME composition, editing keys) to the
// focused text input. The game makes one beside its StageHost.
class TextInputHost {
public:
    explicit TextInputHost(app::Application& app);
    TextInputHost(const TextInputHost&) = delete;
    TextInputHost& operator=(const TextInputHost&) = delete;

private:
    core::Subscriptions subscriptions_;
};

}  // namespace engine::ui
