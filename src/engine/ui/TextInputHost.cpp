/*
 * Forwards each SDL event the application emits to whichever text input holds the focus.
 */
#include "engine/ui/TextInputHost.h"

#include "engine/app/Application.h"
#include "engine/ui/TextInput.h"

namespace engine::ui {

TextInputHost::TextInputHost(app::Application& app) {
    subscriptions_ += app.sdlEvent.connect([](const SDL_Event& e) { TextInput::dispatchToFocused(e); });
}

}  // namespace engine::ui
