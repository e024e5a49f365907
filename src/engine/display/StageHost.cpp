#include "engine/display/StageHost.h"

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/display/Stage.h"
#include "engine/display/TextureSource.h"

namespace engine::display {

StageHost::StageHost(app::Application& app, Stage& stage) : app_(app) {
    stage.setStageSize(app.stageWidth(), app.stageHeight());
    // The stage is a Trackable; the handles make a stage destroyed before the host harmless.
    core::NodeRef<Stage> ref(stage);
    subscriptions_ += app.sdlEvent.connect([ref](const SDL_Event& e) {
        if (auto* s = ref.get()) s->handleSdlEvent(e);
    });
    subscriptions_ += app.frame.connect([ref](double seconds) {
        if (auto* s = ref.get()) s->advanceTime(seconds);
    });
    subscriptions_ += app.onRender(
        [ref](SDL_Renderer& renderer) {
            if (auto* s = ref.get()) s->render(renderer);
        },
        [ref] {
            auto* s = ref.get();
            return s && s->needsRender();
        });
}

StageHost::~StageHost() {
    if (SDL_Renderer* r = app_.renderer()) TextureSource::forgetRenderer(r);
}

}  // namespace engine::display
