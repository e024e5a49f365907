#pragma once

#include "engine/app/Application.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Stage.h"

namespace engine::display {

// Runs a stage inside the application: sizes it to the application's stage, feeds it the
// pointer events, advances it every frame and draws it in the render pass of the frames in
// which it changed (over its last frame, where the target kept it). Create it after the
// application and destroy it before; on destruction the stage's textures let go of the
// application's renderer.
class StageHost {
public:
    StageHost(app::Application& app, Stage& stage);
    ~StageHost();
    StageHost(const StageHost&) = delete;
    StageHost& operator=(const StageHost&) = delete;

    // What a stage drawn in the application's render pass is told of the target, from what
    // the pass told its hook (Application::onRenderOver).
    static Stage::Target targetOf(const app::Application& app, bool holdsLast);
    // Draws the stage in the application's render pass and says what it changed on the target.
    static app::Application::Drawn drawOver(Stage& stage, const app::Application& app, SDL_Renderer& renderer,
                                            bool holdsLast);

private:
    app::Application& app_;
    core::Subscriptions subscriptions_;
};

}  // namespace engine::display
