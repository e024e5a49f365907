/*
 * Ties a stage to the application through subscriptions that carry SDL events, frame time and the
 * render pass to it. In that pass, what the application knows of the target becomes a
 * Stage::Target, the stage draws, and its statistics become the report of what changed.
 */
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
            return s ? drawOver(*s, app, renderer, holdsLast) : app::Application::Drawn{};
        },
        [ref] {
            // A stage that is gone asks for no frame.
            auto* s = ref.get();
            return s && s->needsRender();
        });
}

Stage::Target StageHost::targetOf(const app::Application& app, bool holdsLast) {
    // Where the target does not keep its pixels, holdsLast has no say.
    if (!app.targetKeepsPixels()) return Stage::Target::UNKNOWN;
    return holdsLast ? Stage::Target::HOLDS_LAST_FRAME : Stage::Target::KEEPS_PIXELS;
}

app::Application::Drawn StageHost::drawOver(Stage& stage, const app::Application& app, SDL_Renderer& renderer,
                                            bool holdsLast) {
    const Stage::Target target = targetOf(app, holdsLast);
    stage.render(renderer, target);
    using Drawn = app::Application::Drawn;
    // Read after render(), which resets and refills these statistics.
    const RenderStats& stats = stage.lastStats();
    // Regions are reported only when the rest of the target already showed the last frame; on
    // KEEPS_PIXELS or UNKNOWN the whole target counts as changed.
    if (target != Stage::Target::HOLDS_LAST_FRAME || !stats.onlyRegionsChanged) return {Drawn::What::WHOLE, {}};
    return {Drawn::What::REGIONS, stats.changedOnTarget};
}

StageHost::~StageHost() {
    if (SDL_Renderer* r = app_.renderer()) TextureSource::forgetRenderer(r);
}

}  // namespace engine::display
