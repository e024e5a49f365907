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
    subscriptions_ += app.onRenderOver(
        [ref, &app](SDL_Renderer& renderer, bool holdsLast) {
            auto* s = ref.get();
            if (!s) return false;
            s->render(renderer, targetOf(app, holdsLast));
            return true;
        },
        [ref] {
            auto* s = ref.get();
            return s && s->needsRender();
        });
}

Stage::Target StageHost::targetOf(const app::Application& app, bool holdsLast) {
    if (!app.targetKeepsPixels()) return Stage::Target::UNKNOWN;
    return holdsLast ? Stage::Target::HOLDS_LAST_FRAME : Stage::Target::KEEPS_PIXELS;
}

StageHost::~StageHost() {
    if (SDL_Renderer* r = app_.renderer()) TextureSource::forgetRenderer(r);
}

}  // namespace engine::display
