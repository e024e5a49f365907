/*
 * Keeps one process-wide reference that does not own the stage, so get() turns null by itself once
 * the stage is gone.
 */
#include "client/ui/UiStage.h"

#include "engine/core/NodeRef.h"
#include "engine/display/Stage.h"

namespace client::ui {

namespace {
engine::core::NodeRef<engine::display::Stage>& slot() {
    static engine::core::NodeRef<engine::display::Stage> stage;
    return stage;
}
}  // namespace

void UiStage::set(engine::display::Stage* stage) { slot() = stage; }

engine::display::Stage* UiStage::get() { return slot().get(); }

}  // namespace client::ui
